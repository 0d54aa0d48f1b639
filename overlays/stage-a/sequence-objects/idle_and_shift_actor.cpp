// The idle and shift actor: it idles with randomly timed calls on one table; when a progress byte reaches 10 it shifts
// its y by up to 64 below its rest value, and when it reaches 15 brings it back. A variant can, once, set a progress
// byte and call a resident service.
#include "game/compare_tree.h"
#include "game/stage_objects.h"
#include "overlays/stage-a/sequence-objects/sequence_object.h"

namespace {

using namespace stage_a_sequence_objects;

// Drives an actor through three nested selectors: the lifecycle byte picks set-up, running or
// hand-over, the mode byte picks what a running actor does, and the phase byte places it within
// mode 0 or 2. A progress value of 10 takes mode 0 to mode 2, a value of 15 ends the shift there,
// and the last phase returns to mode 0. idle_phases() and shift_down() answer true when the phase
// should rise, and the main routine does that in one place for both. The resident calls that open
// and close a running call are made in every mode.
struct IdleAndShiftActor : Actor {
    FIELD(u8, mode_byte_05, 0x05)
    FIELD(u8, phase_byte_06, 0x06)  // within modes 0 and 2
    FIELD(u8, flag_5E, 0x5E)
    FIELD(s16, result_80076D68, 0x60)
    FIELD(s16, rest_height, 0x62)
};

// Mode 1 has no phases and leaves the phase byte as it finds it.
enum Mode { idle_mode, one_shot_mode, shift_mode };
enum IdlePhase { idle_phase_0, idle_phase_1 };
enum ShiftPhase { shift_phase_0, shift_phase_1, shift_phase_2, shift_phase_3 };
enum TableArgument { argument_0, argument_1, argument_2 };  // a2 with the table at 0x80149D08

constexpr int value_15 = 15, set_up_word = 36, resource_word = 37;
constexpr int shift_starts = 10, shift_returns = 15;  // values of progress_800BFA4E
// 64 is not a multiple of 6, so a full shift passes its end by 2 on the eleventh run in either
// direction, and y is then set to the exact end.
constexpr int shift_limit = 64, shift_step = 6;
// Both are applied with &, so each has to be one less than a power of two for the waits to cover
// every value from 0 up to the mask.
constexpr int short_wait_mask = 15, long_wait_mask = 255;
constexpr int one_shot_value = 129, one_shot_argument = 64;
constexpr Address set_up_table = 0x8014184C, table_80149D08 = 0x80149D08;

constexpr Ref<IdleAndShiftActor> self{s0};
// r is a0, which carries the result of resident_80076D68 from the main routine into idle_phases().
// A call made in between could overwrite it.
constexpr Int random_value{v0}, phase{v1}, r{a0};

Answer set_up() {
    constexpr Int unfinished{v0}, flag_bits{v0};

    SECTION(0x8012B470) {
        BLOCK(0x8012B470, 7);
        CALL(resident_800519E0(self, value_15, resource_ptr_table[set_up_word], set_up_table), 0x8012B48C, 2);
        // Leaves before the lifecycle byte is raised, so the whole set-up is attempted again on
        // the next call.
        if (unfinished) return done();
        BLOCK(0x8012B494, 8);
        self->resource() = resource_ptr_table[resource_word];
        self->byte_0B() = 0;
        ++self->lifecycle_byte();
        // With progress_800BF9F3 at 0x24, variant 0 tests 0x24 & 4 and gets 4, while any other
        // variant tests 2 & 4 and gets 0.
        if (self->variant() != 0) {
            BLOCK(0x8012B4B4, 4);
            flag_bits = progress_800BF9F3 >> 4;
        } else {
            BLOCK(0x8012B4C4, 5);
            flag_bits = progress_800BF9F3;
        }
        JOIN(0x8012B4D8, 5);
        // Holds 0 or 4, not 0 or 1, so it should be tested for nonzero and not compared with 1.
        self->flag_5E() = flag_bits & 4;
        if (self->flag_5E()) {
            BLOCK(0x8012B4EC, 4);
            a1 = 138, a2 = 96, a3 = 80;
        } else {
            BLOCK(0x8012B4FC, 3);
            a1 = 64, a2 = 128, a3 = 138;
        }
        JOIN(0x8012B508, 2);
        CALL(resident_80077E20(self, a1, a2, a3), 0x8012B510, 10);
        self->heading() = half_turn;
        self->half_BC() = 2048;
        self->half_BA() = 2048;
        self->half_B8() = 2048;
        CALL(resident_80077C40(self, table_80149D08, argument_1), 0x8012B538, 7);
        clear_halfwords_54_and_58(self);
        self->timer() = self->variant() << 4;
        CALL(resident_800518FC(self), 0x8012B554, 4);
        // Nothing else here selects mode 1, so an actor passes through it at most once after its
        // set-up. When the test fails, the mode byte keeps the value it had.
        IF (self->variant() == 0, AND(0x8012B564, 4, progress_800BF8F4 != progress_255)) {
            BLOCK(0x8012B574, 1);
            self->mode_byte_05() = one_shot_mode;
        }
        JOIN(0x8012B578, 3);
        // Both the limit of the shift and the end of the return are computed from this value, so y
        // must still be unshifted here.
        self->rest_height() = self->y();
        return done();
    }
}

/// Mode 0: counts its timer down, and on expiry, when the random bit allows, calls resident_80077CFC with a2 = 2 and
/// takes a timer of 1 to 4.
/// Answers whether the phase moves on.
Answer idle_phases() {
    SECTION(0x8012B5D4) {
        BLOCK(0x8012B5D4, 4);
        // Comes ahead of the phase, so the shift can begin from either idle phase, whatever is
        // left on the timer.
        if (progress_800BFA4E == shift_starts) {
            BLOCK(0x8012B5E4, 3);
            self->mode_byte_05() = shift_mode;
            self->phase_byte_06() = shift_phase_0;
            CALL(resident_rand(), 0x8012B5F0, 3);
            self->timer() = random_value & short_wait_mask;
            // False leaves the phase at the 0 just written. True would move it to 1 and pass over
            // the short wait.
            return done(false);
        }
        BLOCK(0x8012B5FC, 4);
        phase = self->phase_byte_06();
        PASS(0x8012B60C, 2, phase != idle_phase_0);
        PASS(0x8012B614, 2, phase > idle_phase_1);
        SELECT(phase)
        WHEN(idle_phase_0) {
            BLOCK(0x8012B61C, 7);
            if (--self->timer() > 0) return done(false);
            BLOCK(0x8012B638, 2);
            CALL(resident_rand(), 0x8012B640, 3);
            if (random_value & 1) {
                BLOCK(0x8012B64C, 5);
                CALL(resident_80077CFC(self, table_80149D08, argument_2, 2), 0x8012B660, 2);
                CALL(resident_rand(), 0x8012B668, 5);
                // A draw of 13 gives 13 >> 3 = 1, so a timer of 2. The addition keeps 0 from being
                // drawn.
                self->timer() = (random_value >> 3 & 3) + 1;
                return done(true);
            }
            BLOCK(0x8012B67C, 2);
            CALL(resident_rand(), 0x8012B684, 3);
            // The phase is unchanged on this path, so the next expiry draws the odd or even bit
            // again.
            self->timer() = random_value & long_wait_mask;
        }
        WHEN(idle_phase_1) {
            // Only runs whose result was 1 take from the timer. A timer of 3 therefore needs three
            // such results, however many runs lie between them.
            IF (AT(0x8012B690, 3, s16(r) == 1), AND(0x8012B69C, 7, --self->timer() <= 0)) {
                BLOCK(0x8012B6B8, 5);
                CALL(resident_80077CFC(self, table_80149D08, argument_1, 2), 0x8012B6CC, 2);
                CALL(resident_rand(), 0x8012B6D4, 4);
                self->timer() = random_value & long_wait_mask;
                self->phase_byte_06() = idle_phase_0;
            }
        }
        return done(false);
    }
}

/// Mode 2, phase 1: y - 6 a run, floored at the rest height - 64. Answers whether the progress byte has reached 15. The
/// floor stays in a register.
Answer shift_down() {
    constexpr Int floor_y{v1};

    SECTION(0x8012B790) {
        BLOCK(0x8012B790, 11);
        {
            const s16 y = self->y() -= shift_step;
            floor_y = self->rest_height() - shift_limit;
            // Above the limit y is left alone. At or past it the limit is stored, so while the
            // phase waits for 15, y returns to the same value on every run.
            if (s32(floor_y) < y) goto not_floored;
        }
        BLOCK(0x8012B7BC, 1);
        self->y() = floor_y;
    not_floored:
        JOIN(0x8012B7C0, 5);
        // Independent of the limit, so the shift may stop short of 64 if the progress byte changes
        // early. The way back then takes fewer runs.
        if (progress_800BFA4E != shift_returns) return done(false);
        BLOCK(0x8012B7D4, 2);
        CALL(resident_rand(), 0x8012B7DC, 2);
        self->timer() = random_value & short_wait_mask;
        return done(true);
    }
}

Answer idle_and_shift_actor() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int lifecycle{s1}, mode{s2}, rest{v1}, arrived{v0};

