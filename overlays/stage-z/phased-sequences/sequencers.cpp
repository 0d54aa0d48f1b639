// Three parallel behaviour routines of one kind of object: phase 0 is handed to run_motion_sequence, phase 1 plays a
// one-shot sequence once the shared counter reads 4; the second and third variants also have a phase 2
// that plays two sequences each time the flag byte reads 3.
#include "game/stage-z/routines.h"
#include "overlays/stage-z/contest/contest.h"

namespace stage_z::phased_sequences {
namespace {

using namespace stage_z::contest;

// Called repeatedly on one object's record, each routine picks its work from bytes kept there: the
// life byte chooses between set-up, running and the closing step, and while running the phase and
// sub-state bytes say how far the object has got. Set-up enters phase 0 or phase 2. Phase 1 ends
// by moving the life byte on to the closing step, whereas phase 2 in the later two variants falls
// back to waiting and can repeat. The variants share one counter, which the second and third count
// up as their phase 1 ends, and each running call finishes by clearing the flag byte.
enum Phase : u8 { phase_0, phase_1, phase_2 };
/// Sub-states of phases 1 and 2.
enum SubState : u8 { waiting, sequence_running };
/// The second sub-state: in sub-state 1 of phase 2, which sequence is running.
enum RunningSequence : u8 { first_sequence, second_sequence };

// Both are compared for equality, not as thresholds. A shared counter that has gone from 4 to 5 no
// longer starts a phase 1 that is still waiting.
constexpr u8 trigger = 3, counter_awaited = 4;

// The record stays in s1, a register that called routines must preserve, so it survives the
// resident calls. Each routine opens its frame before loading self from a0, because the caller's
// s1 has to be saved first. run_phase_1 takes no record argument and relies on its caller having
// loaded self.
constexpr Ref<Actor> self{s1};

/// Phase 1 of the second and third variants: waits for the shared counter to read 4 and starts `sequence`; once it
/// has ended, counts the counter up and puts the object into state 3.
Answer run_phase_1(Address sequence) {
    // No frame is opened here, so the sub-state sits in v1, which a call may overwrite. It is
    // therefore tested in full before the first call and not read afterwards.
    constexpr Int sub_state{v1};

    // The addresses in this section are offsets from the start that the caller's RUN gives, which
    // lets two variants share the body. For the second variant, offset 0x94 lands on 0x80117648 +
    // 0x94 = 0x801176DC, the end address in its RUN.
    SECTION(0) {
        BLOCK(0x00, 4);
        sub_state = self->sub_state();
        PASS(0x10, 2, sub_state != sequence_running);
        // A sub-state other than 0 or 1 matches neither branch below, so such an object gets just
        // the closing resident_8004190C call and stays in phase 1.
        PASS(0x18, 2, sub_state != sequence_running && sub_state != waiting);
        if (sub_state == waiting) {
            BLOCK(0x20, 5);
            if (shared_counter == counter_awaited) {
                BLOCK(0x34, 3);
                CALL(resident_80040D68(self, sequence), 0x40, 6);
                // Written after the starting call, so this value replaces whatever status that
                // call may have left. The new sequence gets its first resident_80041098 call on
                // the object's next run, when the sub-state reads 1.
                self->sequence_status() = sequence_status_2;
                ++self->sub_state();
            }
        } else if (sub_state == sequence_running) {
            BLOCK(0x58, 2);
            CALL(resident_80041098(self), 0x60, 4);
            if (self->sequence_status() == SequenceStatus::finished) {
                BLOCK(0x70, 7);
                // If one variant starts at 4 and finishes first, the counter becomes 5: an object
                // still waiting for 4 is then held back, while one already running its sequence
                // finishes normally and makes it 6.
                ++shared_counter;
                self->lifecycle_byte() = Life::per_actor_step;
            }
        }
        JOIN(0x8C, 2);
        CALL(resident_8004190C(self), 0x94, 2);
        return done();
    }
}

/// The first variant: it runs nothing in phase 2, and clears progress_800BF9EB at set-up and when its phase 1 starts.
Answer first_sequencer() {
    // The numbers are the frame size, the offset of the first saved register, and the registers
    // saved. Three registers of 4 bytes from offset 16 end at 28, rounded up to 32 to keep the
    // stack aligned to 8. An s register that the routine overwrites must be in this list, or the
    // caller loses its value.
    constexpr Frame frame{32, 16, s1, ra, s0};
    // Several names share a register. The three on v0 read the answer of the call just made, so
    // they must be tested before anything else writes v0; loading sub_state destroys phase, which
    // is why the phase is not consulted again after that.
    constexpr Int life{s0}, phase{v1}, sub_state{v1}, refused{v0}, test_answer{v0}, first{v0};

    ROUTINE(0x801171BC, 9) {
        frame.open();
        self = a0;
        life = self->lifecycle_byte();
        // Running is tested ahead of the other states. A life value that is neither running,
        // set-up nor the closing step matches no case below and leaves through out with nothing
        // done.
        if (life == Life::running) goto running;
        RUN(0x801171E0, 0x8011720C, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) {
            BLOCK(0x80117214, 7);
            CALL(resident_800519E0(self, set_up_a1, resource_ptr_table[20], 0x8013B24C), 0x80117230, 2);
            // A nonzero answer abandons set-up before the life byte is counted up and before the
            // fields below are written, so this routine does not itself move the object out of
            // set-up.
            if (refused) goto out;
            BLOCK(0x80117238, 23);
            write_initial_fields(self, 0x100);
            JOIN(0x80117294, 2);
            JOIN(0x8011729C, 8);
            progress_800BF9EB = 0;
            CALL(resident_object_set_state_table(self, table_80140F7C, resident_800A3D18), 0x801172BC, 6);
            // The same number goes into byte_7B and into the second argument of resident_80041718:
            // 5 here, 1 in the second variant and 0 in the third. Change the two together.
            self->byte_7B() = 5;
            CALL(resident_80041718(self, 5, 0), 0x801172D4, 5);
            self->heading() = 0;
            // A nonzero progress byte 0x800BF929 starts it in phase 2.
            if (progress_800BF929 != 0) {
                BLOCK(0x801172E8, 2);
                first = phase_2;
            } else {
                BLOCK(0x801172F0, 1);
                first = phase_0;
            }
            JOIN(0x801172F4, 5);
            self->phase_05() = first;
            // Zero is the waiting sub-state, so whichever phase later reads this byte begins by
            // waiting for its start condition.
            self->sub_state() = 0;
            ++self->lifecycle_byte();
            goto out;
        }
        WHEN(Life::per_actor_step) {
            BLOCK(0x801173E8, 2);
            CALL(resident_8007A624(self), 0x801173F0);
        }
        goto out;

    running:
        BLOCK(0x80117308, 2);
        CALL(resident_8007778C(self), 0x80117310, 4);
        phase = self->phase_05();
        if (phase == phase_1) {
            BLOCK(0x80117340, 4);
            sub_state = self->sub_state();
            PASS(0x80117350, 2, sub_state != sequence_running);
            PASS(0x80117358, 2, sub_state != sequence_running && sub_state != waiting);
            if (sub_state == waiting) {
                BLOCK(0x80117360, 6);
                if (shared_counter == counter_awaited) {
                    BLOCK(0x80117378, 4);
                    progress_800BF9EB = 0;
                    // The counter is only tested here, not raised when the sequence ends, so this
                    // variant leaves it at 4 for the others that wait on it.
                    CALL(resident_80040D68(self, 0x8013D174), 0x80117388, 7);
                    self->second_sub_state_07() = 0;
                    self->sequence_status() = sequence_status_2;
                    ++self->sub_state();
                }
            } else if (sub_state == sequence_running) {
                BLOCK(0x801173A4, 2);
                CALL(resident_80041098(self), 0x801173AC, 4);
                if (self->sequence_status() == SequenceStatus::finished) {
                    BLOCK(0x801173BC, 1);
                    // The rest of this call still runs, including resident_8004190C and the
                    // clearing of the flag byte. The closing step, resident_8007A624, comes on a
                    // later call that finds this life value.
                    self->lifecycle_byte() = Life::per_actor_step;
                }
            }
            JOIN(0x801173C0, 2);
            CALL(resident_8004190C(self), 0x801173C8);
        } else {
            // Phase 2, or any other value besides 0 and 1, does no work of its own here but still
            // goes through the common ending below.
            BLOCK(0x80117320, 2);
            if (phase == phase_0) {
                BLOCK(0x80117330, 2);
                CALL(run_motion_sequence(self), 0x80117338, 2);
            } else {
                BLOCK(0x80117328, 2);
            }
        }
        BLOCK(0x801173C8, 2);
        // This is the second resident_8007778C call of the run, and its answer decides whether
        // resident_800518FC follows. The other two variants call it once and test request_flag_01
        // instead.
        CALL(resident_8007778C(self), 0x801173D0, 2);
        if (test_answer) {
            BLOCK(0x801173D8, 2);
            CALL(resident_800518FC(self), 0x801173E0);
        }
        BLOCK(0x801173E0, 2);
        self->flag_byte() = 0;
    out:
        BLOCK(0x801173F0, 5);
        return frame.ret();
    }
}

/// The second variant: its phase 2 tests +0x70 before it calls resident_80041098.
Answer second_sequencer() {
    constexpr Frame frame{32, 16, s1, ra, s2, s0};
    // The phase has its own saved register here, but sequence reuses the v1 of sub_state. Phase 2
    // may load sequence only once it has finished choosing by sub-state.
    constexpr Int life{s0}, phase{s2}, sub_state{v1}, sequence{v1}, refused{v0}, first{v0};

    ROUTINE(0x801174AC, 10) {
        frame.open();
        self = a0;
        life = self->lifecycle_byte();
        if (life == Life::running) goto running;
        RUN(0x801174D4, 0x80117500, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) {
            BLOCK(0x80117508, 7);
            // The variants differ in their set-up data: resource entries 20, 21 and 22, each with
            // its own address as the last argument.
            CALL(resident_800519E0(self, set_up_a1, resource_ptr_table[21], 0x8013B2C4), 0x80117524, 2);
            if (refused) goto out;
            BLOCK(0x8011752C, 23);
            write_initial_fields(self, 0xE0);
            JOIN(0x80117588, 2);
            JOIN(0x80117590, 5);
            CALL(resident_object_set_state_table(self, table_80140F7C, resident_800A3D18), 0x801175A4, 6);
            self->byte_7B() = 1;
            CALL(resident_80041718(self, 1, 0), 0x801175BC, 7);
            self->heading() = 0xA00;
            // A nonzero progress byte 0x800BF929 starts it in phase 2.
            if (progress_800BF929 != 0) {
                BLOCK(0x801175D8, 2);
                first = phase_2;
            } else {
                BLOCK(0x801175E0, 1);
                first = phase_0;
            }
            JOIN(0x801175E4, 5);
            self->phase_05() = first;
            self->sub_state() = 0;
            ++self->lifecycle_byte();
            goto out;
        }
        WHEN(Life::per_actor_step) {
            BLOCK(0x801177CC, 2);
            CALL(resident_8007A624(self), 0x801177D4);
        }
        goto out;

    running:
        BLOCK(0x801175F8, 2);
        CALL(resident_8007778C(self), 0x80117600, 4);
        phase = self->phase_05();
        if (phase == phase_1) {
            // The body ends in done(), which finishes the section and not this routine, so the
            // jump below is needed to reach the common ending.
            RUN(0x80117648, 0x801176DC, run_phase_1(0x8013D254));
            goto end_of_run;
        }
        RUN(0x80117610, 0x80117630, section::pass_short_tree_of_three(phase));
        SELECT(phase)
        WHEN(phase_0) {
            BLOCK(0x80117638, 2);
            CALL(run_motion_sequence(self), 0x80117640, 2);
        }
        WHEN(phase_2) {
            BLOCK(0x801176E4, 4);
            sub_state = self->sub_state();
            PASS(0x801176F4, 2, sub_state != sequence_running);
            PASS(0x801176FC, 2, sub_state != sequence_running && sub_state != waiting);
            if (sub_state == waiting) {
                BLOCK(0x80117704, 4);
                // The flag byte is cleared at the end of each running call, so a 3 has to be
                // written afresh for each start. One that arrives while the sequences are running
                // is not tested by this phase and is wiped with the rest.
                if (self->flag_byte() == trigger) {
                    BLOCK(0x80117714, 3);
                    CALL(resident_80042354(1, 1), 0x80117720, 4);
                    CALL(resident_80040D68(self, resident_800A3D40), 0x80117730, 6);
                    self->sequence_status() = sequence_status_2;
                    self->second_sub_state_07() = first_sequence;
                    ++self->sub_state();
                }
            } else if (sub_state == sequence_running) {
                BLOCK(0x80117748, 4);
                // The status is tested before this call's resident_80041098, so an end reached
                // inside that routine is acted on one call later. When the second sequence is
                // started here, it gets its first resident_80041098 call in this same run.
                if (self->sequence_status() == SequenceStatus::finished) {
                    BLOCK(0x80117758, 4);
                    sequence = self->second_sub_state_07();
                    PASS(0x80117768, 2, sequence != second_sequence);
                    PASS(0x80117770, 2, sequence != second_sequence && sequence != first_sequence);
                    if (sequence == first_sequence) {
                        BLOCK(0x80117778, 5);
                        self->byte_7A() = 12;
                        CALL(resident_80040D68(self, 0x8013D2B4), 0x8011778C, 5);
                        self->sequence_status() = sequence_status_2;
                        ++self->second_sub_state_07();
                    } else if (sequence == second_sequence) {
                        BLOCK(0x801177A0, 1);
                        // Only the outer sub-state goes back. The inner one stays at
                        // second_sequence until the next trigger sets it to first_sequence again.
                        self->sub_state() = waiting;
                    }
                }
                JOIN(0x801177A4, 2);
                // Reached on every call in the running sub-state, including the one that has just
                // returned the object to waiting.
                CALL(resident_80041098(self), 0x801177AC);
            }
        }
    end_of_run:
        BLOCK(0x801177AC, 4);
        if (self->request_flag_01()) {
            BLOCK(0x801177BC, 2);
            CALL(resident_800518FC(self), 0x801177C4);
        }
        BLOCK(0x801177C4, 2);
        // This has to follow the phase code: clearing the byte earlier would hide the trigger from
        // phase 2.
        self->flag_byte() = 0;
    out:
        BLOCK(0x801177D4, 6);
        return frame.ret();
    }
}

/// The third variant: its phase 2 calls resident_80041098 before it tests +0x70.
Answer third_sequencer() {
    // Five saved registers from offset 16 end at 36, which rounds up to a frame of 40 bytes.
    constexpr Frame frame{40, 16, s1, ra, s3, s2, s0};
    constexpr Int life{s0}, phase{s3}, sub_state{s2}, sequence{v1}, refused{v0}, first{v0};

    ROUTINE(0x80117984, 11) {
        frame.open();
        self = a0;
        life = self->lifecycle_byte();
        if (life == Life::running) goto running;
        RUN(0x801179B0, 0x801179DC, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) {
            BLOCK(0x801179E4, 7);
            CALL(resident_800519E0(self, set_up_a1, resource_ptr_table[22], 0x8013B33C), 0x80117A00, 2);
            if (refused) goto out;
            BLOCK(0x80117A08, 23);
            write_initial_fields(self, 0xD0);
            JOIN(0x80117A64, 2);
            JOIN(0x80117A6C, 5);
            CALL(resident_object_set_state_table(self, table_80140F7C, resident_800A3D18), 0x80117A80, 5);
            self->byte_7B() = 0;
            CALL(resident_80041718(self, 0, 0), 0x80117A94, 7);
            self->heading() = 0x600;
            // A nonzero progress byte 0x800BF929 starts it in phase 2.
            if (progress_800BF929 != 0) {
                BLOCK(0x80117AB0, 2);
                first = phase_2;
            } else {
                BLOCK(0x80117AB8, 1);
                first = phase_0;
            }
            JOIN(0x80117ABC, 5);
            self->phase_05() = first;
            self->sub_state() = 0;
            ++self->lifecycle_byte();
            goto out;
        }
        WHEN(Life::per_actor_step) {
            BLOCK(0x80117CA0, 2);
            CALL(resident_8007A624(self), 0x80117CA8);
        }
        goto out;

    running:
        BLOCK(0x80117AD0, 2);
        CALL(resident_8007778C(self), 0x80117AD8, 4);
        phase = self->phase_05();
        if (phase == phase_1) {
            // Same shared section as in the second variant, placed at this routine's addresses:
            // 0x80117B20 + 0x94 = 0x80117BB4. Only the sequence address differs, so a change to
            // run_phase_1 affects both variants.
            RUN(0x80117B20, 0x80117BB4, run_phase_1(0x8013D2D4));
            goto end_of_run;
        }
        RUN(0x80117AE8, 0x80117B08, section::pass_short_tree_of_three(phase));
        SELECT(phase)
        WHEN(phase_0) {
            BLOCK(0x80117B10, 2);
            CALL(run_motion_sequence(self), 0x80117B18, 2);
        }
        WHEN(phase_2) {
            BLOCK(0x80117BBC, 4);
            sub_state = self->sub_state();
            PASS(0x80117BCC, 2, sub_state != sequence_running);
            PASS(0x80117BD4, 2, sub_state != sequence_running && sub_state != waiting);
            if (sub_state == waiting) {
                BLOCK(0x80117BDC, 4);
                if (self->flag_byte() == trigger) {
                    BLOCK(0x80117BEC, 2);
                    CALL(resident_80042354(1, 1), 0x80117BF4, 4);
                    CALL(resident_80040D68(self, resident_800A3D40), 0x80117C04, 6);
                    self->sequence_status() = sequence_status_2;
                    self->second_sub_state_07() = first_sequence;
                    ++self->sub_state();
                }
            } else if (sub_state == sequence_running) {
                BLOCK(0x80117C1C, 2);
                // Calling this before the status test lets an end be acted on in the same call. A
                // second sequence started below then waits until the next run for its first
                // resident_80041098 call, unlike in the second variant.
                CALL(resident_80041098(self), 0x80117C24, 4);
                if (self->sequence_status() == SequenceStatus::finished) {
                    BLOCK(0x80117C34, 4);
                    sequence = self->second_sub_state_07();
                    PASS(0x80117C44, 2, sequence != second_sequence);
                    PASS(0x80117C4C, 2, sequence != second_sequence && sequence != first_sequence);
                    if (sequence == first_sequence) {
                        BLOCK(0x80117C54, 5);
                        self->byte_7A() = 13;
                        CALL(resident_80040D68(self, 0x8013D35C), 0x80117C68, 5);
                        self->sequence_status() = sequence_status_2;
                        // Moves from first_sequence to second_sequence while the sub-state stays
                        // at 1, so the next finished status takes the other branch and returns the
                        // object to waiting.
                        ++self->second_sub_state_07();
                    } else if (sequence == second_sequence) {
                        BLOCK(0x80117C7C, 1);
                        self->sub_state() = waiting;
                    }
                }
            }
        }
    end_of_run:
        JOIN(0x80117C80, 4);
        if (self->request_flag_01()) {
            BLOCK(0x80117C90, 2);
            CALL(resident_800518FC(self), 0x80117C98);
        }
        BLOCK(0x80117C98, 2);
        self->flag_byte() = 0;
    out:
        BLOCK(0x80117CA8, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::phased_sequences

// The address in each function name matches the one its ROUTINE opens with, so the two must be
// kept in step.
BODY(stage_z, func_801171BC, stage_z::phased_sequences::first_sequencer());
BODY(stage_z, func_801174AC, stage_z::phased_sequences::second_sequencer());
BODY(stage_z, func_80117984, stage_z::phased_sequences::third_sequencer());
