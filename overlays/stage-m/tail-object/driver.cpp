// The tail object's driver, one run of the object a call: its set-up at home and its way back into place, then its
// active life, in which it idles at home, spins its linked part, bobs and follows the main actor's height until it is
// alerted, and hands the later phases to the routines whose code stage H holds too.
#include "game/stage_objects.h"
#include "overlays/stage-m/tail-object/tail_object.h"

namespace stage_m::tail_object {
namespace {

constexpr s16 home_x = 9100, home_y = -7800, home_z = 12032;
/// The object waits this far from home toward negative y, and moves back by a step a run.
constexpr s16 short_of_home = 2000, approach_step = 16;
constexpr s16 set_up_80 = 400, set_up_82 = 800, set_up_84 = 100, set_up_86 = 200, value_700 = 700;
constexpr s32 value_12 = 12, value_3 = 3;
/// Bit of `progress_800BFA1A` with which the object starts active at home.
constexpr u8 starts_in_place = 0x02;
constexpr s32 turn_step = 128;
constexpr s32 part_spin_step = 64;
constexpr s32 idle_turn_step = 8, second_idle_step = 16;
/// The base height snaps to the main actor's y within snap_range; else it moves by the difference, held to
/// follow_limit either way, shifted right by follow_shift.
constexpr s32 snap_range = 32, follow_limit = 512, follow_shift = 4;

/// (object): the mesh animation step; 1 when the animation has run past its last frame.
constexpr Routine step_mesh_animation{0x80114ECC};
/// The phase routines of the active life's phases 1 to 3, each (object).
constexpr Routine face_step{0x801159FC}, capture_step{0x80115B28},
    closing_step{0x80115EEC};  // stage M: "the phase routines"
/// (object): the range-and-direction test; nonzero when it passes, which also sets the test latch.
constexpr Routine test_cone{0x801163C4};  // stage M: "the range-and-direction test"

constexpr Ref<TailObject> self{s0};

void set_up_fields() {
    self->half_80() = set_up_80;
    self->half_82() = set_up_82;
    self->half_84() = set_up_84;
    self->half_86() = set_up_86;
    self->idle_angle() = quarter_turn;
    v1 = self->idle_angle();
    self->half_78() = value_700;
    self->home_z() = home_z;
    self->z() = home_z;
    self->active_byte() = 1;
    self->flag_29() = 0;
    self->bob_phase() = 0;
    self->frame_counter() = 0;
    self->half_54() = 0;
    self->half_58() = 0;
    self->second_idle_angle() = 0;
    self->home_x() = home_x;
    self->base_height() = home_y;
    self->half_40() = 0;
    self->y() = home_y;
    self->x() = home_x;
    self->heading() = v1;
}

/// The idle steps: x and z held at home, and both idle angles turned on.
void hold_home_and_turn() {
    self->x() = home_x;
    self->z() = home_z;
    self->second_idle_angle() = (self->second_idle_angle() + second_idle_step) & angle_mask;
    self->idle_angle() = (self->idle_angle() + idle_turn_step) & angle_mask;
}

/// a0: the tail object. One run of its life; no result.
Answer drive() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr Int lifecycle{s1}, one{s2}, phase{v1}, answer{v0}, target_angle{a0};

