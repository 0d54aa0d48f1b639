// The steered actor's per-frame steering: from its speed profile and input direction it sets the speed, the frame's
// speed limit and the heading. One step runs a turnaround when the target lies opposite the heading and the speed is at
// least three quarters of the exit speed; the other, which the pushing state uses, only keeps to its speed rules and
// turns.
#include "game/actor_set.h"

namespace stage_f::steering {
namespace {

/// The brake less the deceleration above the limit.
constexpr s16 brake_less_deceleration = 0x240;
constexpr u16 opposite_from = 0x601, opposite_to = 0x9FF;  // how far the target lies from the heading

/// The target heading: the input direction, against the view's yaw.
s32 target_heading(Ptr<ActorSetActor> self) {
    return (32 * (self->input_direction() & InputDirection::direction) - u16(view_yaw) + 0x1000) & 0xFFF;
}

Ptr<SpeedProfile> profile_of(Ptr<ActorSetActor> self) {
    if ((self->flag_bits_174() & ActorSetByte174::selects_fixed_profile) != 0) return speed_table[fixed_profile_entry];
    return speed_table[self->speed_table_index()];
}

/// The usual way with input: up to the start speed at once, then toward the limit.
void keep_to_limit(Ptr<ActorSetActor> self, s16 start, s16 acceleration, s16 deceleration) {
    if (self->speed() < start) {
        self->speed() = start;
    } else if (self->speed_limit() < self->speed()) {
        self->speed() = self->speed() - deceleration;
        if (self->speed() < self->speed_limit()) self->speed() = self->speed_limit();
    } else {
        self->speed() = self->speed() + acceleration;
        if (self->speed() > self->speed_limit()) self->speed() = self->speed_limit();
    }
    self->steering() = Steering::normal;
}

/// Brakes by `brake`; true once the actor has come to a stop or beyond.
bool brake_to_stop(Ptr<ActorSetActor> self, s16 brake) {
    self->speed() = self->speed() - brake;
    return self->speed() <= 0;
}

/// Steers toward the input, with a turnaround when the target lies opposite the heading.
Answer steer_with_turnaround() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ActorSetActor> self{s0};
    constexpr Var<s16> start{t0}, acceleration{t1}, exit_speed{t2}, brake{t3}, deceleration{t4};
    constexpr Int target{t5}, turn{t6};

