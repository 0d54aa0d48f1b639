// The contest's turns: the second object starts at once, and the first and third wait for the signal of the one
// before them; each plays two sequences with a value picked between them and signals the next; the third object plays
// three and writes 90 to the signal byte.
#include "game/resources.h"
#include "game/stage-z/routines.h"
#include "overlays/stage-z/contest/contest.h"

namespace stage_z::contest {
namespace {

// Kept in step_06. The first two members pass through all three steps; the third never enters
// closing, because it ends its phase from within playing.
enum Step : u8 { starting, playing, closing };
/// Which sequence is playing, in `part_counter`.
enum Playing : u8 { first_playing, second_playing, third_playing };
/// What signal_byte holds as the turn goes round.
enum Turn : u8 { second_is_done = 1, first_is_done = 3, third_is_done = 90 };

// What follow_sequences answers; its callers read it back through verdict().
enum Progress { still_playing, handing_over };

// Each row is three signed halves, one column per member: 0 for the first, 1 for the second, 2 for
// the third.
constexpr Address value_table = 0x8013CF34;
constexpr u32 row_bytes = 6;
// This is the address of the body defined below and bound at the end of the file. The members
// reach it through this constant, so the two must stay in step.
constexpr Routine pick_from_choice_row{0x8011711C};

constexpr Ref<ContestObject> self{s0};
// These names stand for registers. selector is the a1 that the member was entered with, so it must
// be tested before the first call or a1 assignment replaces it; picked is the v0 that a call
// leaves behind.
constexpr Int selector{a1}, picked{v0}, part_counter{v1};

/// (unused, column): the value of that column in the row that the low bits of contest_choice name.
Answer pick_from_choice_row_body() {
    ROUTINE(0x8011711C, 14) {
        // Only the low four bits pick the row, so the random value in bits 4-5 has no effect here.
        // With a choice of 0x22 and column 1, the row is 2, the offset is 2 * 6 + 1 * 2 = 14, and
        // the half is read at 0x8013CF42.
        v0 = contest_choice & 0xF;
        v1 = v0 * row_bytes;
        a1 = value_table + v1 + a1 * 2;
        v0 = s32(s16(at<s16>(u32(a1))));
        return ret();
    }
}

/// Picks a value by the selector, stores it, and starts the second sequence.
Answer pick_and_start(u32 column, Address second) {
    // Addresses inside a section are offsets from the place it is run at, which lets two members
    // share one body. follow_sequences runs this one at its own 0x38, so the last offset, 0x68,
    // lands on 0xA0.
    SECTION(0) {
        RUN(0x00, 0x20, section::pass_short_tree_of_three(selector));
        SELECT(selector)
        WHEN(0) {
            BLOCK(0x28, 2);
            CALL(pick_table_entry(self, column), 0x30, 2);
        }
        WHEN(1) {
            BLOCK(0x38, 3);
            CALL(pick_from_choice_row(self, column), 0x44, 2);
        }
        WHEN(2) {
            BLOCK(0x4C, 2);
            CALL(pick_slot_value_by_counts(self, column), 0x54);
        }
        else goto start;
        BLOCK(0x54, 1);
        // A selector other than 0, 1 or 2 jumps past this store, so picked_value keeps what it
        // held. The second sequence starts either way.
        self->picked_value() = picked;
    start:
        JOIN(0x58, 2);
        JOIN(0x60, 2);
        CALL(resident_80040D68(self, second), 0x68, 6);
        self->sequence_status() = sequence_status_2;
        // With the counter at second_playing, the next finished status ends the turn instead of
        // picking a value again.
        ++self->part_counter();
        return done();
    }
}

/// Step 1 of the first two members: answers handing_over once their second sequence has ended.
Answer follow_sequences(u32 column, Address second) {
    SECTION(0) {
        BLOCK(0x00, 4);
        // Neither the counter nor the picked value is touched until the running sequence has
        // ended.
        if (self->sequence_status() != SequenceStatus::finished) return done(still_playing);
        BLOCK(0x10, 4);
        part_counter = self->part_counter();
        if (part_counter == second_playing) return done(handing_over);
        BLOCK(0x20, 2);
        if (part_counter != first_playing) return done(still_playing);
        BLOCK(0x28, 2);
        JOIN(0x30, 2);
        RUN(0x38, 0xA0, pick_and_start(column, second));
        return done(still_playing);
    }
}

// Ends the phase for the member in self. The counter and the step go back to 0 along with the
// phase change; a step left at closing would keep the member from starting its sequences again.
void finish_turns() {
    self->part_counter() = 0;
    self->step_06() = 0;
    ++self->phase();
}

/// Waits for the second member's signal, then takes the first turn after it.
Answer first_member() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int step{a0};

