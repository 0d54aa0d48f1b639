/*
 * Plays the routine at 0x8011C784 of stage-b-01, and the event sequence it calls, on a test
 * machine and compares calls, stores and access order with expected rows. In the first two tests a
 * row starts from its own memory state, so the rows don't build on one another. The last test
 * keeps one machine for 66 calls, so what one call leaves in memory drives the next. The two
 * routines meet in the flag at +0x2B: state 1 of the sequence waits for it, and the outer routine
 * clears it after setting up and after running the sequence.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part = record(1);
// Bytes +3, +4 and +5 are neighbours, so one entry can fill several: {variant, {3, 1}} puts 3 in
// the variant and 1 in main_state.
constexpr Place variant = self.u8(3), main_state = self.u8(4), state = self.u8(5), timer = self.u16(0x40),
                event_flag = self.u8(0x2B), half_86 = self.u16(0x86), progress_800BF9B4 = mem.u8(0x800BF9B4);
constexpr Address event_sequence = 0x8011C4E0;

// Main state 0 sets up and moves to 1 once resident_80051B70 answers 0; a nonzero answer leaves
// memory untouched, so the set-up can be tried again. Main state 1 passes resident_800778E4 a
// 16-bit difference that may wrap: 0x7000 - (-0x2000) is 0x9000, which as a signed halfword is
// -0x7000.
TEST(VariantActor, MainStates) {
    constexpr Address resident_80051B70 = 0x80051B70, resident_800778E4 = 0x800778E4;
    constexpr Place part_word_40 = part.u32(0x40);
    // What these values change depends on the variant: variant 0 gets 300 added to +0x86 (3
    // becomes 303), variant 1 keeps its 6, and variant 3 raises bit 0x10 of 0x800BF9B4 and clears
    // the part's word.
    const Values bit_0x10_set = {{mem.u16(0x800BFE56), 0x10}, {mem.u8(0x800BF870), 4}};
    // The halfwords at 0x80141318 are read as three per variant. Variant 1 starts at the fourth,
    // 0x9000, 5, 6, which go to +0x80, +0x84 and +0x86; +0x82 gets the first one doubled in 16
    // bits, 0x12000 cut to 0x2000. Variant 3 ends with the last value, 9.
    play({"stage-b-01",
          0x8011C784,
          {self},
          {{self.u32(0xC0), part},
           {part_word_40, 9},
           {event_flag, 1},
           {mem.u16(0x80141318), {1, 2, 3, 0x9000, 5, 6, 0, 0, 0, 7, 8, 9}}}},
         {
             {"variant 1, bit 0x10 of 0x800BFE56 set",
              {{variant, 1}, bit_0x10_set},
              {},
              {{resident_80051B70, self, 12, 0}, {0x800517F8, self}},
              only({{part_word_40, 0},
                    {self.u8(0), 1},
                    {main_state, 1},
                    {event_flag, 0},
                    {self.u16(0x80), {0x9000, 0x2000, 5, 6}}})},
             {.name = "depth-cued form", .holds = {half_86, 3}},
             {.name = "bit 0x10 of 0x800BFE56 set: 300 more", .given = bit_0x10_set, .holds = {half_86, 303}},
             {"variant 3",
              {variant, 3},
              {},
              {{resident_80051B70, self, 12, 35}, etc},
              {{part_word_40, 9}, {progress_800BF9B4, 0}, {half_86, 9}}},
             {.name = "variant 3, bit 0x10 of 0x800BFE56 set",
              .given = {{variant, 3}, bit_0x10_set},
              .holds = {{part_word_40, 0}, {progress_800BF9B4, 0x10}}},
             {"resident_80051B70 answers nonzero", {}, {resident_80051B70, 1}, {resident_80051B70}, only()},
             {.name = "the state and the variant are read around the first store, +0x86 before the event flag",
              .given = {variant, 1},
              .accesses = {etc, store(part_word_40, 0), load(main_state, 0), store(self.u8(0), 1), load(variant, 1),
                           store(main_state, 1), etc, load(mem.u16(0x80141322)), store(event_flag, 0),
                           store(half_86, 6), 0x800517F8, etc}},
             {"variant 3, resident_80051B70 answers nonzero",
              {variant, 3},
              {resident_80051B70, 1},
              {resident_80051B70},
              only()},
             {"running, resident_800778E4 answers 0",
              {{main_state, 1}, {mem.s16(0x1F800162), 0x7000}, {self.s16(0x32), -0x2000}},
              {},
              {{resident_800778E4, self, -0x7000}},
              only()},
             {"runs its event sequence",
              {variant, {3, 1}},
              {},
              {resident_800778E4, {event_sequence, self}, {0x80051844, self}},
              only({event_flag, 0})},
             {"state 3 steps it with resident_8007A624", {main_state, 3}, {}, {{0x8007A624, self}}},
         });
}

// The table holds eight words, one for each of the states 0 to 7, so the row with sub-state 8 lies
// past its end and expects nothing to happen.
const Values sequence_table_and_part = {
    {self.u32(0xC0), part},
    {mem.u32(0x80109E60),
     {0x8011C524, 0x8011C560, 0x8011C600, 0x8011C674, 0x8011C69C, 0x8011C6F4, 0x8011C734, 0x8011C774}}};
// The three bytes hold different values when raised, 2, 1 and 8, and 0 when lowered; multiplying
// by the bool gives both cases.
Values flags_raised(bool raised) {
    return {{mem.u8(0x1F800137), raised * 2}, {mem.u8(0x800BF841), raised}, {mem.u8(0x800E806C), raised * 8}};
}

TEST(VariantActor, SequenceBeginsOnItsFlag) {
    constexpr Address resident_8006CBA8 = 0x8006CBA8, resident_rand = 0x8009A450;
    // The two halfwords near 0x1F8000D2 move by the distance between the actor and a second point:
    // 1 + (100 - 30) = 71 and 2 + (200 - 40) = 162. The progress byte keeps its other bits, so 1
    // becomes 0x11.
    play({"stage-b-01", event_sequence, {self}, sequence_table_and_part},
         {
             {"bit 0x10 clear", {}, {}, {}, only({state, 1})},
             {"bit 0x10 set: the final values",
              {progress_800BF9B4, 0x10},
              {},
              {},
              only({{state, 7}, {half_86, 2000}, {self.u16(0xBA), 5120}})},
             {"waits", {state, 1}, {}, {}, only()},
             {"byte +0x2B set",
              {{state, 1},
               {event_flag, 1},
               {progress_800BF9B4, 1},
               {self.u16(0x2E), {100, 0, 0, 0, 200}},
               {mem.u16(0x1F8000D2), {1, 0, 0, 0, 2, 0, 30, 0, 0, 0, 40}}},
              {},
              {{resident_8006CBA8, self + 0x2C}},
              only({flags_raised(true),
                    {progress_800BF9B4, 0x11},
                    {timer, 10},
                    {state, 2},
                    {mem.u16(0x1F8000D2), 71},
                    {mem.u16(0x1F8000DA), 162}})},
             {.name = "byte +0x2B set: 0x800BF9B4 is read before its bit 0x10 is set",
              .given = {{state, 1}, {event_flag, 1}},
              .accesses = {etc, store(mem.u8(0x1F800137), 2), load(progress_800BF9B4), store(mem.u8(0x800BF841), 1),
                           store(progress_800BF9B4, 0x10), etc}},
             {"random offsets in part 0",
              {{state, 2}, {timer, 5}, {mem.u16(0x1F80017C), 3}},
              {resident_rand, 4},
              {resident_8006CBA8, resident_rand},
              only({{timer, 4}, {part.s16(0), {6, 0, -12}}})},
             {"sub-state 8", {state, 8}, {}, {}, only()},
         });
}

TEST(VariantActor, SequencePlaysThrough) {
    Machine machine("stage-b-01");
    machine.given({sequence_table_and_part, flags_raised(true), {state, 2}, {timer, 10}});
    // The machine starts in state 2 with the timer at 10, as state 1 leaves them, so step follows
    // the state from there.
    int step = 2;
    // Calls spent in states 2 to 6. The test sets the timer just for the first of them; the later
    // lengths come from what the sequence itself writes.
    for (const int runs : {10, 16, 16, 8, 16}) {
        for (int i = 0; i < runs; ++i) {
            // Checked before the call, so a state that ends one call early or late stops the test
            // at the call where it happens.
            ASSERT_EQ(machine[state], step);
            machine.call(event_sequence, self);
        }
        ++step;
    }
    // Played through, the sequence leaves the same state 7 and +0x86 of 2000 as the row that skips
    // it on bit 0x10, but +0xBA ends at 1024 here and at 5120 there.
    EXPECT_THAT(machine, Holds({flags_raised(false),
                                {state, 7},
                                {mem.u16(0x800E8046), 1600},
                                {self.u16(0xBA), 1024},
                                {half_86, 2000},
                                {part.s16(0), {0, 0, 0}}}));
}

}  // namespace
}  // namespace test
