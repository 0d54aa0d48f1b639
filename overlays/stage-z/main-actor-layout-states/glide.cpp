// The glide, launch and brake states of an actor of the main actor's layout: a signed push drives its speed, it turns
// about when the speed's sign changes, it is launched into the air when it is fast enough, and brakes to a stop when it
// is not.
#include "overlays/stage-z/main-actor-layout-states/states.h"

namespace {

using namespace stage_z_main_actor;

/// Values of the sub-state +6.
enum SubState { set_up, glide_state, launch_state, landing_wait, brake_state, sub_state_count };

constexpr int start_speed = 0x1400, set_up_step = 0x200, glide_limit = 0x4000;
constexpr int launch_threshold = 0x1500, launch_speed = 0x2000, launch_vertical_speed = -0x2000, launch_creep = 0xE0;
constexpr int vertical_step = 0x200;
constexpr int friction = 0xA0, brake_limit = 0x2400, brake_end_speed = 0xA00;
constexpr int facing_0_angle = 64, facing_1_angle = half_turn - 64, approach_step = 64;
constexpr int y_step = 8, cycle_end = 12;
constexpr int launch_change = 0x69, landing_change = 0x66;  // states handed to resident_object_change_state
constexpr int wait_answer = 2;                              // of resident_80076D68, which keeps the landing wait
constexpr u8 turning = 0x01;                                // in flags_177, while a turn-about runs

/// What each stage that holds this routine has of its own.
struct GlidePlaces {
    Table<Address> state_table;  // code address per sub-state, in overlay data
    s16 half_172_value;          // what the launch writes to +0x172
    bool facing_read_once;       // the facing flag, for both +0x14A and +0x149 at the set-up; else read for each
};

constexpr Address leave_for_state_2 = 0x8010FEA0;

/// The actor, with its phase and the glide's cycle counter.
struct GlidingActor : MainActor {
    FIELD(u8, phase, 0x07)
    FIELD(s16, cycle_counter, 0x40)  // of the glide: 0 to 12
};

constexpr Ref<GlidingActor> self{s1};
constexpr Int answer{v0};

void limit_speed(int limit) {
    if (const s16 speed = self->speed(); abs(speed) > limit) self->speed() = clamp(speed, -limit, limit);
}

/// Leaves this behaviour with state 0.
void leave_behaviour() {
    self->byte_16A() = 0;
    enter_state(self, State::state_0);
}

/// Ends in a block of `count` instructions.
Answer call_80056B48_80055D5C_80076D68(bool in_launch, u32 count) {
    SECTION(0) {
        CALL(resident_80056B48(self, in_launch), 0x00, 2);
        CALL(resident_80055D5C(self), 0x08, 2);
        CALL(resident_80076D68(self), 0x10, count);
        return done();
    }
}

/// By the push if there is one; else by the speed, or at rest by the facing flag.
s32 initial_speed(s32 p, s32 v, s32 facing) {
    if (p != 0) return p > 0 ? start_speed : -start_speed;
    if (v != 0) return v > 0 ? v + set_up_step : v - set_up_step;
    return facing ? -start_speed : start_speed;
}

Answer glide_set_up(bool facing_read_once) {
    constexpr Int p{v0}, v{v1}, facing{a1};  // facing: only read at rest

    SECTION(0x8010F99C) {
        self->byte_145() = 0;
        self->byte_146() = 0;
        CALL(resident_80053D90(self), 0x8010F99C, 4);
        CALL(resident_80054E24(self, 0, 0), 0x8010F9AC, 8);
        self->vertical_speed() = 0;
        self->half_50() = 0;
        self->byte_148() = false;
        self->y() += y_step;
        CALL(resident_8005444C(self), 0x8010F9CC, 8);
        self->contact_flag_29() = 0;
        p = self->push(), v = self->speed();
        PASS(0x8010F9EC, 4, p == 0 && v == 0);
        if (p == 0 && v == 0) facing = self->facing_flag();
        PASS(0x8010F9FC, 2, p == 0 && v == 0 && !facing);
        PASS(0x8010FA04, 2, p == 0 && v != 0);
        PASS(0x8010FA0C, 2, p == 0 && v > 0);
        PASS(0x8010FA14, 2, p == 0 && v < 0);
        PASS(0x8010FA1C, 2, p != 0);
        PASS(0x8010FA24, 1, p < 0);
        JOIN(0x8010FA28, 10);
        self->speed() = initial_speed(p, v, facing);
        if (self->facing_flag()) {
            self->turn_angle() = facing_1_angle;
            self->angle_14E() = facing_1_angle - half_turn;
        } else {
            self->turn_angle() = facing_0_angle;
            self->angle_14E() = facing_0_angle;
        }
        JOIN(0x8010FA50, 9);
        self->cycle_counter() = 0;
        if (facing_read_once) {
            const u8 facing_value = self->facing_flag() + side_plus;
            self->byte_14A() = facing_value;
            self->byte_149() = facing_value;
        } else {
            self->byte_14A() = self->facing_flag() + side_plus;
            self->byte_149() = self->facing_flag() + side_plus;
        }
        ++self->sub_state();
        return done();
    }
}

/// Moves the turn angle a step further toward the facing of the speed's sign.
Answer turn_about(Int s) {
    constexpr Int t{s0};

    SECTION(0x8010FB2C) {
        BLOCK(0x8010FB2C, 6);
        self->flags_177() |= turning;
        t = s ? facing_1_angle : facing_0_angle;
        JOIN(0x8010FB44, 4);
        CALL(resident_angle_approach(t, self->turn_angle(), approach_step), 0x8010FB54, 5);
        if ((self->turn_angle() = answer) == t) {
            BLOCK(0x8010FB68, 7);
            self->flags_177() = 0;
            self->angle_14E() = 0;
            self->facing_flag() = 1 - self->facing_flag();
        } else {
            BLOCK(0x8010FB84, 7);
            self->angle_14E() = self->facing_flag() ? answer - half_turn : answer;
        }
        return done();
    }
}

/// The brake below the launch threshold, else the launch.
Answer brake_or_launch(s16 half_172_value) {
    SECTION(0x8010FC08) {
        BLOCK(0x8010FC08, 8);
        if (abs(self->speed()) < launch_threshold) {
            BLOCK(0x8010FC28, 3);
            self->sub_state() = brake_state;
            self->phase() = 0;
            return done();
        }
        if (self->speed() < 0) {
            BLOCK(0x8010FC3C, 5);
            self->speed() = -launch_speed;
            self->facing_flag() = 1;
        } else {
            BLOCK(0x8010FC50, 2);
            self->speed() = launch_speed;
            self->facing_flag() = 0;
        }
        JOIN(0x8010FC58, 15);
        self->kind_active_byte() = kind_active_at_launch;
        self->half_172() = half_172_value;
        self->byte_16A() = 0;
        self->phase() = 0;
        self->vertical_speed() = launch_vertical_speed;
        ++self->sub_state();
        CALL(resident_object_change_state(self, launch_change, 6), 0x8010FC94, 2);
        return done();
    }
}

Answer glide(s16 half_172_value) {
    constexpr Int s{v1};  // bit 15 of the new speed

    SECTION(0x8010FA94) {
        if (self->cycle_counter()++ >= cycle_end) {
            BLOCK(0x8010FA94, 1);
            self->cycle_counter() = 0;
        }
        JOIN(0x8010FA98, 3);
        RUN(0x8010FAA4, 0x8010FAB4, call_80056B48_80055D5C_80076D68(false, 7));
        self->y() += y_step;
        JOIN(0x8010FAD0, 9);
        move_vertically(self, abs(self->speed()) / 2);
        CALL(resident_8005444C(self), 0x8010FAF4, 3);
        CALL(resident_80056C00(self, 1), 0x8010FB00, 11);
        s = (self->speed() += self->push() >> 1) < 0;
        if (s != self->facing_flag()) RUN(0x8010FB2C, 0x8010FB84, turn_about(s));
        JOIN(0x8010FBA0, 10);
        limit_speed(glide_limit);
        JOIN(0x8010FBC8, 4);
        if (!self->contact_flag_29()) {
            BLOCK(0x8010FC9C, 2);
            CALL(resident_80056D44(self, 0), 0x8010FCA4, 2);
            return done();
        }
        BLOCK(0x8010FBD8, 2);
        self->byte_16A() = 0;
        CALL(resident_80055824(self), 0x8010FBE0, 2);
        if (answer) return continue_at(leave_for_state_2);
        BLOCK(0x8010FBE8, 2);
        CALL(resident_800532A0(self), 0x8010FBF0, 6);
        if (!answer || self->speed() == 0) RUN(0x8010FC08, 0x8010FC94, brake_or_launch(half_172_value));
        return done();
    }
}

/// A negative speed creeps toward 0 by 0xE0 a frame; a speed of 0 or more is set to 0.
Answer launch() {
    SECTION(0x8010FCC8) {
        if ((self->speed() += launch_creep) >= 0) {
            BLOCK(0x8010FCC8, 1);
            self->speed() = 0;
        }
        JOIN(0x8010FCCC, 3);
        RUN(0x8010FCD8, 0x8010FCE8, call_80056B48_80055D5C_80076D68(true, 11));
        if ((self->vertical_speed() += vertical_step) > vertical_speed_cap) self->vertical_speed() = vertical_speed_cap;
        JOIN(0x8010FD14, 6);
        move_vertically(self, self->vertical_speed());
        CALL(resident_800541F4(self), 0x8010FD2C, 4);
        if (self->vertical_speed() <= 0) return done();
        BLOCK(0x8010FD3C, 4);
        if (self->phase() == 0) {
            BLOCK(0x8010FD4C, 2);
            self->landing_mark_144() = 1;
            self->phase() = 1;
        }
        JOIN(0x8010FD54, 2);
        CALL(resident_8005444C(self), 0x8010FD5C, 4);
        if (!self->contact_flag_29()) return done();
        BLOCK(0x8010FD6C, 2);
        CALL(resident_8005314C(self), 0x8010FD74, 5);
        if (self->landing_mark_144() <= 1) {
            BLOCK(0x8010FD88, 1);
            self->landing_mark_144() = 0;
        }
        JOIN(0x8010FD8C, 5);
        ++self->sub_state();
        CALL(resident_80054198(self), 0x8010FDA0, 4);
        CALL(resident_object_change_state(self, landing_change, 4), 0x8010FDB0, 2);
        return done();
    }
}

void apply_friction() {
    const s16 v = self->speed();
    const s32 m = max(abs(v) - friction, 0);
    self->speed() = v < 0 ? -m : m;
}

Answer brake() {
    SECTION(0x8010FDE4) {
        RUN(0x8010FDE4, 0x8010FDF4, call_80056B48_80055D5C_80076D68(false, 5));
        self->y() += y_step;
        CALL(resident_8005444C(self), 0x8010FE08, 16);
        apply_friction();
        JOIN(0x8010FE48, 10);
        limit_speed(brake_limit);
        JOIN(0x8010FE70, 3);
        CALL(resident_80056C00(self, 0), 0x8010FE7C, 4);
        if (!self->contact_flag_29()) return done();
        BLOCK(0x8010FE8C, 2);
        CALL(resident_80055824(), 0x8010FE94, 3);
        if (answer) {
            self->byte_16A() = 0;
            BLOCK(0x8010FEA0, 4);
            enter_state(self, State::state_2);
            return done();
        }
        BLOCK(0x8010FEB0, 8);
        if (abs(self->speed()) >= brake_end_speed) return done();
        BLOCK(0x8010FED0, 2);
        CALL(resident_800532A0(self), 0x8010FED8, 2);
        if (answer) {
            BLOCK(0x8010FF00, 1);
            self->sub_state() = glide_state;
        } else {
            BLOCK(0x8010FEE0, 6);
            leave_behaviour();
            CALL(resident_80054198(self), 0x8010FEF8, 2);
        }
        return done();
    }
}

Answer glide_launch_brake(GlidePlaces places) {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Int sub_state{v1};

    ROUTINE(0x8010F948, 17) {
        frame.open();
        self = a0;
        if ((sub_state = self->sub_state()) >= sub_state_count) goto finish;
        JUMP(places.state_table[sub_state])
        CASE(0x8010F98C, 4) {
            RUN(0x8010F99C, 0x8010FA50, glide_set_up(places.facing_read_once));
            JOIN(0x8010FA74, 8);
            RUN(0x8010FA94, 0x8010FCA4, glide(places.half_172_value));
        }
        ALSO(0x8010FA74);
        CASE(0x8010FCAC, 7) RUN(0x8010FCC8, 0x8010FDB0, launch());
        CASE(0x8010FDB8, 2) {
            CALL(resident_80076D68(self), 0x8010FDC0, 3);
            if (answer == wait_answer) goto finish;
            BLOCK(0x8010FDCC, 3);
            leave_behaviour();
        }
        CASE(0x8010FDD8, 3) RUN(0x8010FDE4, 0x8010FF00, brake());
        END_JUMP
    finish:
        JOIN(0x8010FF04, 2);
        CALL(resident_800551C4(self), 0x8010FF0C, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8010F948, glide_launch_brake({{0x8010961C}, 30, false}));
// Stage T holds the same routine, with its own state table and 60 for +0x172.
BODY(stage_t, func_80109F7C, glide_launch_brake({{0x801090C4}, 60, true}));
