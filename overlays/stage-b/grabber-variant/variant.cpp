// The second variant of the grabber's kind: its own dispatcher, with other set-up values and jump tables, and its
// own watch state; the other state routines are the grabber's. Beside them, the reset test that the patrol asks.
#include "game/compare_tree.h"
#include "game/stage-b/routines.h"
#include "overlays/stage-b/grabber/grabber.h"

namespace stage_b::grabber {
namespace {

/// The main state byte +4, the mode, in its two running modes (3 is the final mode).
struct VariantMode {
    enum : u8 { first_running_mode = 1, second_running_mode = 2 };
};

constexpr Table<u32> mode_1_cases{0x8010A1D0}, mode_2_cases{0x8010A1E8};

constexpr Routine watch_state{0x801323A4};

/// The watch state's sub-states.
enum WatchStep : u8 { choosing, playing };

/// The state that the watch state writes when the target is found. Which state routine it selects is the mode-1
/// table's, in overlay data.
constexpr u8 target_found_state = 1;

constexpr Ref<Grabber> self{s0};
constexpr Int state{v1}, gate_value{v0};

/// Leaves `gate_value` for the caller.
void read_gate_and_clear_bytes() {
    gate_value = self->gate();
    clear_contact_bytes(self);
}

Answer set_up() {
    constexpr int slot_800ECFAC = 21;
    constexpr Address block_8014163C = 0x8014163C;

    SECTION(0x80131FC4) {
        BLOCK(0x80131FC4, 7);
        s1 = resource_ptr_table.address;
        CALL(resident_800519E0(self, value_16, resource_ptr_table[slot_800ECFAC], block_8014163C), 0x80131FE0, 2);
        if (v0) return done();
        BLOCK(0x80131FE8, 6);
        self->byte_0B() = 0;
        self->resource() = resource_ptr_table[slot_800ECFB0];
        // this variant's own word for it: starts a motion
        CALL(routine::start_sequence(self, SequenceIndex::sequence_1, 0), 0x80132000, 4);
        self->class_byte() = value_17;
        CALL(routine::place(self), 0x80132010, 13);
        self->half_64() = 135;
        self->reach_66() = 60;
        self->lower_bound() = 15;
        self->half_72() = 0;
        self->upper_bound() = 18;
        ++self->main_state();
        return done();
    }
}

Answer run_mode_1_state() {
    SECTION(0x80132088) {
        BLOCK(0x80132088, 2);
        CALL(resident_80076D68(self), 0x80132090, 13);
        self->answer_76D68() = v0;
        advance_sequence_phase(self);
        if (self->answer_76D68() == phase_reset) {
            BLOCK(0x801320C4, 1);
            self->motion_phase() = 0;
        }
        JOIN(0x801320C8, 5);
        state = self->state();
        if (state < active_case_count) {
            BLOCK(0x801320DC, 7);
            JUMP(mode_1_cases[state])
            CASE(0x801320F8, 2) CALL(watch_state(self), 0x80132100, 2);
            CASE(0x80132108, 2) CALL(routine::rise(self), 0x80132110, 2);
            CASE(0x80132118, 2) CALL(routine::patrol(self), 0x80132120, 2);
            CASE(0x80132128, 2) CALL(routine::descend(self), 0x80132130, 2);
            CASE(0x80132138, 2) CALL(routine::swoop(self), 0x80132140);
            END_JUMP
        }
        BLOCK(0x80132140, 4);
        read_gate_and_clear_bytes();
        return done();
    }
}

/// Passes when resident_800518FC is to be called, if `gate_value`.
Answer run_mode_1() {
    constexpr Int pause_counter{v0};

    SECTION(0x80132044) {
        BLOCK(0x80132044, 2);
        CALL(zone_group_test(self), 0x8013204C, 4);  // this variant's word for it: the class test
        pause_counter = self->pause_counter();
        if (pause_counter) {
            BLOCK(0x8013205C, 2);
            self->pause_counter() = pause_counter - 1;
        } else {
            IF (AT(0x80132064, 5, progress_800BF809), OR(0x80132078, 4, object_gate_byte)) return done(false);
            RUN(0x80132088, 0x80132140, run_mode_1_state());
            if (!gate_value) return done(false);
            IF (AT(0x80132150, 8, id_143_permitted[self->motion_number()]), AND(0x80132170, 6, record_38_at_1(self))) {
                BLOCK(0x80132188, 3);
                CALL(resident_80074590(CallCode::id_143, 0, 0), 0x80132194);
            }
        }
        BLOCK(0x80132194, 3);
        gate_value = self->gate();
        return done(true);
    }
}

/// Passes likewise.
Answer run_mode_2() {
    SECTION(0x801321A0) {
        BLOCK(0x801321A0, 2);
        CALL(resident_8007778C(self), 0x801321A8, 5);
        state = self->state();
        if (state < second_phase_case_count) {
            BLOCK(0x801321BC, 7);
            JUMP(mode_2_cases[state])
            CASE(0x801321D8, 5) {
                IF (!progress_800BF809, AND(0x801321EC, 4, !object_gate_byte)) {
                    BLOCK(0x801321FC, 2);
                    CALL(routine::fall(self), 0x80132204, 2);
                }
            }
            CASE(0x8013220C, 2) CALL(routine::hold_state(self), 0x80132214, 2);
            CASE(0x8013221C, 4) {
                CALL(resident_80080750(self, 0, 0), 0x8013222C, 2);
                if (v0) {
                    BLOCK(0x80132234, 2);
                    self->main_state() = Life::final;
                    return done(false);
                }
                BLOCK(0x8013223C, 4);
                self->state() = SecondPhase::entry_2;
                ENTRY(0x80132244, 2);
                CALL(routine::launch(self), 0x8013224C);
            }
            ALSO(0x80132244);
            ALSO(0x8013224C);
            END_JUMP
        }
        BLOCK(0x8013224C, 3);
        read_gate_and_clear_bytes();
        return done(true);
    }
}

Answer behave_as_variant() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int main_state{s1}, flags_1B{v1};