    ROUTINE(0x8010D0B4, 64) {
        frame.open();
        self = a0;
        {
            const Ptr<SpeedProfile> profile = profile_of(self);
            start = (profile->start() * 5) >> 2;
            acceleration = (profile->acceleration() * 5) >> 2;
            exit_speed = (profile->limit() * 5) >> 2;
            brake = (profile->brake() * 5) >> 2;
            deceleration = brake - brake_less_deceleration;
        }
        if (progress_800BF816 != 0 && progress_800BF84D != 0) {
            exit_speed = 0xC0F;
            self->speed_limit() = 0xC0F;
        } else if (self->fast_mode() != 0) {
            start = (s32(start) * 19) >> 4;
            acceleration = s32(acceleration) * 3;
            exit_speed = (s32(exit_speed) * 19) >> 4;
            self->speed_limit() = exit_speed;
        } else {
            const s32 level = self->input_level();
            if (level == 1) {
                self->speed_limit() = 0xF13;
            } else if (level == 2) {
                self->speed_limit() = 0x1553;
            } else {
                self->speed_limit() = exit_speed;
            }
        }
        if ((self->input_direction() & InputDirection::none) == 0) goto with_input;

        BLOCK(0x8010D1B4, 16);
        if (!brake_to_stop(self, brake)) goto leave;
        self->speed() = 0;
        if (self->steering() == Steering::turnaround_braking) self->heading() = self->turnaround_heading();
        self->steering() = Steering::stopped;
        goto leave;

    with_input:
        BLOCK(0x8010D1F4, 14);
        target = target_heading(self);
        turn = (target - u16(self->heading())) & 0xFFF;
        if (turn < opposite_from || turn > opposite_to) goto not_opposite;

        BLOCK(0x8010D22C, 6);
        if (self->steering() != Steering::turnaround_braking) goto no_turnaround_yet;
        BLOCK(0x8010D244, 12);
        if (!brake_to_stop(self, brake)) goto leave;
        self->speed() = exit_speed;
        self->steering() = Steering::normal;
        self->heading() = target;
        goto leave;

    no_turnaround_yet:
        BLOCK(0x8010D274, 10);
        if (self->speed() < (3 * s32(exit_speed)) / 4) {
            BLOCK(0x8010D29C, 8);
            self->speed() = self->speed() - acceleration;
            if (self->speed() < 0) self->speed() = 0;
            goto turn_toward;
        }
        BLOCK(0x8010D2BC, 30);
        self->turnaround_heading() = target;
        self->steering() = Steering::turnaround_braking;
        {
            const s16 speed = self->speed();
            const s32 count = divide(speed < 0 ? -speed : speed, brake) - 7;
            self->turnaround_count() = s16(count) <= 0 ? 1 : count;
        }
        self->speed() = self->speed() - brake;
        goto leave;

    not_opposite:
        BLOCK(0x8010D334, 6);
        if (self->steering() == Steering::stopped) {
            BLOCK(0x8010D34C, 6);
            self->steering() = Steering::normal;
            self->speed() = self->speed() + start;
            goto turn_toward;
        }
        BLOCK(0x8010D364, 4);
        if (self->steering() == Steering::turnaround_braking) {
            BLOCK(0x8010D374, 14);
            if (brake_to_stop(self, brake)) {
                self->speed() = exit_speed;
                self->steering() = Steering::normal;
                self->heading() = target;
            }
            goto turn_toward;
        }
        BLOCK(0x8010D3AC, 40);
        keep_to_limit(self, start, acceleration, deceleration);

    turn_toward:
        JOIN(0x8010D44C, 15);
        CALL(resident_angle_approach(target, self->heading(), 0x80), 0x8010D488, 1);
        self->heading() = v0;
    leave:
        JOIN(0x8010D48C, 4);
        return frame.ret();
    }
}

/// The pushing state's steering: no turnaround, a slower turn and other limits.
Answer steer() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ActorSetActor> self{s0};
    constexpr Var<s16> start{t0}, acceleration{t1}, brake{t3}, deceleration{t4};
    constexpr Int target{t5};

    ROUTINE(0x8010D49C, 44) {
        frame.open();
        self = a0;
        {
            const Ptr<SpeedProfile> profile = profile_of(self);
            start = profile->start();
            acceleration = profile->acceleration();
            brake = profile->brake();
            deceleration = profile->brake() - brake_less_deceleration;
            if (self->fast_mode() != 0) {
                start = (s32(start) * 19) >> 4;
                acceleration = (s32(acceleration) * 19) >> 4;
                self->speed_limit() = (profile->limit() * 19) >> 4;
            } else {
                const s32 level = self->input_level();
                if (level == 1) {
                    self->speed_limit() = 0xC0F;
                } else if (level == 2) {
                    self->speed_limit() = 0x110F;
                } else {
                    self->speed_limit() = profile->limit();
                }
            }
        }
        if ((self->input_direction() & InputDirection::none) == 0) goto with_input;

        BLOCK(0x8010D54C, 12);
        if (brake_to_stop(self, brake)) {
            self->speed() = 0;
            self->steering() = Steering::stopped;
        }
        goto leave;

    with_input:
        BLOCK(0x8010D57C, 18);
        target = target_heading(self);
        if (self->steering() == Steering::stopped) {
            BLOCK(0x8010D5C4, 6);
            self->steering() = Steering::normal;
            self->speed() = self->speed() + start;
            goto turn_toward;
        }
        BLOCK(0x8010D5DC, 40);
        keep_to_limit(self, start, acceleration, deceleration);

    turn_toward:
        JOIN(0x8010D67C, 6);
        CALL(resident_angle_approach(target, self->heading(), 0x40), 0x8010D694, 1);
        self->heading() = v0;
    leave:
        JOIN(0x8010D698, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::steering

BODY(stage_f, func_8010D0B4, stage_f::steering::steer_with_turnaround());
BODY(stage_g, func_8010A8D0, stage_f::steering::steer_with_turnaround());
// Stage I: the walk control.
BODY(stage_i, func_8010B760, stage_f::steering::steer_with_turnaround());
BODY(stage_f, func_8010D49C, stage_f::steering::steer());
BODY(stage_g, func_8010ACB8, stage_f::steering::steer());
BODY(stage_i, func_8010BB48, stage_f::steering::steer());