    ROUTINE(0x80117EE0, 8) {
        frame.open();
        self = a0;
        step = self->step_06();
        if (step == playing) {
            RUN(0x80117F60, 0x80118000, follow_sequences(0, 0x8013D494));
            if (verdict() == handing_over) {
                BLOCK(0x80118018, 6);
                // This releases the third member. The first member's own phase stays open until 90
                // comes back in the closing step.
                signal_byte = first_is_done;
                ++self->step_06();
            }
            JOIN(0x80118030, 2);
            CALL(resident_80041098(self), 0x80118038, 2);
            goto last_call;
        }
        RUN(0x80117F00, 0x80117F20, section::pass_short_tree_of_three(step));
        SELECT(step)
        WHEN(starting) {
            BLOCK(0x80117F28, 4);
            // While the byte holds anything but 1, the member writes nothing and makes only the
            // last call.
            if (signal_byte == second_is_done) {
                BLOCK(0x80117F38, 3);
                CALL(resident_80040D68(self, 0x8013D454), 0x80117F44, 7);
                self->sequence_status() = sequence_status_2;
                self->part_counter() = first_playing;
                ++self->step_06();
            }
        }
        WHEN(closing) {
            BLOCK(0x80118040, 4);
            // The 90 is read but not cleared, because the second member waits for the same value
            // in its own closing step.
            if (signal_byte == third_is_done) {
                BLOCK(0x80118050, 5);
                finish_turns();
            }
        }
    last_call:
        JOIN(0x80118064, 2);
        CALL(resident_8004190C(self), 0x8011806C, 4);
        return frame.ret();
    }
}

/// Takes the first turn of all, then signals the first member.
Answer second_member() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int step{a0};

    ROUTINE(0x80118A9C, 8) {
        frame.open();
        self = a0;
        step = self->step_06();
        if (step == playing) {
            RUN(0x80118B0C, 0x80118BAC, follow_sequences(1, 0x8013D674));
            if (verdict() == handing_over) {
                BLOCK(0x80118BC4, 5);
                // follow_sequences answers handing_over only when this register holds
                // second_playing, so the value written is 1, which is second_is_done. Renumbering
                // Playing, or using v1 for something else before this line, would break the signal
                // to the first member.
                signal_byte = part_counter;
                ++self->step_06();
            }
            JOIN(0x80118BD8, 2);
            CALL(resident_80041098(self), 0x80118BE0, 2);
            goto last_call;
        }
        RUN(0x80118ABC, 0x80118ADC, section::pass_short_tree_of_three(step));
        SELECT(step)
        WHEN(starting) {
            BLOCK(0x80118AE4, 3);
            // No signal is tested here: this member sets the round going, and 1, 3 and 90 then
            // follow in the byte in that order.
            CALL(resident_80040D68(self, 0x8013D634), 0x80118AF0, 7);
            self->sequence_status() = sequence_status_2;
            self->part_counter() = first_playing;
            ++self->step_06();
        }
        WHEN(closing) {
            BLOCK(0x80118BE8, 4);
            if (signal_byte == third_is_done) {
                BLOCK(0x80118BF8, 5);
                finish_turns();
            }
        }
    last_call:
        JOIN(0x80118C0C, 2);
        CALL(resident_8004190C(self), 0x80118C14, 4);
        return frame.ret();
    }
}

