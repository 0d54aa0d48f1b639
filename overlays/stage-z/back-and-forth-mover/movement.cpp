// The mover's runs along z: a random length and an optional hop, with the z-speed control that accelerates, brakes
// and turns it.
#include "game/scratchpad.h"
#include "overlays/stage-z/back-and-forth-mover/mover.h"

namespace back_and_forth_mover {
namespace {

// Carries out the moving phase, one call per frame: the first step draws a direction, a length and
// perhaps a hop, and later calls count the run down, apply the vertical motion, test for obstacles
// and then adjust the z speed. Speed is kept as a magnitude plus a direction, 0 for rising z and 1
// for falling, and the signed speed is derived from them after each adjustment. A vertical speed
// of 0 means that the mover is on the ground, and several steps wait for that. A run ends by
// handing the phase byte to choosing or, after an obstacle, to waiting.
enum RunStep { starting, running };

// The turn lines start the braking and the limits clamp z, so there is room to slow down between
// them: 300 on the high side and 301 on the low side.
constexpr int low_turn_line = 5051, high_turn_line = 5400, low_limit = 4750, high_limit = 5700;
// Braking is much stronger than accelerating: from 7680, twelve calls at 640 reach 0, while 96 a
// call needs eighty for the same span.
constexpr int acceleration = 96, braking = 640, speed_limit = 7680;
constexpr int hop_impulse = -16512, y_speed_limit = 14976, run_entry = 30, hop_entry = 20, brake_entry = 31,
              stop_entry = 36;
constexpr int stopped_wait = 16, resident_8003116C_a0 = 0, resident_8003116C_a2 = -90;
constexpr u8 bit_0x80 = 0x80;  // ORed into +0x28 of the record that resident_8003116C answers

constexpr Routine control_speed{0x80113468};

/// Answers 1 once the run is over: braked to a standstill with no time left.
Answer control_speed_body() {
    constexpr Frame frame{40, 32, s0, ra};
    constexpr Ref<Mover> self{s0};
    constexpr Int k{a1}, past_line{v0}, answer{v0};  // k: the remaining run count
    constexpr Ref<Actor> result_record{v0};
    constexpr LocalRecord<Position> position{16};

    ROUTINE(0x80113468, 8) {
        frame.open();
        self = a0;
        if (self->direction() == 0) {
            BLOCK(0x80113488, 5);
            if (self->z() >= high_limit) {
                BLOCK(0x8011349C, 1);
                self->z() = high_limit;
            }
            JOIN(0x801134A0, 3);
            past_line = self->z() >= high_turn_line;
        } else {
            BLOCK(0x801134AC, 5);
            // Comparing with the limit plus one makes 4750 itself take the clamp, which leaves it
            // unchanged.
            if (self->z() < low_limit + 1) {
                BLOCK(0x801134C0, 1);
                self->z() = low_limit;
            }
            JOIN(0x801134C4, 3);
            past_line = self->z() < low_turn_line;
        }
        JOIN(0x801134D0, 3);
        if (past_line == 0) {
            BLOCK(0x801134DC, 2);
            // Only the low half of the count matters. With no time left the code falls into the
            // braking below, even far from the turn lines.
            if (u16(k) != 0) {
                BLOCK(0x801134E4, 9);
                if ((self->speed_magnitude() += acceleration) >= speed_limit) {
                    BLOCK(0x80113508, 2);
                    self->speed_magnitude() = speed_limit;
                }
                goto keep_going;
            }
        }
        BLOCK(0x80113510, 7);
        if ((self->speed_magnitude() -= braking) <= 0) {
            BLOCK(0x8011352C, 4);
            // In the air the mover may neither turn nor finish. The magnitude is held at 0, and
            // the same test is made on later calls until it has landed.
            if (self->y_speed() != 0) {
                BLOCK(0x8011353C, 2);
                self->speed_magnitude() = 0;
                goto keep_going;
            }
            BLOCK(0x80113544, 5);
            set_flags_0B(self);
            if (u16(k) == 0) {
                BLOCK(0x8011359C, 2);
                answer = 1;
                goto finish;
            }
            BLOCK(0x80113558, 3);
            // Time is left, so the mover turns. The new direction has its line on the other side:
            // one that stopped at 5500 going up now brakes only below 5051, so it can accelerate
            // at once.
            self->speed_magnitude() = start_speed;
            self->direction() = 1 - self->direction();
            RUN(0x80113564, 0x80113584, switch_entry(self, run_entry, 4));
            BLOCK(0x80113594, 2);
            goto keep_going;
        }
        BLOCK(0x801135A4, 4);
        if (self->y_speed() != 0) goto keep_going;
        BLOCK(0x801135B4, 4);
        set_flags_0B(self);
        BLOCK(0x801135C4, 5);
        // Passes when the low two bits of the scratch word are 0, one value in four, so not every
        // braking call makes the resident call.
        if ((scratch_1F80017C & 3) == 0) {
            BLOCK(0x801135D8, 15);
            position->x() = u16(self->x());
            {
                const u16 y = self->y();
                position->y() = y + difference_86_84(self);
            }
            position->z() = u16(self->z());
            CALL(resident_8003116C(resident_8003116C_a0, position->address, resident_8003116C_a2), 0x80113614, 2);
            // The answer may be 0, in which case there is no record to mark.
            if (result_record != 0) {
                BLOCK(0x8011361C, 5);
                result_record->byte_28() |= bit_0x80;
            }
        }
        RUN(0x80113630, 0x80113650, switch_entry(self, brake_entry, 8));
        BLOCK(0x80113660, 1);
    keep_going:
        JOIN(0x80113664, 1);
        // The answer shares v0 with past_line and the result record, so it has to be written last,
        // after the calls.
        answer = 0;
    finish:
        JOIN(0x80113668, 4);
        return frame.ret();
    }
}

/// The direction of a run, by the z half: 0 below the low turn line, 1 from the high one on, else by resident_rand.
Answer choose_direction() {
    constexpr Ref<Mover> self{s1};
    constexpr Int z{v1};

    SECTION(0x80113700) {
        BLOCK(0x80113700, 5);
        // Outside the middle band the run heads back towards it: 5000 gives 0 and 5400 gives 1.
        // From 5051 to 5399 the low random bit decides.
        if ((z = self->z()) < low_turn_line) {
            BLOCK(0x80113730, 2);
            v0 = 0;
        } else {
            BLOCK(0x80113714, 2);
            if (z >= high_turn_line) {
                BLOCK(0x80113738, 1);
                v0 = 1;
            } else {
                BLOCK(0x8011371C, 3);
                CALL(resident_rand(), 0x80113728, 2);
                v0 &= 1;
            }
        }
        BLOCK(0x8011373C, 8);
        self->direction() = v0;
        self->speed_magnitude() = start_speed;
        self->speed() = self->direction() == 0 ? start_speed : -start_speed;
        return leave_to_callee(resident_8004130C(self, 0), 0x8011375C);
    }
}

Answer start_run() {
    constexpr Ref<Mover> self{s1};
    constexpr Int r1{s0};

    SECTION(0x80113700) {
        RUN(0x80113700, 0x8011373C, choose_direction());
        RUN(0x8011375C, 0x8011377C, switch_entry(self, run_entry, 4));
        BLOCK(0x8011378C, 2);
        CALL(resident_rand(), 0x80113794, 2);
        // Saved in s0 because the next random call puts its own answer in v0.
        r1 = v0;
        CALL(resident_rand(), 0x8011379C, 9);
        // The length is 30 to 75 calls. An odd first draw and low bits of 5 in the second give 30
        // + 5 + 30 = 65.
        self->run_countdown() = 30 * (r1 & 1) + (v0 & 15) + 30;
        CALL(resident_rand(), 0x801137C0, 4);
        // Three of the eight values mean no hop. Otherwise it comes after a quarter of the run, 65
        // / 4 = 16 calls; the shortest run still gives 7, so the count never starts at 0 by
        // rounding.
        if ((v0 & 7) < 3) {
            BLOCK(0x801137D0, 2);
            self->hop_countdown() = 0;
        } else {
            BLOCK(0x801137D8, 6);
            self->hop_countdown() = self->run_countdown() / 4;
        }
        JOIN(0x801137F0, 5);
        self->y_speed() = 0;
        ++self->phase_step();
        return done();
    }
}

/// One frame of a run. Answers nothing; the mover may stop, finish or go on.
Answer run_on() {
    constexpr Ref<Mover> self{s1};
    constexpr Int b{v1}, count{v0};

    SECTION(0x80113808) {
        BLOCK(0x80113808, 4);
        if ((count = self->run_countdown()) != 0) self->run_countdown() = count - 1;
        BLOCK(0x8011381C, 5);
        if ((count = self->hop_countdown()) != 0) {
            BLOCK(0x80113830, 2);
            // The hop starts on the call that brings the count to 0. A count already at 0 is
            // skipped above, so a run has at most one hop.
            if ((self->hop_countdown() = count - 1) == 0) {
                BLOCK(0x80113838, 4);
                self->y_speed() = hop_impulse;
                self->y_acceleration() = y_acceleration_value;
                RUN(0x80113848, 0x80113864, switch_entry_mode_1(self, hop_entry, 4));
                BLOCK(0x80113874, 3);
                clear_flags_0B(self);
            }
        }
        JOIN(0x80113880, 3);
        CALL(resident_8004766C(self), 0x8011388C, 8);
        // The speed is scaled by 256 into the finer units of fine_y: the impulse of -16512 adds
        // -4227072 in its first call. It moves the mover before the acceleration changes the
        // speed.
        self->fine_y() += self->y_speed() << 8;
        CALL(resident_80041A1C(self, 1), 0x801138AC, 8);
        CALL(resident_80041938(self, 0, difference_86_84(self)), 0x801138CC, 4);
        if (self->y_speed() != 0) {
            BLOCK(0x801138DC, 4);
            if (self->flag_29() != 0) {
                BLOCK(0x801138EC, 3);
                // Contact counts as a landing only while y is increasing, so a hop is not
                // cancelled on its way up.
                if (self->y_speed() > 0) {  // touch-down
                    BLOCK(0x801138F8, 4);
                    self->y_speed() = 0;
                    set_flags_0B(self);
                    RUN(0x80113908, 0x80113928, switch_entry(self, run_entry, 0));
                    BLOCK(0x80113938, 2);
                    goto obstacle_test;
                }
            }
            BLOCK(0x80113940, 10);
            // An exact 0 at the top of the hop becomes 1, because 0 would be read as standing on
            // the ground. The downward speed is capped at 14976.
            if (const s16 y_speed = self->y_speed() += self->y_acceleration(); y_speed == 0) {
                self->y_speed() = 1;
            } else if (y_speed >= y_speed_limit + 1) {
                self->y_speed() = y_speed_limit;
            }
        }
    obstacle_test:
        BLOCK(0x80113968, 6);
        b = self->obstacle_bits() & 3;
        if (b != 0) {
            BLOCK(0x80113980, 4);
            // Bit 1 must be set for a stop, and bit 0 must agree with the motion: 3 stops a
            // positive speed, 2 a negative or zero one. A contact on the other side lets the run
            // go on.
            if (self->speed() <= 0 ? b == 2 : b == 3) {
                BLOCK(0x80113A00, 5);
                self->speed() = 0;
                self->speed_magnitude() = 0;
                self->run_countdown() = 0;
                // In the air the phase stays as it is. With the count now 0, later calls of the
                // speed control keep the magnitude at 0 until the landing and then end the run.
                if (self->y_speed() != 0) return done();
                RUN(0x80113A14, 0x80113A34, switch_entry(self, stop_entry, 4));
                BLOCK(0x80113A44, 5);
                self->phase() = waiting;
                self->phase_step() = 1;  // the wait phase's step that counts down
                // Sixteen calls lower this count and the next one leaves the wait, a little sooner
                // than after an ordinary wait of 20.
                self->phase_countdown() = stopped_wait;
                return done();
            }
            BLOCK(0x80113990, 6);
        }
        JOIN(0x801139A8, 6);
        CALL(control_speed(self, self->run_countdown()), 0x801139C0, 4);
        if (v0 != 0) {
            BLOCK(0x801139D0, 2);
            self->phase() = choosing;
            return done();
        }
        BLOCK(0x801139D8, 8);
        // Has to follow the speed control, which may have changed both the magnitude and the
        // direction, and precede the resident call that comes after it.
        self->speed() = self->direction() == 0 ? s32(self->speed_magnitude()) : -self->speed_magnitude();
        CALL(resident_8004130C(self, 0), 0x801139F8, 2);
        return done();
    }
}

Answer move() {
    // start_run and run_on have no frame of their own: they work on the self in s1 set here, and
    // start_run also uses s0, so both registers must be saved.
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Mover> self{s1};
    constexpr Int step{v1};

    ROUTINE(0x801136A8, 10) {
        frame.open();
        self = a0;
        // While either gate is nonzero nothing advances, the run and hop countdowns included, and
        // the run resumes where it stopped.
        if (object_gate_byte != 0) goto finish;
        BLOCK(0x801136D0, 4);
        if (progress_800BF809 != 0) goto finish;
        BLOCK(0x801136E0, 4);
        if ((step = self->phase_step()) == starting) {
            RUN(0x80113700, 0x801137F0, start_run());
        } else {
            BLOCK(0x801136F0, 2);
            if (step == running) {
                RUN(0x80113808, 0x80113A44, run_on());
            } else {
                BLOCK(0x801136F8, 2);
            }
        }
    finish:
        BLOCK(0x80113A58, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace back_and_forth_mover

// run_on calls this body through control_speed, so the two addresses must stay equal.
BODY(stage_z, func_80113468, back_and_forth_mover::control_speed_body());
BODY(stage_z, func_801136A8, back_and_forth_mover::move());
