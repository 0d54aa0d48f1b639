// The type-208 actor's behaviour: its set-up, the moving sub-kind's run along its angle with its slope and fall, the
// pulsing sub-kind's swell, and the ended step. The set-up, the obstacle test and the move also stand as routines of
// their own, built from the same steps.
#include "game/compare_tree.h"
#include "game/mode.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-l/opponent_actor.h"
#include "game/stage-l/routines.h"
#include "overlays/stage-l/type-208-actor/type_208_actor.h"

namespace stage_l::type_208 {
namespace {

/// The routine whose address a pulsing record keeps at +0x7C: it reads the record's phase, heading, position and size.
constexpr Routine draw_quad_row{0x80111FD8};
constexpr Routine slope_and_fall_step{0x801174E0};

constexpr u8 moving_byte_0B = 0xFF, pulsing_byte_0B = 22, byte_0D_value = 1;
constexpr s16 life_span = 300, set_up_probe_distance = 70, value_82 = 140, set_up_84 = 20, set_up_86 = 40;

/// The code of the resident call that the moving sub-kind repeats, and what its call timer is reloaded with: the call
/// comes on every 21st tick.
constexpr s32 periodic_code = 139;
constexpr s16 call_timer_reload = 20;

/// The ground codes that mean something here; every other nonzero code pushes the speed along the slope.
constexpr u8 falling = 0, ground_ends_record = 2;
constexpr s16 gravity = 48, fall_limit = 768, slope_vertical_speed = 256;
/// The speeds, by magnitude, that a slope push may leave: 129 to 1023.
constexpr u32 least_pushed_speed = 129, pushed_speed_span = 895;

constexpr u16 pulse_step = 136;
constexpr s32 pulse_size = 800, added_to_84 = 20;

constexpr Ref<Type208Actor> self{s0};

/// y grows by the vertical speed times 4096.
void add_vertical_speed_to_y() {
    const s16 vertical = self->vertical_speed();
    self->fine_y() += s32(u32(s32(vertical)) << 12);
}

/// The set-up past its sub-kind test, which the caller's block makes: the sub-kind's bytes +0, +0x0B and +0x7C, the
/// cleared bytes and halves, and resident_8004766C's answer. A record that it accepts takes its heading and movement
/// angle from the angle half 0x1F8001A0 and sets its timers and +0x80 to +0x86; one that it refuses goes to state 3.
Answer set_up_step() {
    SECTION(0x80117668) {
        if (self->sub_kind() != SubKind::moving) goto pulsing_kind;
        BLOCK(0x80117668, 5);
        self->activity() = ActorFlag::flag_0x02;
        self->byte_0B() = moving_byte_0B;
        goto cleared;
    pulsing_kind:
        BLOCK(0x8011767C, 6);
        self->byte_0B() = pulsing_byte_0B;
        self->activity() = ActorFlag::bit_0x01;
        self->routine_7C() = draw_quad_row;
    cleared:
        JOIN(0x80117694, 13);
        self->byte_0D() = byte_0D_value;
        self->ground_code_29() = 0;
        self->obstacle_flag() = 0;
        self->byte_2B() = 0;
        self->byte_5E() = 0;
        self->byte_BF() = 0;
        self->half_54() = 0;
        self->heading() = 0;
        self->half_58() = 0;
        self->vertical_speed() = 0;
        CALL(resident_8004766C(self), 0x801176C8, 2);
        if (v0 != 0) goto accepted;
        BLOCK(0x801176D0, 2);
        self->main_state() = ended_3;
        return done();
    accepted:
        BLOCK(0x801176D8, 4);
        self->main_state() = active;
        CALL(resident_80049760(self), 0x801176E8, 17);
        {
            const u16 angle_half = angle_half_1A0;
            self->heading() = angle_half;
            self->movement_angle() = angle_half;
        }
        self->life_timer() = life_span;
        self->slope_angle() = 0;
        self->call_timer() = 0;
        self->probe_distance() = set_up_probe_distance;
        self->half_82() = value_82;
        self->size_half_84() = set_up_84;
        self->size_half_86() = set_up_86;
        return done();
    }
}

/// x and z go along the movement angle by the speed: the full products, unshifted, onto the 16.16 coordinates.
Answer move_along_angle() {
    constexpr Int speed{s1}, angle{s2};

    SECTION(0x8011774C) {
        BLOCK(0x8011774C, 4);
        angle = self->movement_angle();
        speed = self->speed();
        CALL(resident_cos(angle), 0x8011775C, 6);
        self->fine_x() += mul(speed, v0);
        CALL(resident_sin(angle), 0x80117774, 6);
        self->fine_z() += mul(speed, -s32(v0));
        return done();
    }
}

/// The probe at the probe distance, negated when the speed is negative. A hit sets the obstacle flag to byte +0xBE
/// with bit 0 set, and the life timer to 0.
Answer test_for_obstacle() {
    SECTION(0x801177B0) {
        BLOCK(0x801177B0, 4);
        if (self->speed() < 0) goto distance_negated;
        BLOCK(0x801177C0, 3);
        a1 = self->probe_distance();
        goto probe;
    distance_negated:
        BLOCK(0x801177CC, 4);
        a1 = s16(-self->probe_distance());
    probe:
        JOIN(0x801177DC, 7);
        CALL(resident_800468AC(self, a1, 0, self->movement_angle()), 0x801177F8, 2);
        if (v0 == 0) return done();
        BLOCK(0x80117800, 5);
        self->obstacle_flag() = self->obstacle_bits() | 1;
        self->life_timer() = 0;
        return done();
    }
}

/// a0: the record. One tick of its life, by its state.
Answer type_208_behaviour() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Int state{v1}, phase{v1}, pulse_angle{a0}, old_timer{v0}, timer{v0};

