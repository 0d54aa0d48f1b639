// The three-state and two-state speed routines: a record moved by its speed along a direction pair, the speed grown or
// following the signed input, changed from controller bits and clamped, until the resident tests end the motion.
#include "overlays/stage-b/large-record-motions/speed_steps.h"

namespace stage_b_motions {
namespace {

struct SpeedRoutine {
    s32 argument_80054E24;
    s32 state;        // the +5 at which its end test runs
    bool from_input;  // its start speed comes from the signed input, else from the speed
};
constexpr SpeedRoutine three_state{.argument_80054E24 = 2, .state = 54, .from_input = true},
    two_state{.argument_80054E24 = 1, .state = 55, .from_input = false};

constexpr int flag_177_bit_0 = 1;  // set with each growth of the accumulator

constexpr Ref<MainActor> self{s0};

/// Blocks 4, 7, `count`: RUN(first, first + 0x2C, ...). Leaves what the start speed is chosen by, read before the
/// last stores: the speed input in v0, or the speed signed in v0 and unsigned in v1.
Answer reset_motion_fields(SpeedRoutine routine, int count) {
    SECTION(0) {
        CALL(resident_80053D90(self), 0x00, 4);
        CALL(call_130(), 0x10, 7);
        clear_bytes_145_146(self);
        self->vertical_speed() = 0;
        CALL(resident_80054E24(self, routine.argument_80054E24, false), 0x2C, count);
        if (routine.from_input) {
            v0 = self->speed_input();
        } else {
            v0 = self->speed();
            v1 = u16(self->speed());
        }
        self->accumulator() = 0;
        self->flag_29() = 0;
        self->call_counter() = 0;
        self->counter() = 0;
        return done();
    }
}

/// Each field is read before the stores that precede its own.
void feed_accumulator() {
    const u8 flags = self->flags_177();
    const s32 growth = self->speed() >> 4;
    const u8 state = self->sub_state();
    self->flags_177() = flags | flag_177_bit_0;
    const s16 accumulated = self->accumulator();
    self->sub_state() = state + 1;
    self->accumulator() = accumulated + growth;
}

void end_motion(MainState state) {
    self->mark() = 0;
    self->flags_177() = 0;
    set_state(self, state);
}

// ---- the state-2 step ----

/// A bit of 0xF0 in input_bits calls resident_80054E24 with a2 = 1, and one in pad_buttons as well slows the speed by
/// 160.
Answer speed_from_controller_bits(SpeedRoutine routine) {
    constexpr int slowing_step = 160;
    constexpr u16 bits_0xF0 = 0xF0;

    SECTION(0x80114D58) {
        JOIN(0x80114D58, 6);
        if (input_bits & bits_0xF0) {
            BLOCK(0x80114D70, 3);
            CALL(resident_80054E24(self, routine.argument_80054E24, true), 0x80114D7C, 6);
            if (!(pad_buttons & bits_0xF0)) return done();
            RUN(0x80114D94, 0x80114DCC, slow_by(self, slowing_step));
            if (passed()) {
                BLOCK(0x80114DE4, 2);
                self->speed() = -slowed_speed;
            } else {
                BLOCK(0x80114DDC, 2);
                self->speed() = slowed_speed;
            }
        } else {
            BLOCK(0x80114DEC, 3);
            CALL(resident_80054E24(self, routine.argument_80054E24, false), 0x80114DF8);
        }
        BLOCK(0x80114DF8, 1);
        return done();
    }
}

/// An input within the limit slows the speed by the limit; a larger one is added to it, and the result may not cross
/// zero to the side opposite the direction flag. With a bit of 0x640 in the flag word the limit is 160, and a drag of
/// 0x40 against the direction flag is added.
Answer apply_input_rule() {
    constexpr int input_rule_bits = 0x640;  // in the flag word
    constexpr int limit = 128, input_rule_bits_limit = 160, drag = 64;
    constexpr Int input{a0}, magnitude{v1}, flag_word{v0};
    constexpr Var<s16> speed{v0};

    SECTION(0x80114E3C) {
        // The input is read twice, around the flag word: signed for its size, and as it is added to the speed.
        magnitude = self->speed_input();
        flag_word = u16(self->flag_word());
        input = u16(self->speed_input());
        if (magnitude < 0) {
            BLOCK(0x80114E3C, 1);
            magnitude = -magnitude;
        }
        JOIN(0x80114E40, 3);
        if (flag_word & input_rule_bits) {
            IF (AT(0x80114E4C, 4, s16(magnitude) <= input_rule_bits_limit)) {
                RUN(0x80114E5C, 0x80114E94, slow_by(self, input_rule_bits_limit));
                if (!passed()) goto slowed_at_flag_0;
                BLOCK(0x80114EA4, 2);
                self->speed() = -slowed_speed;
            } else IF (AT(0x80114EAC, 4, self->direction_flag())) {
                BLOCK(0x80114EE4, 6);
                speed = self->speed() += input + drag;
                goto flag_1_limit;
            } else IF (AT(0x80114EBC, 8, (self->speed() += input - drag) < 0)) {
                BLOCK(0x80114EDC, 2);
                self->speed() = 0;
            }
            return done();
        }
        BLOCK(0x80114EFC, 4);
        if (s16(magnitude) <= limit) {
            RUN(0x80114F0C, 0x80114F44, slow_by(self, limit));
            if (passed()) {
                BLOCK(0x80114F5C, 2);
                self->speed() = -slowed_speed;
            } else {
            slowed_at_flag_0:
                BLOCK(0x80114F54, 2);
                self->speed() = slowed_speed;
            }
            return done();
        }
        BLOCK(0x80114F64, 5);
        speed = self->speed() += input;
        if (self->direction_flag()) {
        flag_1_limit:
            BLOCK(0x80114F8C, 3);
            if (speed > 0) {
                BLOCK(0x80114F98, 1);
                self->speed() = 0;
            }
        } else IF (AT(0x80114F78, 3, speed < 0)) {
            BLOCK(0x80114F84, 2);
            self->speed() = 0;
        }
        return done();
    }
}

/// With bit 0x80 of +0x29 set, resident_80055824 or resident_800532A0 may end the motion. Answers whether the speed or
/// the flag byte +0x5F ended it instead.
Answer test_end(SpeedRoutine routine) {
    constexpr Int flag_byte{v0};

    SECTION(0x80114FE0) {
        if (self->state() != routine.state) return done(false);
        BLOCK(0x80114FE0, 12);
        {
            const u8 flags = self->flags_177();
            a0 = self->speed() >> 4;  // the growth, which the jump test finds in a0
            v1 = self->flag_29() & bit_7_of_29;
            self->flags_177() = flags | flag_177_bit_0;
            v0 = u16(self->accumulator()) + s32(a0);
            self->accumulator() = v0;
        }
        if (!v1) return done(false);
        BLOCK(0x80115010, 2);
        CALL(resident_80055824(), 0x80115018, 2);
        if (v0) {
            BLOCK(0x80115020, 7);
            end_motion(main_state_2);
            CALL(resident_800551C4(self), 0x8011503C, 2);
            return done(false);
        }
        BLOCK(0x80115044, 2);
        CALL(resident_800532A0(self), 0x8011504C, 2);
        if (v0) {
            BLOCK(0x80115054, 2);  // state 1 ends here too
            CALL(resident_800551C4(self), 0x8011505C, 2);
            return done(false);
        }
        IF (AT(0x80115064, 4, self->speed() == 0), OR(0x80115074, 4, (flag_byte = self->flag_byte_5F()) != 0),
            AND(0x80115084, 4, (flag_byte & 1) == self->direction_flag())) {
            BLOCK(0x80115094, 6);
            end_motion(main_state_0);
            return done(true);
        }
        return done(false);
    }
}

/// The state-2 step. Answers whether it ended the motion with +5 = 0. RUN(first, first + 0x370, ...).
Answer state_2_step(SpeedRoutine routine) {
    SECTION(0x80114D24) {
        JOIN(0x80114D24, 8);
        RUN(0x80114D44, 0x80114D54, repeat_call_131(self));
        RUN(0x80114D58, 0x80114DF8, speed_from_controller_bits(routine));
        JOIN(0x80114DFC, 2);
        RUN(0x80114E04, 0x80114E14, motion_calls(self, 1, 5));
        self->y() += y_step;
        CALL(resident_8005444C(self), 0x80114E28, 5);
        RUN(0x80114E3C, 0x80114F98, apply_input_rule());
        JOIN(0x80114F9C, 5);
        RUN(0x80114FB0, 0x80114FC0, limit_speed(self));
        JOIN(0x80114FC4, 3);
        CALL(resident_80056C00(self, 0), 0x80114FD0, 4);
        RUN(0x80114FE0, 0x80115094, test_end(routine));
        return done(passed());
    }
}

// ---- state 1 of the three-state routine ----

/// Leaves +0x16B in `byte_16B`, read before the last store.
void move_along_direction(Int byte_16B) {
    const s32 speed = self->speed() / 2;
    const s32 dx = mul(self->direction_x(), speed);
    const s32 dz = mul(self->direction_z(), speed);
    const u16 count = self->counter();
    const s32 x = self->fine_x();
    self->counter() = count + 1;
    const s32 z = self->fine_z();
    self->fine_x() = x + dx;
    byte_16B = self->byte_16B();
    self->fine_z() = z + dz;
}

Answer state_1_move() {
    constexpr int bit_04 = 4, raised_y_step = 10;
    constexpr Int speed{v1}, byte_16B{v1}, new_y{v0};

    SECTION(0x80114AE4) {
        JOIN(0x80114AE4, 4);
        if (self->flag_29()) {
            BLOCK(0x80114BB8, 3);
            self->counter() = 0;
            CALL(resident_80056B48(self, 1), 0x80114BC4, 4);
            self->y() += raised_y_step;
            return done();
        }
        BLOCK(0x80114AF4, 25);
        move_along_direction(byte_16B);
        IF (byte_16B, OR(0x80114B58, 4, self->byte_61())) {
            BLOCK(0x80114B78, 4);
            self->flag_byte_5F() &= ~bit_04;
        } else {
            BLOCK(0x80114B68, 2);
            CALL(resident_80054650(self, 0), 0x80114B70, 2);
        }
        JOIN(0x80114B88, 5);
        new_y = self->y() + y_step;  // read before the speed
        speed = self->speed();
        PASS(0x80114B9C, 1, speed < 0);
        JOIN(0x80114BA0, 6);
        self->y() = new_y;
        self->fine_y() += abs(speed) * 256u;
        return done();
    }
}

Answer grow_speed() {
    constexpr int growth = 128;
    constexpr Int input{v1}, speed{v1};

    SECTION(0x80114BF8) {
        if ((input = self->speed_input()) != 0) {
            BLOCK(0x80114C10, 3);
            new_speed = self->speed() + (input >> 1);
        } else {
            // The speed is read twice: signed for the test, unsigned for the sum.
            BLOCK(0x80114BF8, 4);
            new_speed = self->speed();
            speed = u16(self->speed());
            if (s16(new_speed) > 0) {
                new_speed = speed + growth;
            } else {
                BLOCK(0x80114C08, 2);
                new_speed = speed - growth;
            }
        }
        JOIN(0x80114C1C, 6);
        self->speed() = new_speed;
        RUN(0x80114C34, 0x80114C44, limit_speed(self));
        return done();
    }
}

/// Passes to state 2 when bit 0x80 of the flag byte +0x29 is set and resident_800532A0 answers 0, and calls
/// resident_80056D44 once the step counter +0x42 is above 20.
Answer run_state_1() {
    constexpr int most_steps = 20;
    constexpr Address end_step_early = 0x80115054;

    SECTION(0x80114AB0) {
        JOIN(0x80114AB0, 8);
        RUN(0x80114AD0, 0x80114AE0, repeat_call_131(self));
        RUN(0x80114AE4, 0x80114BC4, state_1_move());
        JOIN(0x80114BD4, 2);
        CALL(resident_80055D5C(self), 0x80114BDC, 2);
        CALL(resident_80076D68(self), 0x80114BE4, 5);
        RUN(0x80114BF8, 0x80114C44, grow_speed());
        JOIN(0x80114C48, 2);
        CALL(resident_8005444C(self), 0x80114C50, 5);
        if (self->flag_29() & bit_7_of_29) {
            BLOCK(0x80114C64, 2);
            self->counter() = 0;
            RUN(0x80114C6C, 0x80114C80, after_resident_8005314C(self));
            JOIN(0x80114C84, 2);
            CALL(resident_800532A0(self), 0x80114C8C, 2);
            if (!v0) {
                BLOCK(0x80114C94, 4);
                RUN(0x80114CA4, 0x80114CAC, direction_flag_from_speed(self));
                JOIN(0x80114CB0, 13);
                feed_accumulator();
            }
            return continue_at(end_step_early);
        }
        BLOCK(0x80114CE4, 5);
        if (self->counter() > most_steps) {
            BLOCK(0x80114CF8, 9);
            self->speed() = self->speed() / 2;
            CALL(resident_80056D44(self, 0), 0x80114D1C, 2);
        }
        return done();
    }
}

Answer three_state_speed_routine() {
    enum HandlerState { state_0, state_1, state_2 };
    constexpr StartSpeeds start_speeds{.with_input = 4608, .at_zero_speed = 4096, .change = 1024};
    constexpr Int sub_state{v1};

    ROUTINE(0x801149B8, 8) {
        small_frame.open();
        self = a0;
        sub_state = self->sub_state();
        RUN(0x801149D8, 0x801149F8, section::pass_short_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(state_0, state_1) {
            if (sub_state == state_0) {
                BLOCK(0x80114A00, 2);
                RUN(0x80114A08, 0x80114A34, reset_motion_fields(three_state, 6));
                RUN(0x80114A4C, 0x80114A94, choose_start_speed(self, start_speeds));
                JOIN(0x80114A98, 6);
                self->speed() = new_speed;
                {
                    const u8 state = self->sub_state();
                    self->byte_144() = 1;
                    self->sub_state() = state + 1;
                }
            }
            RUN(0x80114AB0, 0x80114D1C, run_state_1());
        }
        WHEN(state_2) {
            RUN(0x80114D24, 0x80115094, state_2_step(three_state));
            if (passed()) CALL(resident_80054198(self), 0x801150AC);
        }
        BLOCK(0x801150AC, 2);
        CALL(resident_800551C4(self), 0x801150B4, 4);
        return small_frame.ret();
    }
}

Answer two_state_speed_routine() {
    enum HandlerState { state_0, state_1 };  // state 1 runs the state-2 step
    constexpr int start_push = 1536;
    constexpr Int sub_state{v1};

    ROUTINE(0x801150C4, 8) {
        small_frame.open();
        self = a0;
        if ((sub_state = self->sub_state()) == state_0) {
            BLOCK(0x801150F4, 2);
            RUN(0x801150FC, 0x80115128, reset_motion_fields(two_state, 7));
            if (s16(v0) >= 0) {
                BLOCK(0x80115144, 4);
                self->speed() = v1 + start_push;
                self->direction_flag() = 0;
            } else {
                BLOCK(0x80115154, 4);
                self->speed() = v1 - start_push;
                self->direction_flag() = 1;
            }
            JOIN(0x80115164, 12);
            feed_accumulator();
        } else IF (AT(0x801150E4, 2, sub_state != state_1)) {
            BLOCK(0x801150EC, 2);
            goto finish;
        }
        RUN(0x80115194, 0x80115504, state_2_step(two_state));
        if (passed()) CALL(resident_80054198(self), 0x8011551C);
    finish:
        BLOCK(0x8011551C, 2);
        CALL(resident_800551C4(self), 0x80115524, 4);
        return small_frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_motions

BODY(stage_b, func_801149B8, stage_b_motions::three_state_speed_routine());
BODY(stage_b, func_801150C4, stage_b_motions::two_state_speed_routine());
