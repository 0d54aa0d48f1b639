// The orbiter: it sets itself up on its circle and either starts circling at once or waits 2000 units off its base
// height, moves to that height and bobs there until object_gate_byte clears. Then it circles a fixed centre,
// bobbing and spinning its first part; once orbiter_alert_byte is set it steers its heading by a direction that
// resident_800782B0 computes from its position and ref_position, and hands its later steps to the state routines
// that stage H holds too, whose closing sequence parks it.
// Every circling-state step publishes its position.
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-h/objects.h"
#include "game/stage_objects.h"

namespace stage_l::orbiter {
namespace {

/// Read through the layout of stage H's routines, which stage L holds too: it plays the animation that its +7 numbers,
/// and it bobs around its base height.
struct Orbiter : MorphActor {
    FIELD(u8, closing_calls_off, 0x01)  // set by the closing sequence: the closing calls of a state-1 step are skipped
    FIELD(u8, state_step, 0x05)         // EntryStep or CirclingStep, by the main state
    FIELD(u16, orbit_angle, 0x62)
    FIELD(u16, orbit_radius, 0x78)      // set up for other readers; the placement uses its constants
    FIELD(u16, orbit_centre_x, 0x7A)    // the same
    FIELD(u16, orbit_centre_z, 0x7E)    // the same
    FIELD(Ptr<Part>, first_part, 0xC0)  // its angle at +8 is what the circling spins
};

/// Values of Actor::main_state.
enum MainState : u8 { entry_state, circling_state, parked };
constexpr u8 idle_from_state = 4;
/// The steps within the entry and within the circling state.
enum EntryStep : u8 { set_up, waiting, approaching, gate_wait };
enum CirclingStep : u8 { circling, alerted, step_2, closing };

constexpr s32 value_12 = 12, value_3 = 3;
constexpr s16 base_height = -3800, wait_offset = 2000, approach_step = 16;
constexpr u16 set_up_80 = 400, set_up_82 = 800, set_up_84 = 100, set_up_86 = 200;
constexpr s32 orbit_radius = 600, orbit_centre_x = 10368, orbit_centre_z = 9728;
constexpr u16 start_angle = 1024;
constexpr s32 orbit_step = 8, spin_step = 64;
/// The third argument of resident_angle_approach when the alert begins.
constexpr s32 value_128 = 128;
/// Bit of `progress_800BFA1A` with which the orbiter starts circling at once.
constexpr u8 starts_circling = 0x10;

/// (record): plays the animation that its +7 numbers and advances its frame counter.
constexpr Routine morph_step{0x801156F4};
/// (record): the circling state's steps 1 to 3: the alert, step 2, and the closing
/// sequence.
constexpr Routine face_step{0x80116224}, capture_step{0x80116350}, closing_step{0x80116714};

constexpr Ref<Orbiter> self{s0};
constexpr Int main_state{s1}, one{s2};

/// Where the circle puts the orbiter at its orbit angle, from the cosine or the sine that the caller has just had.
s32 circle_x(s32 cosine) { return orbit_centre_x + (s32(u32(cosine) * u32(orbit_radius)) >> 12); }
s32 circle_z(s32 sine) { return orbit_centre_z - (s32(u32(sine) * u32(orbit_radius)) >> 12); }

void advance_orbit() { self->orbit_angle() = u16((self->orbit_angle() + orbit_step) & angle_mask); }

void set_up_fields() {
    self->orbit_angle() = start_angle;
    self->base_height() = base_height;
    self->y() = base_height;
    self->half_80() = set_up_80;
    self->half_82() = set_up_82;
    self->half_84() = set_up_84;
    self->half_86() = set_up_86;
    self->orbit_radius() = orbit_radius;
    self->orbit_centre_x() = orbit_centre_x;
    self->orbit_centre_z() = orbit_centre_z;
    self->kind_active_byte() = 1;
    self->flag_29() = 0;
    self->bob_phase() = 0;
    self->frame_counter() = 0;
    self->half_54() = 0;
    self->half_58() = 0;
    self->timer() = 0;   // the state routines' timer
    orbiter_ptr = self;  // the orbiter's own record, for the stage's other code
    self->heading() = s16(self->orbit_angle());
}

/// a0: the orbiter. One step of the actor. No result: v0 keeps what the last call left.
Answer behave() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int step{v1}, v{v0}, new_y{v0};
    constexpr Ref<Part> part{v1};