    ROUTINE(0x80117600, 11) {
        frame.open();
        self = a0;
        state = self->main_state();
        if (state == active) goto active_state;
        RUN(0x8011762C, 0x80117650, section::pass_merged_tree_of_four(state));
        SELECT(state)
        WHEN(set_up) goto set_up_state;
        WHEN(ended, ended_3) goto ended_state;
        else goto finish;

    set_up_state:
        BLOCK(0x80117658, 4);
        RUN(0x80117668, 0x801176E8, set_up_step());
        goto finish;

    active_state:
        BLOCK(0x8011772C, 4);
        if (self->sub_kind() != SubKind::moving) goto pulse;

        // ---- the moving sub-kind ----
        BLOCK(0x8011773C, 4);
        if (self->obstacle_flag() != 0) goto y_update;
        RUN(0x8011774C, 0x80117774, move_along_angle());
    y_update:
        JOIN(0x8011778C, 9);
        add_vertical_speed_to_y();
        if (self->obstacle_flag() != 0) goto probed;
        RUN(0x801177B0, 0x80117800, test_for_obstacle());
    probed:
        JOIN(0x80117814, 2);
        CALL(slope_and_fall_step(self), 0x8011781C, 2);
        CALL(resident_8004766C(self), 0x80117824, 6);
        self->heading() = self->movement_angle();
        if ((tick_half & 1) != 0) goto periodic_call;
        // Drops a pulsing record where this one stands.
        BLOCK(0x8011783C, 4);
        CALL(spawn_type_208_actor(self, SubKind::pulsing, 0), 0x8011784C);
    periodic_call:
        BLOCK(0x8011784C, 7);
        old_timer = self->call_timer();
        self->call_timer() = s16(old_timer - 1);
        if (s32(old_timer) > 0) goto moving_life;
        BLOCK(0x80117868, 5);
        self->call_timer() = call_timer_reload;
        CALL(resident_80074590(periodic_code, 0, 0), 0x8011787C);
    moving_life:
        BLOCK(0x8011787C, 2);
        goto life;

        // ---- the pulsing sub-kind ----
    pulse:
        BLOCK(0x80117884, 8);
        phase = s16(u16(self->pulse_phase()) + pulse_step);
        self->pulse_phase() = phase;
        if (s32(phase) < full_turn) goto curve;
        BLOCK(0x801178A4, 4);
        self->activity() = ActorFlag::flag_0x02;
        self->main_state() = ended;
        goto finish;
    curve:
        // Phases 0 to 1023 are the angle itself; 1024 to 4095 go to 1280 to 2047, at a quarter of the pace.
        BLOCK(0x801178B4, 3);
        pulse_angle = phase;
        if (s32(phase) < quarter_turn) goto sized;
        BLOCK(0x801178C0, 2);
        pulse_angle = (s32(phase) >> 2) + quarter_turn;
    sized:
        JOIN(0x801178C8, 2);
        CALL(resident_sin(pulse_angle), 0x801178D0, 11);
        {
            const s32 size = (s32(v0) * pulse_size) >> 12;
            self->size_half_86() = s16(size);
            self->size_half_84() = s16(size + added_to_84);
        }
        CALL(resident_8007778C(self), 0x801178FC);

        // ---- both: the life timer ----
    life:
        BLOCK(0x801178FC, 6);
        timer = s16(u16(self->life_timer()) - 1);
        self->life_timer() = timer;
        if (s32(timer) > 0) goto ground_code_cleared;
        BLOCK(0x80117914, 2);
        self->activity() = ActorFlag::flag_0x02;
        self->main_state() = ended;
    ground_code_cleared:
        JOIN(0x8011791C, 2);
        self->ground_code_29() = 0;
        goto finish;

    ended_state:
        BLOCK(0x80117924, 4);
        if (self->sub_kind() != SubKind::moving) goto call_8007A624;
        BLOCK(0x80117934, 2);
        // A moving record clears 0x1F80025A, which its spawner set.
        projectile_active_flag = 0;
    call_8007A624:
        JOIN(0x8011793C, 2);
        CALL(resident_8007A624(self), 0x80117944);
    finish:
        BLOCK(0x80117944, 7);
        return frame.ret();
    }
}

/// a0: the moving record. With ground code 0 it gains falling speed, code 2 ends it, and any other code pushes it
/// along the slope. v0: the ground code, or 1 where the ground ends the record (which its caller ignores).
Answer slope_and_fall_step_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int code{v1}, speed{a1}, push{v1}, pushed{a0};

