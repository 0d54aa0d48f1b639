// The hovering actor of stage V: set up over a fixed point of a circle, it moves to its hover height and hovers there,
// bobbing and following the main actor's height; once the trigger flag is set it turns its heading toward an angle
// that resident_800782B0 derives from its position and ref_position, and hands its later sub-states to routines of
// stage H's family.
#include "game/game.h"
#include "game/maths.h"
#include "game/stage-h/objects.h"
#include "game/stage_objects.h"

namespace stage_v::hover_driver {
namespace {

/// The sub-states (+5) within main state 0: 0.0 set-up, 0.1 wait, which other code ends, 0.2 approach to the hover
/// height, 0.3 hover until object_gate_byte is zero.
struct MainState0SubState {
    enum : u8 { set_up, wait, approach, hover };
};
/// The sub-states (+5) within main state 1: 1.0 idle, then 1.1 to 1.3, each run by its own routine.
struct MainState1SubState {
    enum : u8 { idle, sub_state_1_1, sub_state_1_2, sub_state_1_3 };
};

/// The record whose address the actor keeps at +0xC0.
struct LinkedRecord : Record {
    FIELD(s16, angle_08, 0x08)  // an angle, spun in sub-state 1.0
};

struct HoverActor : MorphActor {
    FIELD(u8, visibility_test_latch, 0x01)  // nonzero: the main-state-1 tail skips the view test
    FIELD(u8, sub_state_05, 0x05)           // MainState0SubState in main state 0, MainState1SubState in main state 1
    FIELD(u16, rest_heading, 0x62)
    FIELD(u16, half_74, 0x74)
    FIELD(s16, placement_angle, 0x76)  // where on the circle it stands
    FIELD(u16, half_78, 0x78)          // 800 from the set-up, for other code to read
    FIELD(u16, centre_x, 0x7A)         // the circle's centre, for other code to read: the placement has constants
    FIELD(u16, centre_z, 0x7E)
    FIELD(Ptr<LinkedRecord>, linked_record, 0xC0)
};

constexpr s32 resident_80051B70_a1 = 12, set_up_id = 5;

/// The circle that the actor is placed on; it starts at a quarter turn, which puts it at x 5632, z 3600.
constexpr s16 circle_centre_x = 5632, circle_centre_z = 4800;
constexpr s32 circle_radius = 1200;
constexpr s16 start_angle = 1024;

constexpr s16 start_rest_heading = 1024, start_base = -4000;
constexpr s16 set_up_80 = 400, set_up_82 = 800, set_up_84 = 100, set_up_86 = 200, half_78_value = 800;
/// The set-up takes this from its y; the approach then adds approach_step a frame until y passes the hover base.
constexpr s16 set_up_y_offset = 2000, approach_step = 16;
/// Bit of `progress_800BFA1A` with which the actor skips the approach and goes straight to main state 1.
constexpr u8 skips_approach = 0x04;

/// The linked record's angle turns this much each idle frame.
constexpr s32 linked_spin_step = 64;
/// The height follow aims at the main actor's y plus this, snaps within the range, and closes in by a sixteenth of at
/// most the limit.
constexpr s32 follow_offset = 300, snap_range = 32, follow_limit = 512, follow_shift = 4;
/// a2 of resident_angle_approach, whose a0 is resident_800782B0's angle less 1024.
constexpr s32 approach_a2 = 128;

/// Plays one animation step chosen by +7; runs sub-states 1.1, 1.2 and 1.3; answers nonzero when the actor is in view.
constexpr Routine morph_step{0x801153E4}, face_step{0x80115F14}, capture_step{0x80116040}, closing_step{0x80116404},
    test_cone{0x801168DC};

constexpr Ref<HoverActor> self{s0};

/// Puts the actor on its circle at its placement angle: x from the cosine, z from the sine. It starts at the cosine's
/// return, and the count of the block that the sine returns to is the caller's: RUN(first, first + 0x24, ...).
Answer place_on_circle(s32 after_sine) {
    SECTION(0) {
        CALL(resident_cos(self->placement_angle()), 0x00, 9);
        self->x() = circle_centre_x + (mul(v0, circle_radius) >> 12);
        CALL(resident_sin(self->placement_angle()), 0x24, after_sine);
        self->z() = circle_centre_z - (mul(v0, circle_radius) >> 12);
        return done();
    }
}

void set_up_fields() {
    self->placement_angle() = start_angle;
    self->half_80() = set_up_80;
    self->half_84() = set_up_84;
    self->half_86() = set_up_86;
    self->centre_x() = circle_centre_x;
    self->base_height() = start_base;
    self->centre_z() = circle_centre_z;
    self->kind_active_byte() = ActorFlag::bit_0x01;
    self->flag_29() = 0;
    self->half_82() = set_up_82;
    self->bob_phase() = 0;
    self->rest_heading() = start_rest_heading;
    self->half_64() = 0;
    self->half_54() = 0;
    self->half_58() = 0;
    self->half_74() = 0;
    self->half_78() = half_78_value;
    self->half_40() = 0;
    scratch_1F800248 = self;
}

/// a0: the hovering actor. One frame of it.
Answer behave() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int main_state{s1}, one{s2}, sub_state{v1}, answer{v0}, target{a1}, new_y{v1}, difference{v1}, step{a0};
    constexpr Ref<LinkedRecord> linked{v1};