    ROUTINE(0x80116520, 10) {
        frame.open();
        self = a0;
        lifecycle = self->lifecycle();
        one = 1;
        if (lifecycle == one) goto active_life;
        BLOCK(0x80116548, 2);
        if (s32(lifecycle) >= 2) goto later_lifecycles;
        BLOCK(0x80116550, 2);
        if (lifecycle == arriving) goto arrival;
        BLOCK(0x80116558, 2);
        goto out;
    later_lifecycles:
        BLOCK(0x80116560, 3);
        if (s32(lifecycle) < 4) goto call_8007A624;
        BLOCK(0x8011656C, 2);
        goto out;

        // ---- arrival: set-up at home, the wait away from it and the way back ----
    arrival:
        BLOCK(0x80116574, 4);
        phase = self->phase();
        if (phase == one) goto out;
        BLOCK(0x80116584, 2);
        if (s32(phase) >= 2) goto later_arrival;
        BLOCK(0x8011658C, 2);
        a0 = self;
        if (phase == setting_up) goto set_up;
        BLOCK(0x80116594, 2);
        goto out;
    later_arrival:
        BLOCK(0x8011659C, 3);
        if (phase == approaching) goto approach;
        BLOCK(0x801165A8, 2);
        v0 = 0x1F800000;
        if (phase == waiting_to_activate) goto wait_to_activate;
        BLOCK(0x801165B0, 2);
        goto out;

    set_up:
        BLOCK(0x801165B8, 3);
        CALL(resident_80051B70(self, value_12, value_3), 0x801165C4, 2);
        if (v0 != 0) goto out;
        BLOCK(0x801165CC, 36);
        set_up_fields();
        v0 = progress_800BFA1A & starts_in_place;
        tail_object_ptr = self;  // where others find the object
        if (v0 == 0) goto wait_away;
        BLOCK(0x8011665C, 5);
        self->lifecycle() = self->lifecycle() + 1;
        goto placed;
    wait_away:
        BLOCK(0x80116670, 6);
        self->phase() = self->phase() + 1;
        self->y() = self->y() - short_of_home;
    placed:
        JOIN(0x80116688, 2);
        CALL(resident_8006CBA8(self->position()), 0x80116690, 2);
        goto out;

    approach:
        BLOCK(0x80116698, 10);
        v0 = u16(self->y() + approach_step);
        self->y() = v0;
        if (s16(self->base_height()) >= s16(v0)) goto still_approaching;
        BLOCK(0x801166C0, 2);
        self->y() = self->base_height();
        CALL(resident_8006E1E4(self), 0x801166C8, 5);
        self->phase() = self->phase() + 1;
        goto call_8007778C;
    still_approaching:
        BLOCK(0x801166DC, 2);
        CALL(resident_8006CBA8(self->position()), 0x801166E4, 2);
        goto call_8007778C;

    wait_to_activate:
        BLOCK(0x801166EC, 4);
        if (object_gate_byte != 0) goto bob_at_base;
        BLOCK(0x801166FC, 2);
        self->lifecycle() = active;
        self->phase() = idling;
    bob_at_base:
        JOIN(0x80116704, 3);
        CALL(resident_sin(s16(self->bob_phase())), 0x80116710, 9);
        bob_around_base(self, v0);
        a0 = self;
    call_8007778C:
        JOIN(0x80116734, 2);
        CALL(resident_8007778C(self), 0x8011673C, 2);
        if (answer == 0) goto out;
        BLOCK(0x80116744, 2);
        CALL(resident_800517F8(self), 0x8011674C, 2);
        goto out;

        // ---- the active life ----
    active_life:
        BLOCK(0x80116754, 4);
        phase = self->phase();
        if (phase == one) goto alerted_run;
        BLOCK(0x80116764, 2);
        if (s32(phase) >= 2) goto later_active;
        BLOCK(0x8011676C, 2);
        a0 = self;
        if (phase == idling) goto idle;
        BLOCK(0x80116774, 2);
        goto end_of_run;
    later_active:
        BLOCK(0x8011677C, 2);
        if (phase == phase_2) goto run_phase_2;
        BLOCK(0x80116784, 2);
        if (phase == phase_3) goto run_phase_3;
        BLOCK(0x8011678C, 2);
        goto end_of_run;

    idle:
        BLOCK(0x80116794, 13);
        hold_home_and_turn();
        CALL(step_mesh_animation(self), 0x801167C8, 5);
        if (alert_flag != 0) goto turn_to_ref;
        BLOCK(0x801167DC, 3);
        self->heading() = self->idle_angle();
        goto spin;
    turn_to_ref:
        BLOCK(0x801167E8, 10);
        self->animation_selector() = lifecycle;
        self->phase() = self->phase() + 1;
        CALL(heading_to_ref(self), 0x80116810, 6);
        target_angle = s16(word(v0) - quarter_turn);
        CALL(resident_angle_approach(target_angle, self->heading(), turn_step), 0x80116828, 1);
        self->heading() = v0;
    spin:
        JOIN(0x8011682C, 15);
        v1 = self->linked_part();
        v1.as<Part>()->spin_angle() = v1.as<Part>()->spin_angle() + part_spin_step;
        v1 = self->linked_part();
        v1.as<Part>()->spin_angle() = v1.as<Part>()->spin_angle() & angle_mask;
        CALL(resident_sin(s16(self->bob_phase())), 0x80116868, 18);
        bob_around_base(self, v0);
        // The base height follows the main actor's y: it snaps to it within the snap range, else it moves by the
        // difference, held to the limit, >> 4. The difference is taken in 16 bits, so 0x8000 is the most negative.
        a0 = u16(main_actor->y());
        v1 = u16(self->base_height());
        v0 = word(a0) - word(v1);
        if (u32((word(v0) + snap_range) & 0xFFFF) > u32(2 * snap_range)) goto close_in;
        BLOCK(0x801168B0, 3);
        self->base_height() = a0;
        goto end_of_run;
    close_in:
        BLOCK(0x801168BC, 1);
        v0 = word(v0) << 16;
        JOIN(0x801168C0, 6);
        v1 = s32(word(v0)) >> 16;
        a0 = v1;
        if (s32(v1) >= 0) goto limit;
        BLOCK(0x801168D8, 1);
        a0 = -s32(word(v1));
    limit:
        JOIN(0x801168DC, 2);
        if (s16(a0) <= follow_limit) goto signed_step;
        BLOCK(0x801168E4, 1);
        a0 = follow_limit;
    signed_step:
        JOIN(0x801168E8, 6);
        if (s32(v1) >= 0) goto follow;
        BLOCK(0x80116900, 2);
        a0 = -s32(word(a0));
    follow:
        JOIN(0x80116908, 5);
        self->base_height() = self->base_height() + (s16(a0) >> follow_shift);
        goto end_of_run;

    alerted_run:
        BLOCK(0x8011691C, 11);
        // While the byte is set the idle steps are skipped.
        if (progress_800BF841 != 0) goto alerted_phase;
        hold_home_and_turn();
    alerted_phase:
        JOIN(0x80116948, 2);
        CALL(face_step(self), 0x80116950, 2);
        goto end_of_run;
    run_phase_2:
        BLOCK(0x80116958, 2);
        CALL(capture_step(self), 0x80116960, 2);
        goto end_of_run;
    run_phase_3:
        BLOCK(0x80116968, 2);
        CALL(closing_step(self), 0x80116970);

        // ---- the end of every active run ----
    end_of_run:
        BLOCK(0x80116970, 4);
        if (self->test_latch() != 0) goto publish;
        BLOCK(0x80116980, 2);
        CALL(test_cone(self), 0x80116988, 2);
        if (answer == 0) goto publish;
        BLOCK(0x80116990, 2);
        CALL(resident_80051844(self), 0x80116998);
    publish:
        BLOCK(0x80116998, 10);
        publish_position(self, tail_object_position);
        goto out;

    call_8007A624:
        BLOCK(0x801169C0, 2);
        CALL(resident_8007A624(self), 0x801169C8);
    out:
        BLOCK(0x801169C8, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::tail_object

BODY(stage_m, func_80116520, stage_m::tail_object::drive());