    ROUTINE(0x80131F6C, 9) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x80131F90, 0x80131FBC, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) RUN(0x80131FC4, 0x80132010, set_up());
        WHEN(VariantMode::first_running_mode, VariantMode::second_running_mode) {
            if (main_state == VariantMode::first_running_mode) {
                RUN(0x80132044, 0x80132194, run_mode_1());
            } else {
                RUN(0x801321A0, 0x8013224C, run_mode_2());
            }
            if (!passed()) goto finish;
            JOIN(0x80132258, 2);
            if (gate_value) {
                BLOCK(0x80132260, 2);
                CALL(resident_800518FC(self), 0x80132268, 2);
            }
        }
        WHEN(Life::final) {
            BLOCK(0x80132270, 5);
            flags_1B = self->flags_1B();
            if (flags_1B & hold_flag) {  // that frame only clears it
                BLOCK(0x80132284, 2);
                self->flags_1B() = flags_1B & ~hold_flag;
            } else {
                BLOCK(0x8013228C, 2);
                CALL(resident_8007A624(self), 0x80132294);
            }
        }
    finish:
        BLOCK(0x80132294, 5);
        return frame.ret();
    }
}

/// Plays the chosen motion out; its one-shot call is made only while the scratchpad byte
/// 0x1F800207 lies within +0x74 and +0x76.
Answer play_motion() {
    constexpr Int value{v1};

    SECTION(0x80132410) {
        IF (AT(0x80132410, 4, self->gate()), AND(0x80132420, 4, self->one_shot_due()),
            AND(0x80132430, 6, record_38_at_1(self))) {
            BLOCK(0x80132448, 6);
            self->one_shot_due() = 0;
            value = class_value;
            IF (value >= self->lower_bound(), AND(0x80132460, 5, value <= self->upper_bound())) {
                BLOCK(0x80132474, 3);
                CALL(resident_80074590(CallCode::id_144, 0, 0), 0x80132480);
            }
        }
        BLOCK(0x80132480, 7);
        if (--self->motion_countdown() == 0) {
            BLOCK(0x8013249C, 1);
            self->sub_state() = WatchStep::choosing;
        }
        return done();
    }
}

Answer watch_state_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Var<s16> found{v0};
    constexpr Int watch_step{v1};

    ROUTINE(0x801323A4, 6) {
        frame.open();
        self = a0;
        CALL(routine::reference_point_test(self, true), 0x801323BC, 3);  // this variant's word for it: the target test
        if (found) {
            BLOCK(0x801323C8, 3);
            CALL(routine::start_sequence(self, SequenceIndex::sequence_0, 0), 0x801323D4, 3);
            enter(self, target_found_state);
        } else {
            BLOCK(0x801323E0, 4);
            watch_step = self->sub_state();
            PASS(0x801323F0, 2, watch_step != WatchStep::choosing);
            PASS(0x801323F8, 2, watch_step > WatchStep::playing);
            SELECT(watch_step)
            WHEN(WatchStep::choosing) {
                BLOCK(0x80132400, 2);
                // this variant's word for it: picks the next motion
                CALL(routine::choose_next_action(self), 0x80132408, 2);
            }
            WHEN(WatchStep::playing) RUN(0x80132410, 0x8013249C, play_motion());
        }
        JOIN(0x801324A0, 4);
        return frame.ret();
    }
}

/// The reset test of the patrol: 1 when the scratchpad byte 0x1F800207 lies outside 15 to 20, or when ref_position's y
/// is not below -10000 and byte +1 is 0.
Answer reset_test() {
    constexpr int lowest_value = 15, highest_value = 20, y_bound = -10000;
    constexpr Ref<Grabber> grabber{a0};
    constexpr Int base{v0}, result{v0};

    ROUTINE(0x8012F734, 7) {
        base = scratchpad;
        if (!is_between(class_value, lowest_value, highest_value)) {
            BLOCK(0x8012F750, 2);
            return ret(true);
        }
        BLOCK(0x8012F758, 5);
        IF (at<s16>(base + (ref_position->y().address - scratchpad)) < y_bound, OR(0x8012F76C, 4, grabber->gate())) {
            BLOCK(0x8012F77C, 1);
            result = false;
        } else {
            result = true;
        }
        JOIN(0x8012F780, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_b::grabber

BODY(stage_b, func_8012F734, grabber::reset_test());
BODY(stage_b, func_80131F6C, grabber::behave_as_variant());
BODY(stage_b, func_801323A4, grabber::watch_state_body());