    ROUTINE(0x80116A38, 10) {
        frame.open();
        self = a0;
        one = 1;
        main_state = self->main_state();
        if (main_state == one) goto main_state_1;
        BLOCK(0x80116A60, 2);
        if (s32(main_state) >= 2) goto later_states;
        BLOCK(0x80116A68, 2);
        if (main_state == 0) goto main_state_0;
        // Below 2 and neither 0 nor 1: only an entry leads here.
        BLOCK(0x80116A70, 2);
        goto out;
    later_states:
        BLOCK(0x80116A78, 3);
        if (s32(main_state) >= 4) goto out;
        BLOCK(0x80116A84, 2);
        goto per_actor_step;

        // ---- main state 0: set-up, and the approach to the hover height ----
    main_state_0:
        BLOCK(0x80116A8C, 4);
        sub_state = self->sub_state_05();
        if (sub_state == one) goto wait;
        BLOCK(0x80116A9C, 2);
        if (s32(sub_state) < 2) goto below_two;
        BLOCK(0x80116AA4, 3);
        if (sub_state == MainState0SubState::approach) goto approach;
        BLOCK(0x80116AB0, 2);
        if (sub_state == MainState0SubState::hover) goto hover;
        BLOCK(0x80116AB8, 2);
        goto out;
    below_two:
        BLOCK(0x80116AC0, 2);
        if (sub_state == MainState0SubState::set_up) goto set_up_frame;
        BLOCK(0x80116AC8, 2);
        goto out;
    set_up_frame:
        BLOCK(0x80116AD0, 3);
        CALL(resident_80051B70(self, resident_80051B70_a1, set_up_id), 0x80116ADC, 2);
        if (v0 != 0) goto out;
        BLOCK(0x80116AE4, 31);
        set_up_fields();
        RUN(0x80116B60, 0x80116B84, place_on_circle(13));
        if ((progress_800BFA1A & skips_approach) == 0) goto take_y_offset;
        BLOCK(0x80116BB8, 4);
        self->main_state() = self->main_state() + 1;
        goto placed;
    take_y_offset:
        BLOCK(0x80116BC8, 6);
        self->sub_state_05() = self->sub_state_05() + 1;
        self->y() = self->y() - set_up_y_offset;
    placed:
        JOIN(0x80116BE0, 4);
        self->heading() = self->rest_heading();
        goto out;

    wait:
        BLOCK(0x80116BF0, 2);
        CALL(resident_8006CBA8(self->position()), 0x80116BF8, 2);
        goto main_state_0_tail;

    approach:
        BLOCK(0x80116C00, 11);
        new_y = u16(self->y() + approach_step);
        self->y() = new_y;
        if (self->base_height() >= s16(new_y)) goto still_approaching;
        BLOCK(0x80116C2C, 3);
        self->y() = self->base_height();
        CALL(resident_8006E1E4(), 0x80116C38, 2);  // a0 still holds the actor from the entry
        CALL(resident_8006EA00(), 0x80116C40, 4);
        self->sub_state_05() = self->sub_state_05() + 1;
        goto main_state_0_tail;
    still_approaching:
        BLOCK(0x80116C50, 2);
        CALL(resident_8006CBA8(self->position()), 0x80116C58, 2);
        goto main_state_0_tail;

    hover:
        BLOCK(0x80116C60, 5);
        if (object_gate_byte != 0) goto hover_bob;
        BLOCK(0x80116C74, 2);
        self->main_state() = one;
        self->sub_state_05() = MainState1SubState::idle;
    hover_bob:
        JOIN(0x80116C7C, 3);
        CALL(resident_sin(s16(self->bob_phase())), 0x80116C88, 8);
        bob_around_base(self, v0);
    main_state_0_tail:
        JOIN(0x80116CA8, 2);
        CALL(resident_8007778C(self), 0x80116CB0, 2);
        if (answer == 0) goto out;
        BLOCK(0x80116CB8, 2);
        CALL(resident_800517F8(self), 0x80116CC0, 2);
        goto out;

        // ---- main state 1: idle on the circle, then the steps that the trigger starts ----
    main_state_1:
        BLOCK(0x80116CC8, 4);
        sub_state = self->sub_state_05();
        if (sub_state == one) goto sub_state_1_1_frame;
        BLOCK(0x80116CD8, 3);
        if (s32(sub_state) < 2) goto below_two_in_main_state_1;
        BLOCK(0x80116CE4, 3);
        if (sub_state == MainState1SubState::sub_state_1_2) goto sub_state_1_2_frame;
        BLOCK(0x80116CF0, 4);
        if (sub_state == MainState1SubState::sub_state_1_3) goto sub_state_1_3_frame;
        BLOCK(0x80116D00, 2);
        goto tail;
    below_two_in_main_state_1:
        BLOCK(0x80116D08, 2);
        if (sub_state != MainState1SubState::idle) goto tail;
        BLOCK(0x80116D10, 2);
        RUN(0x80116D18, 0x80116D3C, place_on_circle(9));
        CALL(morph_step(self), 0x80116D60, 5);
        if (trigger_flag != 0) goto triggered;
        BLOCK(0x80116D74, 3);
        self->heading() = self->rest_heading();
        goto spin;
    triggered:
        BLOCK(0x80116D80, 9);
        self->animation_selector() = one;
        self->sub_state_05() = self->sub_state_05() + 1;
        CALL(heading_to_ref(self), 0x80116DA4, 6);
        CALL(resident_angle_approach(s16(v0 - quarter_turn), self->heading(), approach_a2), 0x80116DBC, 1);
        self->heading() = v0;
    spin:
        JOIN(0x80116DC0, 12);
        linked = self->linked_record();
        linked->angle_08() = (linked->angle_08() + linked_spin_step) & angle_mask;
        CALL(resident_sin(s16(self->bob_phase())), 0x80116DF0, 21);
        bob_around_base(self, v0);
        {
            const u16 main_y = main_actor->y();
            target = main_y + follow_offset;
            const u16 base = self->base_height();
            difference = target - base;
        }
        if (u32((difference + snap_range) & 0xFFFF) > u32(2 * snap_range)) goto close_in;
        BLOCK(0x80116E44, 3);
        self->base_height() = target;
        goto tail;
    close_in:
        BLOCK(0x80116E50, 3);
        step = s16(difference);
        if (s16(difference) >= 0) goto limit;
        BLOCK(0x80116E5C, 1);
        step = -s32(s16(difference));
    limit:
        JOIN(0x80116E60, 3);
        if (s32(step) <= follow_limit) goto signed_step;
        BLOCK(0x80116E6C, 1);
        step = follow_limit;
    signed_step:
        JOIN(0x80116E70, 2);
        if (s16(difference) >= 0) goto follow;
        BLOCK(0x80116E78, 1);
        step = -s32(step);
    follow:
        JOIN(0x80116E7C, 8);
        self->base_height() = self->base_height() + (s32(step) >> follow_shift);
        goto tail;

    sub_state_1_1_frame:
        BLOCK(0x80116E9C, 5);
        if (progress_800BF841 != 0) goto sub_state_1_1_call;
        BLOCK(0x80116EB0, 3);
        RUN(0x80116EBC, 0x80116EE0, place_on_circle(13));
    sub_state_1_1_call:
        JOIN(0x80116F14, 2);
        CALL(face_step(self), 0x80116F1C, 2);
        goto tail;
    sub_state_1_2_frame:
        BLOCK(0x80116F24, 2);
        CALL(capture_step(self), 0x80116F2C, 2);
        goto tail;
    sub_state_1_3_frame:
        BLOCK(0x80116F34, 2);
        CALL(closing_step(self), 0x80116F3C);
    tail:
        BLOCK(0x80116F3C, 4);
        if (self->visibility_test_latch() != 0) goto copy;
        BLOCK(0x80116F4C, 2);
        CALL(test_cone(self), 0x80116F54, 2);
        if (answer == 0) goto copy;
        BLOCK(0x80116F5C, 2);
        CALL(resident_80051844(self), 0x80116F64);
    copy:
        BLOCK(0x80116F64, 10);
        publish_position(self, hovering_actor_position_copy);
        goto out;

    per_actor_step:
        BLOCK(0x80116F8C, 2);
        CALL(resident_8007A624(self), 0x80116F94);
    out:
        BLOCK(0x80116F94, 6);
        return frame.ret();
    }
}

/// a0: an actor. Puts it on the hovering actor's circle at its placement angle.
Answer place_actor_on_circle() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x8011711C, 7) {
        frame.open();
        self = a0;
        RUN(0x80117138, 0x8011715C, place_on_circle(14));
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_v::hover_driver

BODY(stage_v, func_80116A38, stage_v::hover_driver::behave());
BODY(stage_v, func_8011711C, stage_v::hover_driver::place_actor_on_circle());
