// The circling object: it moves from 2000 units off its rest height to it and bobs there until the stage releases it,
// then circles a fixed point, bobbing and turning an angle of its linked model record, until the stage raises its
// engage flag; it then turns toward ref_position and hands its later sub-states to the shared object steps. Every
// active frame it publishes its position.
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-h/objects.h"
#include "game/stage-j/routines.h"
#include "game/stage_objects.h"

namespace stage_j::circling_object {
namespace {

struct CirclingObject : Actor {
    FIELD(u8, view_latch, 0x01)      // while 0 the frame's view test runs; the test sets it
    FIELD(u8, sub_state_byte, 0x05)  // ArrivalSubState or ActiveSubState, by the main state
    FIELD(u8, anim_select, 0x07)
    // The angle triple's first and last; +0x56 between them is the heading.
    FIELD(s16, x_angle, 0x54)
    FIELD(s16, z_angle, 0x58)
    FIELD(u16, bob_phase, 0x60)
    FIELD(u16, orbit_angle, 0x62)
    FIELD(u16, anim_frame, 0x64)
    FIELD(u16, circle_radius, 0x78)    // set up, but the placement uses its constants
    FIELD(u16, circle_centre_x, 0x7A)  // the same
    FIELD(s16, rest_height, 0x7C)
    FIELD(u16, circle_centre_z, 0x7E)     // the same
    FIELD(Ptr<Part>, linked_model, 0xC0)  // the circling turns the halfword at its +8
};

/// Values of Actor::main_state.
enum MainState : u8 { arrival, active, finished = 2 };
constexpr u8 nothing_from = 4;  // main states from 4 on do nothing
/// The sub-states within the arrival and within the active phase.
enum ArrivalSubState : u8 { set_up, waiting, approach, holding };
enum ActiveSubState : u8 { circling, engaged, sub_state_2, sub_state_3 };

constexpr s32 set_up_a1 = 12, set_up_a2 = 3;
constexpr s16 rest_height = -1240, start_offset = 2000, approach_step = 16;
constexpr u16 set_up_80 = 400, set_up_82 = 800, set_up_84 = 100, set_up_86 = 200;
constexpr s32 circle_radius = 1200, circle_centre_x = 4800, circle_centre_z = 4450;
constexpr u16 start_angle = 1024;
constexpr s32 orbit_step = 8, bob_step = 64, bob_shift = 4, linked_model_turn = 64;
/// The step handed to resident_angle_approach toward resident_800782B0's answer for ref_position less 1024.
constexpr s32 turn_step = 128;
/// Bit of `progress_800BFA1A` with which the object starts circling at once.
constexpr u8 starts_active = 1;

constexpr Ref<CirclingObject> self{s0};
constexpr Int main_state{s1}, one{s2};

/// Where the circle puts the object at its orbit angle, from the cosine or the sine that the caller has just had;
/// the compiled code forms the product with 1200 from shifts.
s32 circle_x(s32 cosine) { return circle_centre_x + (s32(u32(cosine) * u32(circle_radius)) >> 12); }
s32 circle_z(s32 sine) { return circle_centre_z - (s32(u32(sine) * u32(circle_radius)) >> 12); }

void advance_orbit() { self->orbit_angle() = u16((self->orbit_angle() + orbit_step) & angle_mask); }

/// The bob around the rest height, from the sine of the bob phase that the caller has just had; the next phase.
void bob(s32 sine) {
    self->y() = s16(u16(self->rest_height()) + (sine >> bob_shift));
    self->bob_phase() = u16((self->bob_phase() + bob_step) & angle_mask);
}

void set_up_fields() {
    self->orbit_angle() = start_angle;
    self->rest_height() = rest_height;
    self->y() = rest_height;
    self->half_80() = set_up_80;
    self->half_82() = set_up_82;
    self->half_84() = set_up_84;
    self->half_86() = set_up_86;
    self->circle_radius() = circle_radius;
    self->circle_centre_x() = circle_centre_x;
    self->circle_centre_z() = circle_centre_z;
    self->kind_active_byte() = 1;
    self->flag_29() = 0;
    self->bob_phase() = 0;
    self->anim_frame() = 0;
    self->x_angle() = 0;
    self->z_angle() = 0;
    self->half_40() = 0;
    circler_record_ptr = self;
    self->heading() = s16(self->orbit_angle());
}

/// a0: the object. One frame of its life.
Answer behave() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int sub_state{v1}, answer{v0}, new_y{v0};
    constexpr Ref<Part> model_record{v1};  // the linked model record; Part is the declaration that reaches its +8

