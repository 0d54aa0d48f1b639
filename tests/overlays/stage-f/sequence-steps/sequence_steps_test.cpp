/*
 * Covers the routines of a scripted sequence, where byte +0x78 of the actor holds the current
 * step. Each call does at most one step and returns 0 until the sequence is finished, then 1;
 * single-action routines return 1 at once. Word +0x14 links the actor to a second record, which
 * some steps write to or wait on.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// companion and linked are the same record(1), and record_38 and word_1F800214 the same record(2).
// The tests use only one name of each pair at a time, so changing an index affects more than one
// test.
constexpr Record self = record(0), companion = record(1), linked = record(1), record_38 = record(2),
                 word_1F800214 = record(2);
// spawn_variant_follower (stage F's sequence steps): "creates a companion actor"
constexpr Address resident_80041718 = 0x80041718, resident_800440E4 = 0x800440E4, resident_8004D650 = 0x8004D650,
                  resident_8004ED0C = 0x8004ED0C, spawn_variant_follower = 0x80117344, resident_8004BEC4 = 0x8004BEC4,
                  spawn_state_machine_actor = 0x801178E4, main_actor = 0x800E7E80;
constexpr Place step = self.u8(0x78);

TEST(SequenceSteps, ChoosesTheTableByBit15) {
    // Bit 15 only chooses the table and the word stored at +0x3C; it is removed before the call,
    // so 0x8022 and 0x0022 both pass 0x22.
    play({"stage-f-01", 0x80128DA0, {self}, {{mem.u32(0x800ECF68), 0x11112222}, {mem.u32(0x800ECF90), 0x33334444}}},
         {
             {"bit 15 set",
              {self.u16(0x72), 0x8022},
              {},
              {{resident_80041718, self, 0x22, 0}},
              only({{self.u32(0x7C), 0x80017FE8}, {self.u32(0x3C), 0x11112222}}),
              1},
             {"bit 15 clear",
              {self.u16(0x72), 0x0022},
              {},
              {{resident_80041718, self, 0x22, 0}},
              only({{self.u32(0x7C), 0x8014005C}, {self.u32(0x3C), 0x33334444}}),
              1},
         });
}

// The five words are the jump table, one code address for each step from 0 to 4, and the routine
// reads it from memory when called. The last row relies on this: it replaces the word for step 1,
// at 0x80109A7C + 4, and expects control to leave for the new address.
const Values steps = {{mem.u32(0x80109A7C), {0x801293A0, 0x801293D4, 0x801293F0, 0x80129444, 0x80129478}},
                      {self.u32(0x38), record_38},
                      {self.u32(0x14), companion}};

TEST(SequenceSteps, FiveStepSequence) {
    // A failed allocation does not hold up the sequence: step 0 stores the 0 in +0x14 and
    // advances, and step 2 therefore tests the pointer before writing the companion's +0x5E. The
    // waits differ in kind: step 3 wants exactly 1 in +0x79, so 2 keeps it waiting, while step 4
    // looks at bit 0 alone, so 3 waits and 2 finishes. The shared advance at 0x80129468 lies
    // inside the block of step 3, which begins at 0x80129444. Finishing leaves the step at 4, and
    // a step past the table returns 0.
    play({"stage-f-01", 0x80129360, {self}, steps},
         {
             {"past the steps", {step, 7}, {}, {}, only(), 0},
             {"step 0",
              {step, 0},
              {spawn_variant_follower, companion},
              {{resident_800440E4, main_actor, 207, 2}, {spawn_variant_follower, self, 1}},
              only({{self.u32(0x14), companion}, {step, 1}}),
              0},
             {"step 0 when the allocation fails",
              {step, 0},
              {},
              {resident_800440E4, spawn_variant_follower},
              only({{self.u32(0x14), 0}, {step, 1}}),
              0},
             {"waits for progress_800BF80E", {step, 1}, {}, {}, only(), 0},
             {"progress_800BF80E set",
              {{step, 1}, {mem.u8(0x800BF80E), 1}},
              {},
              {{resident_80041718, self, 18, 4}},
              only({step, 2}),
              0},
             {"waits for byte +4 of the record at +0x38", {step, 2}, {}, {}, only(), 0},
             {"byte +4 of the record at +0x38 set",
              {{step, 2}, {record_38.u8(4), 1}},
              {},
              {{resident_8004D650, 52, 1}, {resident_8004ED0C, 52, 4}, {resident_800440E4, main_actor, 2, 4}},
              only({{companion.u8(0x5E), 2}, {step, 3}}),
              0},
             // Step 2 goes on to the advance that the resident_80041718 steps share, in its own block.
             {.name = "step 2 advances in the shared block",
              .given = {{step, 2}, {record_38.u8(4), 1}},
              .result = 0,
              .accesses = {etc, store(step, 3, marked(0x80129468))}},
             {"byte +4 of the record at +0x38, no companion",
              {{step, 2}, {record_38.u8(4), 1}, {self.u32(0x14), 0}},
              {},
              {resident_8004D650, resident_8004ED0C, resident_800440E4},
              only({step, 3}),
              0},
             {"waits for +0x79 = 1", {{step, 3}, {self.u8(0x79), 2}}, {}, {}, only(), 0},
             {"+0x79 = 1", {{step, 3}, {self.u8(0x79), 1}}, {}, {{resident_80041718, self, 36, 4}}, only({step, 4}), 0},
             {"bit 0 of 0x800BF822 set", {{step, 4}, {mem.u8(0x800BF822), 3}}, {}, {}, only(), 0},
             {"bit 0 of 0x800BF822 clear", {{step, 4}, {mem.u8(0x800BF822), 2}}, {}, {}, only(), 1},
             {.name = "a foreign word", .given = {{step, 1}, {mem.u32(0x80109A80), 0x80100000}}, .exit = 0x80100000},
         });
}

TEST(SequenceSteps, FourSmallRoutines) {
    // The first call receives self and all three extra arguments unchanged, while the second takes
    // its only argument from the scratchpad word and not from self.
    play({"stage-f-01", 0x80129B38, {self, 5, 6, 7}, {{mem.u32(0x1F800214), word_1F800214}}},
         {
             {"passes its arguments on",
              {},
              {},
              {{resident_8004BEC4, self, 5, 6, 7}, {spawn_state_machine_actor, word_1F800214}},
              only(),
              1},
         });
    // The first call lowers the linked record's byte +5 to 1 before any waiting starts. Without
    // that, the 2 it already holds would end the wait on the very next call. The step stays at 1
    // after the wait ends.
    play({"stage-f-01", 0x80129B68, {self}, {{self.u32(0x14), linked}}},
         {
             {"first call",
              {linked.u8(5), 2},
              {},
              {{resident_80041718, self, 46, 4}},
              only({{linked.u8(5), 1}, {step, 1}}),
              0},
             {"the linked record's +0x05 reads 1", {{step, 1}, {linked.u8(5), 1}}, {}, {}, only(), 0},
             {"the linked record's +0x05 reads 2", {{step, 1}, {linked.u8(5), 2}}, {}, {}, only(), 1},
             {"past the steps", {{step, 2}, {linked.u8(5), 2}}, {}, {}, only(), 0},
         });
    // Word 0x800BF860 holds one record pointer, so whichever actor stores itself last replaces the
    // one before.
    play({"stage-f-01", 0x80129BF4, {self}}, {{"stores the record in the partner word",
                                               {},
                                               {},
                                               {},
                                               only({{self.u16(0x40), 1}, {mem.u32(0x800BF860), self}}),
                                               1}});
    // The byte written is +4 of the record that +0x14 points to; self is not changed.
    play({"stage-f-01", 0x80129C0C, {self}, {{self.u32(0x14), linked}}},
         {{"writes 3 into the linked record", {}, {}, {}, only({linked.u8(4), 3}), 1}});
}

}  // namespace
}  // namespace test