    ROUTINE(0x8012B414, 10) {
        frame.open();
        self = a0;
        lifecycle = self->lifecycle_byte();
        RUN(0x8012B43C, 0x8012B468, section::pass_tree_of_four(lifecycle));
        if (lifecycle == Life::set_up) {
            RUN(0x8012B470, 0x8012B578, set_up());
        } else if (lifecycle == Life::hand_over) {
            BLOCK(0x8012B87C, 2);
            CALL(resident_8007A624(self), 0x8012B884);
        }
        // The register keeps the value from entry although set_up() raises the byte, so the
        // running part starts one call after the set-up succeeds.
        if (lifecycle != Life::running) goto finish;

        BLOCK(0x8012B584, 3);
        self->byte_01() = true;
        CALL(resident_80077E7C(self), 0x8012B590, 2);
        CALL(resident_80076D68(self), 0x8012B598, 4);
        self->result_80076D68() = r = v0;
        mode = self->mode_byte_05();
        RUN(0x8012B5A8, 0x8012B5CC, section::pass_wide_tree_of_three(mode));
        SELECT(mode)
        WHEN(idle_mode) {
            RUN(0x8012B5D4, 0x8012B6D4, idle_phases());
            if (passed()) goto next_step;
        }
        WHEN(one_shot_mode) {
            // Mode 1 does nothing of its own while object_gate_byte is nonzero. Once it is zero,
            // the byte is set, the service called and the mode left in the same run.
            IF (AT(0x8012B6E4, 5, !object_gate_byte)) {
                BLOCK(0x8012B6F8, 4);
                progress_800BFA47 = one_shot_value;
                CALL(resident_80040C00(one_shot_argument), 0x8012B708, 2);
                self->mode_byte_05() = idle_mode;
            }
        }
        WHEN(shift_mode) {
            BLOCK(0x8012B710, 2);
            CALL(resident_80076D68(self), 0x8012B718, 4);  // once more; its result is not used
            phase = self->phase_byte_06();
            RUN(0x8012B728, 0x8012B750, section::pass_short_tree_of_four(phase));
            SELECT(phase)
            WHEN(shift_phase_0) {
                IF (AT(0x8012B758, 7, --self->timer() <= 0)) {
                    BLOCK(0x8012B774, 5);
                    CALL(resident_80077CFC(self, table_80149D08, argument_0, 4), 0x8012B788, 2);
                    // Jumps to the increment in the next case, turning phase 0 into 1. The shift
                    // itself starts on the following call.
                    goto next_step;
                }
            }
            WHEN(shift_phase_1) {
                RUN(0x8012B790, 0x8012B7DC, shift_down());
                if (passed()) {
                next_step:
                    JOIN(0x8012B7E4, 4);
                    ++self->phase_byte_06();
                }
            }
            WHEN(shift_phase_2) {
                IF (AT(0x8012B7F4, 7, --self->timer() <= 0)) {
                    BLOCK(0x8012B810, 5);
                    ++self->phase_byte_06();
                }
            }
            WHEN(shift_phase_3) {
                BLOCK(0x8012B824, 10);
                {
                    const s16 y = self->y() += shift_step;
                    // rest shares v1 with phase, so the phase can no longer be read from that
                    // register after this line.
                    rest = self->rest_height();
                    arrived = y >= s16(rest);
                }
                if (arrived) {
                    BLOCK(0x8012B84C, 8);
                    // Restores the exact starting height, so repeated shifts do not drift.
                    self->y() = rest;
                    self->mode_byte_05() = idle_mode;
                    self->phase_byte_06() = idle_phase_0;
                    CALL(resident_80077CFC(self, table_80149D08, argument_1, 8), 0x8012B86C);
                }
            }
        }
        BLOCK(0x8012B86C, 2);
        CALL(resident_800518FC(self), 0x8012B874, 2);
    finish:
        BLOCK(0x8012B884, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8012B414, idle_and_shift_actor());