    ROUTINE(0x801174E0, 8) {
        frame.open();
        self = a0;
        if (self->ground_code_29() != 0) goto slope_push;
        BLOCK(0x80117500, 8);
        {
            const u16 value_86 = self->size_half_86();
            const u16 value_84 = self->size_half_84();
            a2 = s16(value_86 - value_84);
        }
        CALL(resident_80049250(self, 0, a2), 0x80117520, 4);
        self->ground_code_29() = u8(v0);
        if (u8(v0) == 0) goto code_known;
        BLOCK(0x80117530, 2);
        CALL(resident_80049674(self), 0x80117538, 6);
        {
            const u16 angle_half = angle_half_1A0;
            self->movement_angle() = angle_half;
        }
        {
            const u16 angle_half = angle_half_1A2;
            self->slope_angle() = angle_half;
        }
    code_known:
        JOIN(0x80117550, 3);
        code = self->ground_code_29();
        if (code != ground_ends_record) goto not_ending;
        BLOCK(0x8011755C, 3);
        self->life_timer() = 0;
        v0 = 1;
        goto leave;
    not_ending:
        BLOCK(0x80117568, 2);
        if (code != falling) goto slope_push;
        BLOCK(0x80117570, 7);
        {
            const s16 vertical = s16(u16(self->vertical_speed()) + gravity);
            self->vertical_speed() = vertical;
            if (vertical <= fall_limit) goto answer;
        }
        BLOCK(0x8011758C, 3);
        self->vertical_speed() = fall_limit;
        goto answer;

    slope_push:
        BLOCK(0x80117598, 4);
        CALL(resident_sin(self->slope_angle()), 0x801175A8, 4);
        push = s32(u32(v0) << 2) >> 12;
        speed = self->speed();
        if (s32(speed) <= 0) goto pushed_sum;
        BLOCK(0x801175B8, 1);
        push = -s32(push);
    pushed_sum:
        JOIN(0x801175BC, 8);
        pushed = s32(speed) + s32(push);
        {
            const u32 magnitude = s32(pushed) < 0 ? 0u - u32(pushed) : u32(pushed);
            if (magnitude - least_pushed_speed >= pushed_speed_span) goto speed_kept;
        }
        BLOCK(0x801175DC, 1);
        self->speed() = s16(pushed);
    speed_kept:
        JOIN(0x801175E0, 2);
        self->vertical_speed() = slope_vertical_speed;
    answer:
        JOIN(0x801175E8, 1);
        v0 = self->ground_code_29();
    leave:
        JOIN(0x801175EC, 5);
        return frame.ret();
    }
}

/// a0: the record. The set-up on its own, whatever the state.
Answer set_up_alone() {
    constexpr Frame frame{32, 16, s0, s1, ra};

    ROUTINE(0x80117ADC, 11) {
        frame.open();
        self = a0;
        RUN(0x80117B08, 0x80117B88, set_up_step());
        BLOCK(0x80117BCC, 5);
        return frame.ret();
    }
}

/// a0: the record. The obstacle test on its own, unless the flag is already set. v0: the obstacle flag.
Answer test_for_obstacle_alone() {
    constexpr Frame frame{32, 16, s0, s1, ra};

    ROUTINE(0x80117BE0, 7) {
        frame.open();
        self = a0;
        if (self->obstacle_flag() != 0) goto answer;
        RUN(0x80117BFC, 0x80117C4C, test_for_obstacle());
    answer:
        JOIN(0x80117C60, 6);
        v0 = self->obstacle_flag();
        return frame.ret();
    }
}

/// a0: the record. The move, unless the obstacle flag is set, and the y step. v0: the ground code.
Answer move_alone() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};

    ROUTINE(0x80117C78, 9) {
        frame.open();
        self = a0;
        if (self->obstacle_flag() != 0) goto y_update;
        RUN(0x80117C9C, 0x80117CC4, move_along_angle());
    y_update:
        JOIN(0x80117CDC, 12);
        add_vertical_speed_to_y();
        v0 = self->ground_code_29();
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::type_208

BODY(stage_l, func_801174E0, stage_l::type_208::slope_and_fall_step_body());
BODY(stage_l, func_80117600, stage_l::type_208::type_208_behaviour());
BODY(stage_l, func_80117ADC, stage_l::type_208::set_up_alone());
BODY(stage_l, func_80117BE0, stage_l::type_208::test_for_obstacle_alone());
BODY(stage_l, func_80117C78, stage_l::type_208::move_alone());
