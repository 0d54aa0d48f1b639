/*
 * Checks the routine at 0x80116BE4, which plays one bout and answers 0 while it runs, 1 when it is
 * won and -1 when it is lost. step selects a case through a jump table: start, play a chain of
 * sequences, decide from contest_choice, or follow the outcome found in signal_byte. The deciding
 * case writes 1 there for won and 2 for lost, and part_counter carries the outcome until the bout
 * ends. The end puts part_counter and step back to 0 and normally sets phase, so the object's next
 * call continues from there.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// answered stands for the record that resident_8006FB0C hands back, linked_38 for the one that the
// object's word at 0x38 points to.
constexpr Record self = record(0), answered = record(1), linked_38 = record(2);
constexpr Place step = self.u8(6), part_counter = self.u8(7), phase = self.u8(5), trigger_code = self.u8(0x2B),
                status = self.u8(0x70), latch = self.s16(0x60);
constexpr Place contest_choice = mem.u8(0x800BF9BC), signal_byte = mem.u8(0x800BF9EB),
                progress_800BF9BD = mem.u8(0x800BF9BD);
constexpr Address resident_8004190C = 0x8004190C, resident_80041098 = 0x80041098, resident_80040D68 = 0x80040D68,
                  resident_80042354 = 0x80042354, resident_80041768 = 0x80041768, resident_80074590 = 0x80074590,
                  resident_8006FB0C = 0x8006FB0C;

// The step table is the overlay's data: here each step leads to one case, the last back to the chain.
const Values cases{mem.u32(0x8010986C), {0x80116C44, 0x80116D28, 0x80116DB8, 0x80116F8C, 0x80116D28}};
const Calls pair{{resident_80041098, self}, {resident_8004190C, self}};

// The upper four bits of group_and_bout are the group and the lower ones the bout, so 0x12 is bout
// 2 of group 0x10.
Scene bout(u32 group_and_bout) {
    return {"stage-z-01", 0x80116BE4, {self, group_and_bout, 0x8013D634, 0x8013D674}, cases};
}

// Step 0 has several ways out. Trigger code 3 leads to step 2, the decision. An upper half of
// 0x8701 in the word at 0x800BF808 leads to step 3 or 4, and without either the chain begins at
// step 1. The rows for 0x8700 and 0x8702 pin the comparison to exactly 0x8701.
TEST(ContestBout, StartCase) {
    const Values special{{step, 0}, {mem.u32(0x800BF808), 0x8701ABCD}, {signal_byte, 1}, {self.s16(0x36), 0x123}};
    // On the special path, trigger code 2 leads to step 3 and its absence to step 4. The answered
    // record is filled with 0xEE so that the 0 written at 0x5E shows; part_counter 5 and latch 7
    // serve the same purpose. The object's half at 0x36 is copied to 0x800E7EB6. An answer of 0
    // from resident_8006FB0C still replaces the old pointer, and step still becomes 3.
    play(bout(0x11),
         {
             {"past the table", {step, 5}, {}, {{resident_8004190C, self}}, only(), 0},
             {"by the trigger",
              {trigger_code, 3},
              {},
              {{resident_80042354, 1, 1}, {resident_80040D68, self, 0x800A3D40}, {resident_8004190C, self}},
              only({{progress_800BF9BD, 1}, {step, 2}, {part_counter, 0}, {status, 2}}),
              0},
             {"upper half 0x8700",
              {mem.u32(0x800BF808), 0x8700ABCD},
              {},
              {{resident_8004190C, self}},
              only({{progress_800BF9BD, 1}, {step, 1}})},
             {"upper half 0x8702",
              {mem.u32(0x800BF808), 0x8702ABCD},
              {},
              {{resident_8004190C, self}},
              only({{progress_800BF9BD, 1}, {step, 1}})},
             {"special path, trigger code 2",
              special + Values{{trigger_code, 2}, fill(answered, 0x60, 0xEE), {part_counter, 5}, {latch, 7}},
              {resident_8006FB0C, answered},
              {{resident_80042354, 1, 1}, {resident_8006FB0C, self, 0x87}, {resident_8004190C, self}},
              only({{signal_byte, 0},
                    {progress_800BF9BD, 0},
                    {mem.u16(0x800E7EB6), 0x123},
                    {mem.u32(0x800BF844), answered},
                    {answered.u8(0x5E), 0},
                    {step, 3},
                    {part_counter, 0},
                    {latch, 0}})},
             {"special path, resident_8006FB0C answers 0",
              special + Values{{trigger_code, 2}, {mem.u32(0x800BF844), 0x80001234}},
              {resident_8006FB0C, 0},
              {etc, {resident_8006FB0C, self, any}, {resident_8004190C, self}},
              {{mem.u32(0x800BF844), 0}, {step, 3}}},
             {"trigger code not 2",
              special,
              {},
              {{resident_8004190C, self}},
              only({{signal_byte, 0}, {progress_800BF9BD, 0}, {step, 4}, {latch, 0}})},
         });
}

// At status 255 part_counter picks what to play next: the two sequences passed as arguments, then
// 0x800A3E58. At 3 the step becomes 1 and part_counter stays as it is; that row starts from step 4
// so that the write of 1 shows. A count past 3 starts nothing.
TEST(ContestBout, ChainCasePlaysTheSequencesInTurn) {
    const Values done{{step, 1}, {status, 255}};
    play(bout(0x10),
         {
             {"still playing", {step, 1}, {}, pair, only()},
             {"first", done, {}, {{resident_80040D68, self, 0x8013D634}, pair}, only({{status, 2}, {part_counter, 1}})},
             {"second",
              done + Values{part_counter, 1},
              {},
              {{resident_80040D68, self, 0x8013D674}, pair},
              only({{status, 2}, {part_counter, 2}})},
             {"0x800A3E58",
              done + Values{part_counter, 2},
              {},
              {{resident_80040D68, self, 0x800A3E58}, pair},
              only({{status, 2}, {part_counter, 3}})},
             {"all played", done + Values{{part_counter, 3}, {step, 4}}, {}, pair, only({step, 1})},
             {"past the parts", done + Values{part_counter, 9}, {}, pair, only()},
         });
}

// The bout is won when the upper bits of the choice equal the group: 0x13 and 0x11 both give 0x10,
// and neither the count 3 nor the bout 1 takes part in the comparison. After a win the bout number
// selects the sequence, which is 0 for a bout past 2. The losing rows share one sequence, though
// their groups differ.
TEST(ContestBout, DecidesByTheChoice) {
    const Values deciding{{step, 2}, {part_counter, 1}, {status, 255}};
    struct Case {
        const char* name;
        u32 group_and_bout;
        int choice, signal;
        u32 sequence;
        int part_counter;
    };
    for (const Case c :
         {Case{"group 0x10 wins bout 1", 0x11, 0x13, 1, 0x8013D0DC, 2},
          Case{"group 0x00 wins bout 0", 0x00, 0x02, 1, 0x8013D0AC, 2},
          Case{"group 0x20 wins bout 2", 0x22, 0x21, 1, 0x8013D0FC, 2}, Case{"a bout past 2", 0x23, 0x21, 1, 0, 2},
          Case{"lost", 0x10, 0x20, 2, 0x8013D12C, 3}, Case{"no group is chosen", 0x20, 0x3F, 2, 0x8013D12C, 3}}) {
        SCOPED_TRACE(c.name);
        play(bout(c.group_and_bout), {{c.name,
                                       deciding + Values{contest_choice, c.choice},
                                       {},
                                       {{resident_80040D68, self, c.sequence}, pair},
                                       only({{signal_byte, c.signal}, {status, 2}, {part_counter, c.part_counter}}),
                                       0}});
    }
    // With part_counter at 0 the case first plays an opening sequence, but holds it back while
    // 0x800BF80A is set. That byte lies inside the word at 0x800BF808 that the start case reads.
    play(bout(0x10), {
                         {"progress_800BF80A set", {{step, 2}, {mem.u8(0x800BF80A), 1}}, {}, pair, only()},
                         {"starts",
                          {step, 2},
                          {},
                          {{resident_80040D68, self, 0x8013D034}, pair},
                          only({{status, 2}, {part_counter, 1}})},
                     });
}

// part_counter arrives here as 2 for won or 3 for lost, as the decision left it. phase is given as
// 3 to show that the next phase follows from the bout number: bout 2 leads to 9, where counting on
// would give 4. A loss returns to phase 2. A won bout past 2 still answers 1 but leaves phase
// alone.
TEST(ContestBout, EndsWonOrLost) {
    const Values ending{{step, 2}, {status, 255}, {self.u8(0x7B), 33}, {phase, 3}};
    play(bout(0x12),
         {
             {"won",
              ending + Values{part_counter, 2},
              {},
              {{resident_80041768, self, 33, 4}, pair},
              only({{part_counter, 0}, {step, 0}, {phase, 9}}),
              1},
             {"lost", ending + Values{part_counter, 3}, {}, pair, only({{part_counter, 0}, {step, 0}, {phase, 2}}), -1},
             {"still playing", {{step, 2}, {part_counter, 3}, {status, 2}}, {}, pair, only(), 0},
         });
    play(bout(0x15),
         {{"won a bout past 2", ending + Values{part_counter, 2}, {}, {etc}, only({{part_counter, 0}, {step, 0}}), 1}});
}

// Calls the routine directly to see which jump it takes: step 4 must land on the same address as
// step 1, the chain case.
TEST(ContestBout, ReachesEachCaseThroughTheHost) {
    Machine machine("stage-z-01");
    machine.given(cases + Values{{step, 4}, {status, 2}});
    EXPECT_EQ(machine.call(0x80116BE4, self, 0x10, 0x8013D634, 0x8013D674), 0);
    EXPECT_EQ(machine.jumps(), std::vector<Address>{0x80116D28});
}

// part_counter keeps the signal that was seen, 1 or 2, because the result is answered only after
// signal_byte is back at 0 and can no longer tell the outcome. A signal of 3 is not recorded, so
// the case goes on waiting.
TEST(ContestBout, FollowsTheSignal) {
    const Values follower_case{{step, 3}, {phase, 5}, {self.u8(0x7B), 12}, {self.u32(0x38), linked_38}};
    // latch limits resident_80074590 to one call each time the watched half becomes 1: the call
    // sets it, a half still at 1 then does nothing, and a half of 0 clears it for the next time.
    play(bout(0x21),
         {
             {"nothing yet", follower_case, {}, {{resident_8004190C, self}}, only(), 0},
             {"the other won",
              follower_case + Values{signal_byte, 1},
              {},
              {{resident_80041768, self, 40, 8}, {resident_8004190C, self}},
              only({part_counter, 1})},
             {"the other lost",
              follower_case + Values{signal_byte, 2},
              {},
              {{resident_8004190C, self}},
              only({part_counter, 2})},
             {"an unknown signal", follower_case + Values{signal_byte, 3}, {}, {{resident_8004190C, self}}, only()},
             {"the watched half becomes 1",
              follower_case + Values{{part_counter, 1}, {signal_byte, 1}, {linked_38.u16(4), 1}},
              {},
              {{resident_80074590, 5, 7, -20}, {resident_8004190C, self}},
              only({latch, 1})},
             {"latch set",
              follower_case + Values{{part_counter, 1}, {signal_byte, 1}, {linked_38.u16(4), 1}, {latch, 1}},
              {},
              {{resident_8004190C, self}},
              only()},
             {"latch re-armed",
              follower_case + Values{{part_counter, 1}, {signal_byte, 1}, {latch, 1}},
              {},
              {{resident_8004190C, self}},
              only({latch, 0})},
             {"won once the signal clears",
              follower_case + Values{part_counter, 1},
              {},
              {{resident_80041768, self, 12, 4}, {resident_8004190C, self}},
              only({{part_counter, 0}, {step, 0}, {phase, 6}}),
              1},
             {"lost once the signal clears",
              follower_case + Values{part_counter, 2},
              {},
              {{resident_8004190C, self}},
              only({{part_counter, 0}, {step, 0}, {phase, 2}}),
              -1},
             {"waits while it holds",
              follower_case + Values{{part_counter, 2}, {signal_byte, 2}},
              {},
              {{resident_8004190C, self}},
              only(),
              0},
         });
}

}  // namespace
}  // namespace test