/// Waits for the first member's signal, plays three sequences, and writes 90 to the signal byte.
Answer third_member() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int step{a0};

    ROUTINE(0x8011917C, 8) {
        frame.open();
        self = a0;
        step = self->step_06();
        if (step == starting) {
            BLOCK(0x801191AC, 5);
            // The third member starts on 3, which the first member writes once both of its
            // sequences have ended.
            if (signal_byte == first_is_done) {
                BLOCK(0x801191C0, 3);
                CALL(resident_80040D68(self, 0x8013D78C), 0x801191CC, 7);
                self->sequence_status() = sequence_status_2;
                self->part_counter() = first_playing;
                ++self->step_06();
            }
            goto last_call;
        }
        JOIN(0x8011919C, 2);
        if (step != playing) {
            BLOCK(0x801191A4, 2);
            goto last_call;
        }
        BLOCK(0x801191E8, 4);
        if (self->sequence_status() != SequenceStatus::finished) goto running_sequence;
        BLOCK(0x801191F8, 4);
        part_counter = self->part_counter();
        // The second sequence has ended. No value is picked this time; a1 takes the third sequence
        // and the path joins the shared start below.
        if (part_counter == second_playing) {
            BLOCK(0x801192A8, 3);
            a1 = resident_800A3E38;
            goto start;
        }
        RUN(0x80119208, 0x80119228, section::pass_short_tree_of_three(part_counter));
        SELECT(part_counter)
        WHEN(first_playing) {
            BLOCK(0x80119230, 2);
            RUN(0x80119238, 0x80119258, section::pass_short_tree_of_three(selector));
            // The same choice as in pick_and_start, for column 2. Any other selector skips the
            // store but still starts the second sequence.
            SELECT(selector)
            WHEN(0) {
                BLOCK(0x80119260, 3);
                CALL(pick_table_entry(self, 2), 0x8011926C, 2);
            }
            WHEN(1) {
                BLOCK(0x80119274, 3);
                CALL(pick_from_choice_row(self, 2), 0x80119280, 2);
            }
            WHEN(2) {
                BLOCK(0x80119288, 3);
                CALL(pick_slot_value_by_counts(self, 2), 0x80119294);
            }
            else goto second;
            BLOCK(0x80119294, 1);
            self->picked_value() = picked;
        second:
            JOIN(0x80119298, 1);
            JOIN(0x8011929C, 3);
            a1 = 0x8013D7CC;
        start:
            BLOCK(0x801192B4, 2);
            CALL(resident_80040D68(self, a1), 0x801192BC, 6);
            self->sequence_status() = sequence_status_2;
            // Counts 0 to 1 after the first sequence and 1 to 2 after the second, so the end of
            // the third arrives at third_playing.
            ++self->part_counter();
        }
        WHEN(third_playing) {
            BLOCK(0x801192D4, 7);
            // The third member ends its phase in this very call. The other two end theirs when
            // they next run their closing step and find 90.
            signal_byte = third_is_done;
            finish_turns();
        }
    running_sequence:
        JOIN(0x801192F0, 2);
        CALL(resident_80041098(self), 0x801192F8);
    last_call:
        BLOCK(0x801192F8, 2);
        CALL(resident_8004190C(self), 0x80119300, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::contest

// The digits in each function name match the address in that routine's ROUTINE line.
BODY(stage_z, func_8011711C, stage_z::contest::pick_from_choice_row_body());
BODY(stage_z, func_80117EE0, stage_z::contest::first_member());
BODY(stage_z, func_80118A9C, stage_z::contest::second_member());
BODY(stage_z, func_8011917C, stage_z::contest::third_member());