    ROUTINE(0x801179C0, 11) {
        frame.open();
        self = a0;
        one = 1;
        main_state = self->main_state();
        if (main_state == one) goto active_phase;
        BLOCK(0x801179EC, 2);
        if (s32(main_state) >= finished) goto later_states;
        BLOCK(0x801179F4, 2);
        if (main_state == arrival) goto arrival;
        BLOCK(0x801179FC, 1);
        goto out;
    later_states:
        BLOCK(0x80117A00, 2);
        if (s32(main_state) < nothing_from) goto call_8007A624;
        BLOCK(0x80117A08, 3);
        goto out;

        // ---- main state 0: set-up, the approach and the hold ----
    arrival:
        BLOCK(0x80117A14, 4);
        sub_state = self->sub_state_byte();
        if (sub_state == one) goto out;
        BLOCK(0x80117A24, 2);
        if (s32(sub_state) < 2) goto below_two;
        BLOCK(0x80117A2C, 3);
        if (sub_state == approach) goto approach;
        BLOCK(0x80117A38, 2);
        if (sub_state == holding) goto hold;
        BLOCK(0x80117A40, 2);
        goto out;
    below_two:
        BLOCK(0x80117A48, 2);
        if (sub_state == set_up) goto set_up_frame;
        BLOCK(0x80117A50, 2);
        goto out;
    set_up_frame:
        BLOCK(0x80117A58, 3);
        CALL(resident_80051B70(self, set_up_a1, set_up_a2), 0x80117A64, 2);
        if (v0 != 0) goto out;
        BLOCK(0x80117A6C, 31);
        set_up_fields();
        CALL(resident_cos(s16(self->orbit_angle())), 0x80117AE8, 10);
        self->x() = s16(circle_x(v0));
        CALL(resident_sin(s16(self->orbit_angle())), 0x80117B10, 15);
        self->z() = s16(circle_z(v0));
        if ((progress_800BFA1A & starts_active) == 0) goto wait_off_rest_height;
        BLOCK(0x80117B4C, 4);
        self->main_state() = u8(self->main_state() + 1);
        goto placed;
    wait_off_rest_height:
        BLOCK(0x80117B5C, 6);
        self->sub_state_byte() = u8(self->sub_state_byte() + 1);
        self->y() = s16(u16(self->y()) - start_offset);
    placed:
        JOIN(0x80117B74, 3);
        CALL(resident_8006CBA8(self->position()), 0x80117B80, 2);
        goto out;

    approach:
        BLOCK(0x80117B88, 8);
        new_y = u16(u16(self->y()) + approach_step);
        self->y() = s16(new_y);
        if (self->rest_height() >= s16(new_y)) goto still_approaching;
        BLOCK(0x80117BA8, 4);
        self->y() = self->rest_height();
        CALL(resident_8006E1E4(), 0x80117BB8, 3);
        self->sub_state_byte() = u8(self->sub_state_byte() + 1);
    still_approaching:
        JOIN(0x80117BC4, 3);
        CALL(resident_8006CBA8(self->position()), 0x80117BD0, 2);
        goto call_8007778C;

    hold:
        BLOCK(0x80117BD8, 5);
        if (object_gate_byte != 0) goto hold_bob;
        BLOCK(0x80117BEC, 2);
        self->main_state() = active;
        self->sub_state_byte() = circling;
    hold_bob:
        JOIN(0x80117BF4, 2);
        CALL(resident_sin(s16(self->bob_phase())), 0x80117BFC, 9);
        bob(v0);
    call_8007778C:
        JOIN(0x80117C20, 2);
        CALL(resident_8007778C(self), 0x80117C28, 2);
        if (answer == 0) goto out;
        BLOCK(0x80117C30, 2);
        CALL(resident_800517F8(self), 0x80117C38, 2);
        goto out;

        // ---- main state 1: circling, then the engaged steps ----
    active_phase:
        BLOCK(0x80117C40, 4);
        sub_state = self->sub_state_byte();
        if (sub_state == one) goto engaged_frame;
        BLOCK(0x80117C50, 2);
        if (s32(sub_state) < 2) goto below_two_active;
        BLOCK(0x80117C58, 2);
        if (sub_state == sub_state_2) goto sub_state_2_frame;
        BLOCK(0x80117C60, 2);
        if (sub_state == sub_state_3) goto sub_state_3_frame;
        BLOCK(0x80117C68, 2);
        goto tail;
    below_two_active:
        BLOCK(0x80117C70, 2);
        if (sub_state != circling) goto tail;
        BLOCK(0x80117C78, 5);
        CALL(resident_cos(s16(self->orbit_angle())), 0x80117C8C, 10);
        self->x() = s16(circle_x(v0));
        CALL(resident_sin(s16(self->orbit_angle())), 0x80117CB4, 15);
        self->z() = s16(circle_z(v0));
        advance_orbit();
        CALL(morph_step(self), 0x80117CF0, 5);
        if (circler_engage_flag != 0) goto engage;
        BLOCK(0x80117D04, 3);
        self->heading() = s16(self->orbit_angle());
        goto turn_linked_model;
    engage:
        BLOCK(0x80117D10, 10);
        self->anim_select() = main_state;  // the main state, 1 here
        self->sub_state_byte() = u8(self->sub_state_byte() + 1);
        a1 = ref_position->x();
        a2 = ref_position->z();
        CALL(resident_800782B0(self->position(), a1, a2), 0x80117D38, 6);
        CALL(resident_angle_approach(s16(v0 - quarter_turn), self->heading(), turn_step), 0x80117D50, 1);
        self->heading() = v0;
    turn_linked_model:
        JOIN(0x80117D54, 15);
        model_record = self->linked_model();
        model_record->angle_08() = s16(u16(model_record->angle_08()) + linked_model_turn);
        model_record = self->linked_model();
        model_record->angle_08() = s16(u16(model_record->angle_08()) & angle_mask);
        CALL(resident_sin(s16(self->bob_phase())), 0x80117D90, 8);
        bob(v0);
        goto tail;

    engaged_frame:
        BLOCK(0x80117DB0, 5);
        if (progress_800BF841 != 0) goto engaged_call;
        BLOCK(0x80117DC4, 4);
        CALL(resident_cos(s16(self->orbit_angle())), 0x80117DD4, 10);
        self->x() = s16(circle_x(v0));
        CALL(resident_sin(s16(self->orbit_angle())), 0x80117DFC, 13);
        self->z() = s16(circle_z(v0));
        advance_orbit();
    engaged_call:
        JOIN(0x80117E30, 2);
        CALL(face_step(self), 0x80117E38, 2);
        goto tail;
    sub_state_2_frame:
        BLOCK(0x80117E40, 2);
        CALL(capture_step(self), 0x80117E48, 2);
        goto tail;
    sub_state_3_frame:
        BLOCK(0x80117E50, 2);
        CALL(closing_step(self), 0x80117E58);
    tail:
        BLOCK(0x80117E58, 4);
        if (self->view_latch() != 0) goto publish;
        BLOCK(0x80117E68, 2);
        CALL(test_cone(self), 0x80117E70, 2);
        if (answer == 0) goto publish;
        BLOCK(0x80117E78, 2);
        CALL(resident_80051844(self), 0x80117E80);
    publish:
        BLOCK(0x80117E80, 10);
        circler_position->x() = u16(self->x());
        circler_position->y() = u16(self->y());
        circler_position->z() = u16(self->z());

    call_8007A624:
        JOIN(0x80117EA8, 2);
        CALL(resident_8007A624(self), 0x80117EB0);
    out:
        BLOCK(0x80117EB0, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::circling_object

BODY(stage_j, func_801179C0, stage_j::circling_object::behave());
