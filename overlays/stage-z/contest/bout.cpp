// One bout of the contest for one object, in the four cases that the step table picks by the step: the start case,
// the chain case over the caller's sequences, the bout case, which decides the bout by the shared choice and
// announces it in the signal byte, and the follower case, which takes the outcome from the signal byte that another
// object wrote.
#include "overlays/stage-z/contest/contest.h"

namespace stage_z::contest {
namespace {

/// The answer of a bout.
enum Outcome : s32 { going_on = 0, won = 1, lost = -1 };

/// The part counter of the bout case, in `part_counter`.
enum BoutCasePart : u8 { waiting_for_800BF80A, deciding, ending_won, ending_lost };
/// The part counter of the follower case, in `part_counter`.
enum FollowerCasePart : u8 { awaiting_signal, follower_won, follower_lost };

// The unsigned check against this count guards the table lookup. A step of 5 or more skips the
// cases, yet the call still runs resident_8004190C and returns 0.
constexpr u32 step_case_count = 5;
// The step is the index into this table, so the step numbers written below (1, 3 and 4) and the
// plain increments must stay in line with the order of its entries.
constexpr Table<Address> step_cases{0x8010986C};

constexpr u8 trigger = 3, special_branch_code = 2, special_800BF80B = 0x87;  // trigger codes of +0x2B, and 0x800BF80B
constexpr u8 special_step_4 = 4;  // the step that the special path sets when the trigger code is not 2
constexpr u8 after_chain = 1;     // the step that the chain case sets once its sequences have ended
constexpr u8 lost_phase = 2;

constexpr Address bout_sequence = 0x8013D034;
constexpr Address lost_sequence = 0x8013D12C;
constexpr Address won_sequence_0 = 0x8013D0AC, won_sequence_1 = 0x8013D0DC, won_sequence_2 = 0x8013D0FC;

constexpr int follower_a1 = 40, follower_a2_base = 6, won_a2 = 4;  // a1 and a2 of resident_80041768
constexpr int call_a0 = 5, call_a1 = 7, call_a2 = -20;

// By the MIPS calling convention the s registers keep their values across calls, so self, bout and
// result stay usable throughout a case. Registers a1 and t0 do not, so group, sequence and chained
// must be used before the next call.
constexpr Ref<ContestObject> self{s1};
// group and sequence are the same register, a1: writing sequence destroys the group.
constexpr Int bout{s2}, result{s4}, group{a1}, chained{t0}, sequence{a1};

/// The special path runs when the upper half of the word at 0x800BF808 is 0x8701: progress_800BF80A is 1 and
/// progress_800BF80B is 0x87.
bool special_path_runs() {
    const u32 use = at<u32>(progress_flags) >> 16;  // progress_800BF80A, then progress_800BF80B
    return use == (special_800BF80B << 8 | 1);
}

/// Compares the group with the choice; the bout number takes the group's register either way.
bool group_was_chosen() {
    // The comparison has to come before the next assignment, which overwrites the group. With
    // contest_choice 0x21 the masked value is 0x20, so only the object whose group is 0x20
    // matches; the low bits of the choice play no part here.
    const bool chosen = (contest_choice & group_mask) == u32(group);
    sequence = bout & 0xFF;
    return chosen;
}

/// A won bout moves the caller on to the phase after it; a bout number that no caller passes leaves the phase.
Answer move_on_to_won_phase(Int bout_number) {
    // Bouts 0, 1 and 2 lead to phases 4, 6 and 9. The value is gathered in one register and stored
    // at the join, so other bout numbers must return before that store.
    constexpr Int phase{v0};

    SECTION(0) {
        RUN(0x00, 0x24, section::pass_wide_tree_of_three(bout_number));
        SELECT(bout_number)
        WHEN(0) {
            BLOCK(0x2C, 2);
            phase = 4;
        }
        WHEN(1) {
            BLOCK(0x34, 2);
            phase = 6;
        }
        WHEN(2) {
            BLOCK(0x3C, 1);
            phase = 9;
        }
        else return done();
        JOIN(0x40, 3);
        self->phase() = phase;
        return done();
    }
}

// Clears the part counter and the step together, so the next call starts again from step 0 with no
// part left over from this bout. The outcome goes only into the result register here; the callers
// set the phase themselves.
void finish_bout(Outcome outcome) {
    result = outcome;
    self->part_counter() = 0;
    self->step_06() = 0;
}

/// (actor, group and bout, first sequence, second sequence): 1 once it has won the bout, -1 once it has lost it.
Answer play_bout() {
    constexpr Frame frame{40, 16, s1, s4, s2, ra, s3, s0};
    constexpr Int step{v0}, counter{v1}, part_counter{a0}, follower_part_counter{s0}, signal{v1}, next_part_counter{v0};
    // three shares s2 with bout, and two shares s0 with flags_base and follower_part_counter. Each
    // sharing works only because no case needs both values at once.
    constexpr Int one{s3}, two{s0}, three{s2}, flags_base{s0};
    constexpr Ref<Actor> answered_record{v0};

    ROUTINE(0x80116BE4, 16) {
        frame.open();
        self = a0;
        chained = 0;
        // Every path that does not finish the bout returns this 0, so the caller can call again
        // until the answer is 1 or -1.
        result = going_on;
        // The bout must be taken before the group, because the group is written back into a1. A
        // word of 0x21 gives bout 1 and group 0x20.
        bout = a1 & 0x0F;
        step = self->step_06();
        group = a1 & 0xF0;
        if (u32(step) >= step_case_count) goto end;
        BLOCK(0x80116C24, 8);
        JUMP_OUT(step_cases[step])
        CASE(0x80116C44, 11) {
            progress_800BF9BD = 1;
            // Step 0 becomes 1 here even when nothing has triggered. Trigger code 3 adds one more,
            // giving 2, while the special path overwrites the step with 3 or 4.
            ++self->step_06();
            // This overwrites bout, so nothing later in the start case may read the bout number.
            three = 3;
            if (self->trigger_code() == trigger) {
                BLOCK(0x80116C70, 3);
                CALL(resident_80042354(1, 1), 0x80116C7C, 4);
                CALL(resident_80040D68(self, resident_800A3D40), 0x80116C8C, 7);
                self->sequence_status() = sequence_status_2;
                self->part_counter() = 0;
                ++self->step_06();
                goto end;
            }
            BLOCK(0x80116CA8, 7);
            flags_base = progress_flags;
            if (!special_path_runs()) goto end;
            BLOCK(0x80116CC4, 7);
            // The signal is cleared before the step changes, so an outcome left from an earlier
            // bout is not taken for the new one. This is the only place in the routine that writes
            // no_signal.
            signal_byte = no_signal;
            progress_800BF9BD = 0;
            if (self->trigger_code() == special_branch_code) {
                BLOCK(0x80116CE0, 6);
                main_actor->z() = self->z();
                CALL(resident_80042354(1, 1), 0x80116CF8, 3);
                CALL(resident_8006FB0C(self, progress_800BF80B), 0x80116D04, 2);
                // answered_record is v0, the return register of the call just made. The pointer is
                // stored even when it is null; only the byte write after it depends on the check.
                progress_800BF844 = answered_record;
                if (answered_record) {
                    BLOCK(0x80116D0C, 1);
                    answered_record->byte_5E() = 0;
                }
                JOIN(0x80116D10, 2);
                self->step_06() = three;
            } else {
                BLOCK(0x80116D18, 1);
                self->step_06() = special_step_4;
            }
            JOIN(0x80116D1C, 3);
            // Both special branches meet here, so the next case begins at part 0 with the latch
            // open, whichever step was chosen.
            self->call_latch() = 0;
            self->part_counter() = 0;
            goto end;
        }
        CASE(0x80116D28, 4) {
            if (self->sequence_status() != SequenceStatus::awaited) goto pair;
            BLOCK(0x80116D38, 4);
            counter = self->part_counter();
            RUN(0x80116D48, 0x80116D74, section::pass_tree_of_four(counter));
            SELECT(counter)
            WHEN(0) {
                BLOCK(0x80116D7C, 2);
                // Only the part counter is remembered between calls, not the sequences, so the
                // caller must pass the same a2 and a3 each time while the chain runs.
                chained = a2;
            }
            WHEN(1) {
                BLOCK(0x80116D84, 2);
                chained = a3;
            }
            WHEN(2) {
                BLOCK(0x80116D8C, 3);
                chained = resident_800A3E58;
            }
            WHEN(3) {
                BLOCK(0x80116D98, 1);
                chained = 0;
            }
            JOIN(0x80116D9C, 2);
            // A zero ends the chain. With both arguments nonzero, parts 0 to 2 start a2, a3 and
            // resident_800A3E58, and part 3 ends it; a zero a2 ends it at part 0, and a zero a3 at
            // part 1.
            if (chained != 0) {
                BLOCK(0x80116DA4, 2);
                sequence = chained;
                // Jumps into the first part of the bout case to share its start code. The
                // increment there moves the chain to its next part just as it moves the bout case
                // from part 0 to part 1.
                goto start_sequence;
            }
            BLOCK(0x80116DAC, 3);
            self->step_06() = after_chain;
            goto pair;
        }
        CASE(0x80116DB8, 4) {
            part_counter = self->part_counter();
            one = 1, two = 2;
            RUN(0x80116DC8, 0x80116DF0, section::pass_short_tree_of_four(part_counter));
            SELECT(part_counter)
            WHEN(waiting_for_800BF80A) {
                BLOCK(0x80116DF8, 4);
                // The special path needed this byte to be 1, so the bout's sequence starts only
                // once it has gone back to 0.
                if (progress_800BF80A != 0) goto pair;
                BLOCK(0x80116E08, 2);
                sequence = bout_sequence;
            start_sequence:
                JOIN(0x80116E10, 2);
                CALL(resident_80040D68(self, sequence), 0x80116E18, 6);
                self->sequence_status() = sequence_status_2;
                ++self->part_counter();
                goto pair;
            }
            WHEN(deciding) {
                BLOCK(0x80116E30, 4);
                if (self->sequence_status() != SequenceStatus::awaited) goto pair;
                BLOCK(0x80116E40, 6);
                if (group_was_chosen()) {
                    BLOCK(0x80116E58, 2);
                    // The part counter is 1 in this part, which is also the value of bout_won, so
                    // this store announces a win. Renumbering either enum would break that.
                    signal_byte = part_counter;
                    RUN(0x80116E60, 0x80116E88, section::pass_long_tree_of_three(sequence));
                    SELECT(sequence)
                    WHEN(0) {
                        BLOCK(0x80116E90, 3);
                        sequence = won_sequence_0;
                    }
                    WHEN(1) {
                        BLOCK(0x80116E9C, 3);
                        sequence = won_sequence_1;
                    }
                    WHEN(2) {
                        BLOCK(0x80116EA8, 1);
                        sequence = won_sequence_2;
                    }
                    else {
                        BLOCK(0x80116EAC, 2);
                        // chained still holds the 0 from entry in this case, so bouts 3 to 15 pass
                        // 0 as the sequence.
                        sequence = chained;
                    }
                    BLOCK(0x80116EC8, 1);
                    next_part_counter = ending_won;
                } else {
                    BLOCK(0x80116EB4, 5);
                    signal_byte = bout_lost;
                    sequence = lost_sequence;
                    next_part_counter = ending_lost;
                }
                BLOCK(0x80116ECC, 3);
                self->part_counter() = next_part_counter;
                CALL(resident_80040D68(self, sequence), 0x80116ED8, 3);
                self->sequence_status() = sequence_status_2;
                goto pair;
            }
            WHEN(ending_won) {
                BLOCK(0x80116EE4, 4);
                if (self->sequence_status() != SequenceStatus::awaited) goto pair;
                BLOCK(0x80116EF4, 3);
                CALL(resident_80041768(self, self->own_code(), won_a2), 0x80116F00, 4);
                // The bout is copied again from s2 because a1 does not survive the call above.
                a1 = bout;
                finish_bout(won);
                RUN(0x80116F10, 0x80116F50, move_on_to_won_phase(a1));
                goto pair;
            }
            WHEN(ending_lost) {
                BLOCK(0x80116F5C, 4);
                if (self->sequence_status() != SequenceStatus::awaited) goto pair;
                BLOCK(0x80116F6C, 4);
                finish_bout(lost);
                // two is 2, the same phase that the follower case sets through lost_phase, so both
                // roles leave a lost bout in the same phase.
                self->phase() = two;
            }
        pair:
            // Parts that are only waiting also come through here, so resident_80041098 runs on
            // each call in the chain and bout cases. The start and follower cases skip it and go
            // straight to the end.
            JOIN(0x80116F7C, 2);
            CALL(resident_80041098(self), 0x80116F84, 2);
            goto end;
        }
        CASE(0x80116F8C, 4) {
            follower_part_counter = self->part_counter();
            a0 = 1;
            RUN(0x80116F9C, 0x80116FBC, section::pass_short_tree_of_three(follower_part_counter));
            SELECT(follower_part_counter)
            WHEN(awaiting_signal) {
                BLOCK(0x80116FC4, 5);
                signal = signal_byte;
                PASS(0x80116FD8, 2, signal != bout_won);
                PASS(0x80116FE0, 2, signal != bout_won && signal != no_signal);
                if (signal == bout_won) {
                    BLOCK(0x80116FF0, 5);
                    // The group number is added to the base: group 0x20 gives 6 + 2 = 8. The group
                    // is still in a1 because no call comes before this one in the case.
                    CALL(resident_80041768(self, follower_a1, follower_a2_base + (group >> 4)), 0x80117004, 2);
                    self->part_counter() = follower_won;
                } else if (signal == bout_lost) {
                    BLOCK(0x80116FE8, 2);
                    self->part_counter() = follower_lost;
                }
                goto end;
            }
            WHEN(follower_won) {
                BLOCK(0x8011700C, 5);
                // The follower answers only once the signal byte is back at 0, so the byte must
                // hold its outcome until each follower has read it and then be cleared.
                if (signal_byte == no_signal) {
                    BLOCK(0x80117020, 3);
                    CALL(resident_80041768(self, self->own_code(), won_a2), 0x8011702C, 4);
                    a1 = bout;
                    finish_bout(won);
                    RUN(0x8011703C, 0x8011707C, move_on_to_won_phase(a1));
                    goto end;
                }
                BLOCK(0x80117088, 6);
                if (self->linked_record()->half_04() == 1) {
                    BLOCK(0x801170A0, 4);
                    // The latch allows one call for each stretch in which half_04 stays 1. Any
                    // other value reopens it below, so a later return to 1 makes the call again.
                    if (self->call_latch() != 0) goto end;
                    BLOCK(0x801170B0, 4);
                    self->call_latch() = 1;
                    CALL(resident_80074590(call_a0, call_a1, call_a2), 0x801170C0, 2);
                    goto end;
                }
                BLOCK(0x801170C8, 2);
                self->call_latch() = 0;
                goto end;
            }
            WHEN(follower_lost) {
                BLOCK(0x801170D0, 4);
                if (signal_byte != no_signal) goto end;
                BLOCK(0x801170E0, 4);
                finish_bout(lost);
                self->phase() = lost_phase;
            }
        }
        END_JUMP
    end:
        JOIN(0x801170F0, 2);
        CALL(resident_8004190C(self), 0x801170F8, 9);
        // The result is moved to v0 only after the last call, which may overwrite that register.
        v0 = result;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::contest

BODY(stage_z, func_80116BE4, stage_z::contest::play_bout());
