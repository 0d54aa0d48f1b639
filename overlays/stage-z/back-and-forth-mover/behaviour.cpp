// The mover's main states: set-up, its phases, the hold (set from outside) and its hand-over, and its end.
#include "game/compare_tree.h"
#include "game/scratchpad.h"
#include "overlays/stage-z/back-and-forth-mover/mover.h"

namespace back_and_forth_mover {
namespace {

// Drives the mover through its main states and, while it runs, through a table of phases. The
// running state dispatches on the phase byte, then makes the resident calls common to all phases
// and clears the contact fields. Choosing draws at random between waiting and moving, and a
// finished wait goes back to choosing; the final sequence instead ends in the state that calls
// resident_8007A624. The phases and the held state share one step byte, so whatever changes the
// phase must also leave a step that suits the new one.
enum WaitStep { starting_wait, counting };
enum FinalStep { calling_8006FB0C, starting_descriptor, awaiting_255 };

constexpr Table<u32> phase_table{0x8010982C};
constexpr Address final_descriptor = 0x8013C5E0;
constexpr int wait_entry = 36, wait_frames = 20, hand_over_entry = 25, hold_entry = 35;
constexpr int ref_z_bound = 9500, hand_over_move = 100, result_record_half_56 = 1024;

// These are called by address; move is the routine in movement.cpp, and its address must agree
// with the BODY line there.
constexpr Routine set_up{0x80113348}, entry_switch{0x80114178}, move{0x801136A8}, play_first_sequence{0x80113A6C};

constexpr Ref<Mover> self{s0};
constexpr Int one{s2};

// Does nothing while either gate byte is nonzero, so the mover stays in this phase and draws again
// on a later call.
Answer choose() {
    SECTION(0x80113DE4) {
        BLOCK(0x80113DE4, 5);
        if (object_gate_byte != 0) return done();
        BLOCK(0x80113DF8, 4);
        if (progress_800BF809 != 0) return done();
        BLOCK(0x80113E08, 2);
        CALL(resident_rand(), 0x80113E10, 8);
        // Of the sixteen values of the low four bits, 0, 1 and 2 choose a wait and the other
        // thirteen a run. The step is cleared next because both phases begin at step 0.
        self->phase() = (v0 & 0xF) < 3 ? waiting : moving;
        self->phase_step() = 0;
        return done();
    }
}

Answer wait() {
    constexpr Int step{v1};

    SECTION(0x80113E30) {
        BLOCK(0x80113E30, 5);
        if (object_gate_byte != 0) return done();
        BLOCK(0x80113E44, 4);
        if (progress_800BF809 != 0) return done();
        BLOCK(0x80113E54, 4);
        // A run stopped by an obstacle enters this phase at the counting step with its own
        // countdown, and so skips this start.
        if ((step = self->phase_step()) == starting_wait) {
            BLOCK(0x80113E74, 5);
            CALL(entry_switch(self, wait_entry, 4, 0), 0x80113E88, 6);
            self->phase_countdown() = wait_frames;
            ++self->phase_step();
            return done();
        }
        BLOCK(0x80113E64, 2);
        if (step != counting) return done();
        BLOCK(0x80113E6C, 2);
        BLOCK(0x80113EA0, 4);
        // The countdown is tested before it is lowered: from 20, twenty calls bring it to 0 and
        // the next one leaves the phase. Calls held back by the gates do not count.
        if ((v0 = self->phase_countdown()) != 0) {
            self->phase_countdown() = v0 - 1;
            return done();
        }
        BLOCK(0x80113EB0, 2);
        // The step stays at counting here, which does no harm because choosing ignores it and
        // writes 0 itself.
        self->phase() = choosing;
        return done();
    }
}

// Three steps, at most one of them per call; each moves on only when its own condition holds, so
// the sequence can stay at a step for many calls.
Answer run_final_sequence() {
    constexpr Int step{v1};
    constexpr Ref<Actor> result_record{v0};  // a record address, or 0

    SECTION(0x80113ED8) {
        BLOCK(0x80113ED8, 4);
        step = self->phase_step();
        // The three PASS lines account for the comparisons on the way to a step, each with the
        // condition under which it is reached; the SELECT makes the actual choice.
        PASS(0x80113EE8, 3, step != calling_8006FB0C);
        PASS(0x80113EF4, 3, step != calling_8006FB0C && step != starting_descriptor);
        PASS(0x80113F00, 3, step > awaiting_255);
        SELECT(step)
        WHEN(calling_8006FB0C) {
            BLOCK(0x80113F0C, 5);
            CALL(resident_8006FB0C(self, progress_800BF80B), 0x80113F20, 10);
            // An answer of 0 leaves the step unchanged, so the call is repeated next time. The
            // record must be tested before its fields are written.
            if (result_record != 0) {
                progress_800BF844 = result_record;
                result_record->byte_5E() = 0;
                result_record->half_56() = result_record_half_56;
                ++self->phase_step();
            }
        }
        WHEN(starting_descriptor) {
            BLOCK(0x80113F48, 4);
            // The descriptor is held back until progress_800BF80A is 0. Setting the progress field
            // just after the start keeps the next step from reading an older value.
            if (progress_800BF80A == 0) {
                BLOCK(0x80113F58, 3);
                CALL(resident_80040D68(self, final_descriptor), 0x80113F64, 6);
                self->sequence_progress() = sequence_status_2;
                ++self->phase_step();
            }
        }
        WHEN(awaiting_255) {
            BLOCK(0x80113F7C, 4);
            if (self->sequence_progress() == descriptor_completed) {
                BLOCK(0x80113F8C, 1);
                self->main_state() = main_state_end;
            }
        }
        return done();
    }
}

Answer run() {
    constexpr Int phase{v1};

    SECTION(0x80113DAC) {
        BLOCK(0x80113DAC, 2);
        CALL(resident_8007778C(self), 0x80113DB4, 5);
        // A phase outside the table skips the dispatch, but the common calls below are still made.
        if ((phase = self->phase()) < phase_count) {
            BLOCK(0x80113DC8, 7);
            JUMP(phase_table[phase])
            WHEN(0x80113DE4) RUN(0x80113DE4, 0x80113E10, choose());
            WHEN(0x80113E30) RUN(0x80113E30, 0x80113EB0, wait());
            CASE(0x80113EB8, 2) {
                CALL(move(self), 0x80113EC0, 2);
            }
            CASE(0x80113EC8, 2) {
                CALL(play_first_sequence(self), 0x80113ED0, 2);
            }
            WHEN(0x80113ED8) RUN(0x80113ED8, 0x80113F8C, run_final_sequence());
            END_JUMP
        }
        BLOCK(0x80113F90, 2);
        CALL(resident_80041098(self), 0x80113F98, 2);
        CALL(resident_8004190C(self), 0x80113FA0, 4);
        if (self->byte_01()) {
            BLOCK(0x80113FB0, 2);
            CALL(resident_800518FC(self), 0x80113FB8);
        }
        BLOCK(0x80113FB8, 4);
        // Cleared last, after the phase has had its chance to read them, so that a contact found
        // in one call is not taken for a new one in the next. This also happens when the gates
        // stopped the phase.
        self->byte_2B() = 0;
        self->obstacle_bits() = 0;
        self->flag_29() = 0;
        return done();
    }
}

/// Main state 2, set from outside these routines. In the move and first-sequence phases it is handed over to its
/// first sequence at once.
Answer held() {
    constexpr Int reference_z{v1};

    SECTION(0x80113FC8) {
        BLOCK(0x80113FC8, 5);
        // Copies the main actor's byte and tests the copy in one go; resident_80077E7C is called
        // only when it is nonzero.
        if ((self->byte_01() = main_actor->byte_01()) != 0) {
            BLOCK(0x80113FDC, 3);
            CALL(resident_80077E7C(self), 0x80113FE8);
        }
        BLOCK(0x80113FE8, 5);
        // The subtraction is cut to a byte, so a phase one below moving becomes 255 and fails. One
        // comparison thus accepts moving and the value after it.
        if (u8(self->phase() - moving) < 2) {
            BLOCK(0x80113FFC, 8);
            self->kind_active_byte() = 1;
            clear_flags_0B(self);
            CALL(resident_80042354(1, 3), 0x8011401C, 5);
            // The mover is placed 100 from the reference, on the side away from the bound, and the
            // main actor is shifted 100 the other way from its own z. A reference of 9000 puts the
            // mover at 9100 with direction 1; one of 9500 puts it at 9400 with direction 0.
            if ((reference_z = ref_position->z()) < ref_z_bound) {
                BLOCK(0x80114030, 6);
                self->z() = reference_z + hand_over_move;
                self->direction() = 1;
                main_actor->z() = u16(main_actor->z()) - hand_over_move;
            } else {
                BLOCK(0x80114048, 7);
                self->z() = reference_z - hand_over_move;
                self->direction() = 0;
                main_actor->z() = u16(main_actor->z()) + hand_over_move;
            }
            JOIN(0x80114064, 10);
            self->half_84() = 128;
            self->half_86() = 224;
            self->y_speed() = 0;
            self->y_acceleration() = y_acceleration_value;
            // The call returns to the head of the entry switch.
            return leave_to_callee(resident_8004130C(self, 0), 0x8011408C);
            RUN(0x8011408C, 0x801140A8, switch_entry_mode_1(self, hand_over_entry, 0));
            BLOCK(0x801140B8, 5);
            self->main_state() = main_state_run;
            self->phase() = first_sequence;
            self->phase_step() = 0;
        } else {
            BLOCK(0x801140CC, 4);
            // Runs only while the step is 0, and the increment at its end keeps the speeds and the
            // entry from being set again on later calls.
            if (self->phase_step() == 0) {
                BLOCK(0x801140DC, 8);
                self->half_86() = 96;
                clear_flags_0B(self);
                self->half_84() = 0;
                self->speed() = 0;
                self->y_speed() = 0;
                RUN(0x801140FC, 0x8011411C, switch_entry(self, hold_entry, 0));
                BLOCK(0x8011412C, 4);
                ++self->phase_step();
            }
        }
        JOIN(0x8011413C, 2);
        CALL(resident_8004190C(self), 0x80114144, 2);
        CALL(resident_800518FC(self), 0x8011414C, 3);
        self->obstacle_bits() = 0;
        self->flag_29() = 0;
        return done();
    }
}

Answer behave() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int main_state{v1};

    ROUTINE(0x80113D24, 11) {
        frame.open();
        self = a0;
        one = 1;
        main_state = self->main_state();
        RUN(0x80113D50, 0x80113D78, section::pass_short_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(main_state_set_up) {
            BLOCK(0x80113D80, 2);
            CALL(set_up(self), 0x80113D88, 2);
            // An answer of 0 keeps the mover in this state, so the set-up is tried again on the
            // next call.
            if (v0 != 0) {
                BLOCK(0x80113D90, 7);
                self->reference_sum() = 0;
                self->phase() = one;
                self->phase_step() = 0;
                ++self->main_state();
            }
        }
        WHEN(main_state_run) RUN(0x80113DAC, 0x80113FB8, run());
        WHEN(main_state_held) RUN(0x80113FC8, 0x8011414C, held());
        WHEN(main_state_end) {
            BLOCK(0x80114158, 2);
            CALL(resident_8007A624(self), 0x80114160);
        }
        BLOCK(0x80114160, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace back_and_forth_mover

// Ties the routine at 0x80113D24 to behave, the entry point that reaches the other functions here.
BODY(stage_z, func_80113D24, back_and_forth_mover::behave());