    ROUTINE(0x80116D48, 11) {
        frame.open();
        self = a0;
        one = 1;
        main_state = self->main_state();
        if (main_state == one) goto circling_phase;
        BLOCK(0x80116D74, 2);
        if (s32(main_state) >= parked) goto later_states;
        BLOCK(0x80116D7C, 2);
        if (main_state == entry_state) goto entry;
        BLOCK(0x80116D84, 1);
        goto out;
    later_states:
        BLOCK(0x80116D88, 2);
        if (s32(main_state) < idle_from_state) goto call_8007A624;
        BLOCK(0x80116D90, 3);
        goto out;

        // ---- main state 0: set-up, the approach and the wait for object_gate_byte ----
    entry:
        BLOCK(0x80116D9C, 4);
        step = self->state_step();
        if (step == one) goto out;
        BLOCK(0x80116DAC, 2);
        if (s32(step) < 2) goto below_two;
        BLOCK(0x80116DB4, 3);
        if (step == approaching) goto approach;
        BLOCK(0x80116DC0, 2);
        if (step == gate_wait) goto gate_wait_step;
        BLOCK(0x80116DC8, 2);
        goto out;
    below_two:
        BLOCK(0x80116DD0, 2);
        if (step == set_up) goto set_up_step;
        BLOCK(0x80116DD8, 2);
        goto out;
    set_up_step:
        BLOCK(0x80116DE0, 3);
        CALL(resident_80051B70(self, value_12, value_3), 0x80116DEC, 2);
        if (v0 != 0) goto out;
        BLOCK(0x80116DF4, 31);
        set_up_fields();
        CALL(resident_cos(s16(self->orbit_angle())), 0x80116E70, 10);
        self->x() = s16(circle_x(v0));
        CALL(resident_sin(s16(self->orbit_angle())), 0x80116E98, 15);
        self->z() = s16(circle_z(v0));
        if ((progress_800BFA1A & starts_circling) == 0) goto wait_off_base;
        BLOCK(0x80116ED4, 4);
        self->main_state() = u8(self->main_state() + 1);
        goto placed;
    wait_off_base:
        BLOCK(0x80116EE4, 6);
        self->state_step() = u8(self->state_step() + 1);
        self->y() = s16(u16(self->y()) - wait_offset);
    placed:
        JOIN(0x80116EFC, 3);
        CALL(resident_8006CBA8(self->position()), 0x80116F08, 2);
        goto out;

    approach:
        BLOCK(0x80116F10, 8);
        new_y = u16(u16(self->y()) + approach_step);
        self->y() = s16(new_y);
        if (s16(new_y) <= self->base_height()) goto still_approaching;
        BLOCK(0x80116F30, 4);
        self->y() = self->base_height();
        CALL(resident_8006E1E4(), 0x80116F40, 4);
        self->state_step() = u8(self->state_step() + 1);
        goto closing_calls;
    still_approaching:
        BLOCK(0x80116F50, 3);
        CALL(resident_8006CBA8(self->position()), 0x80116F5C, 2);
        goto closing_calls;

    gate_wait_step:
        BLOCK(0x80116F64, 5);
        if (object_gate_byte != 0) goto gate_wait_bob;
        BLOCK(0x80116F78, 2);
        self->main_state() = circling_state;
        self->state_step() = circling;
    gate_wait_bob:
        JOIN(0x80116F80, 2);
        CALL(resident_sin(s16(self->bob_phase())), 0x80116F88, 9);
        bob_around_base(self, v0);
    closing_calls:
        JOIN(0x80116FAC, 2);
        CALL(resident_8007778C(self), 0x80116FB4, 2);
        if (v == 0) goto out;
        BLOCK(0x80116FBC, 2);
        CALL(resident_800517F8(self), 0x80116FC4, 2);
        goto out;

        // ---- main state 1: circling, then the state routines' steps ----
    circling_phase:
        BLOCK(0x80116FCC, 4);
        step = self->state_step();
        if (step == one) goto alerted_step;
        BLOCK(0x80116FDC, 2);
        if (s32(step) < 2) goto below_two_circling;
        BLOCK(0x80116FE4, 2);
        if (step == step_2) goto step_2_call;
        BLOCK(0x80116FEC, 2);
        if (step == closing) goto closing_call;
        BLOCK(0x80116FF4, 2);
        goto tail;
    below_two_circling:
        BLOCK(0x80116FFC, 2);
        if (step != circling) goto tail;
        BLOCK(0x80117004, 5);
        CALL(resident_cos(s16(self->orbit_angle())), 0x80117018, 10);
        self->x() = s16(circle_x(v0));
        CALL(resident_sin(s16(self->orbit_angle())), 0x80117040, 15);
        self->z() = s16(circle_z(v0));
        advance_orbit();
        CALL(morph_step(self), 0x8011707C, 5);
        if (orbiter_alert_byte != 0) goto alert;
        BLOCK(0x80117090, 3);
        self->heading() = s16(self->orbit_angle());
        goto spin;
    alert:
        BLOCK(0x8011709C, 10);
        self->animation_number() = one;
        self->state_step() = u8(self->state_step() + 1);
        CALL(heading_to_ref(self), 0x801170C4, 6);
        CALL(resident_angle_approach(s16(v0 - quarter_turn), self->heading(), value_128), 0x801170DC, 1);
        self->heading() = v0;
    spin:
        JOIN(0x801170E0, 15);
        part = self->first_part();
        part->angle_08() = s16((u16(part->angle_08()) + spin_step) & angle_mask);
        CALL(resident_sin(s16(self->bob_phase())), 0x8011711C, 8);
        bob_around_base(self, v0);
        goto tail;

    alerted_step:
        BLOCK(0x8011713C, 5);
        if (progress_800BF841 != 0) goto alert_call;
        BLOCK(0x80117150, 4);
        CALL(resident_cos(s16(self->orbit_angle())), 0x80117160, 10);
        self->x() = s16(circle_x(v0));
        CALL(resident_sin(s16(self->orbit_angle())), 0x80117188, 13);
        self->z() = s16(circle_z(v0));
        advance_orbit();
    alert_call:
        JOIN(0x801171BC, 2);
        CALL(face_step(self), 0x801171C4, 2);
        goto tail;
    step_2_call:
        BLOCK(0x801171CC, 2);
        CALL(capture_step(self), 0x801171D4, 2);
        goto tail;
    closing_call:
        BLOCK(0x801171DC, 2);
        CALL(closing_step(self), 0x801171E4);
    tail:
        BLOCK(0x801171E4, 4);
        if (self->closing_calls_off() != 0) goto publish;
        BLOCK(0x801171F4, 2);
        CALL(resident_8007778C(self), 0x801171FC, 2);
        if (v == 0) goto publish;
        BLOCK(0x80117204, 2);
        CALL(resident_80051844(self), 0x8011720C);
    publish:
        BLOCK(0x8011720C, 10);
        publish_position(self, orbiter_position);
        goto out;

    call_8007A624:
        BLOCK(0x80117234, 2);
        CALL(resident_8007A624(self), 0x8011723C);
    out:
        BLOCK(0x8011723C, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::orbiter

BODY(stage_l, func_80116D48, stage_l::orbiter::behave());
