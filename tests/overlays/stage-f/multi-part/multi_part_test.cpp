/*
 * Plays an actor made of several parts through its states and checks the parts, children and calls
 * that come of it. State 0 builds the parts from a layout and then jumps through one table by
 * variant; state 1 jumps through a second table. Set-up stores the part pointers from +0xC0 on,
 * and the state 1 entries work from them. State 3 passes the actor on to resident_8007A624.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), layout = record(1), part1 = record(2), part2 = record(3), part3 = record(4),
                 child_a = record(5), child_b = record(6), part0 = record(7), child_c = record(8);
constexpr Address run_multi_part = 0x80115618;
// spawn_variant_without_parent (stage F's multi-part actor): "allocates a child actor"; progress_sequence: "the
// sub-state routine"
constexpr Address resident_8007AAE8 = 0x8007AAE8, resident_80051B04 = 0x80051B04, resident_80074590 = 0x80074590,
                  resident_80040C00 = 0x80040C00, resident_800517F8 = 0x800517F8,
                  spawn_variant_without_parent = 0x801175B8, progress_sequence = 0x8011545C,
                  resident_80074AF0 = 0x80074AF0, resident_8007A624 = 0x8007A624;
constexpr Place state = self.u8(4), variant = self.u8(3), count = self.u8(8), count_copy = self.u8(9);
// The stack count is signed, so -1 is below a part count of 0.
constexpr Place object_stack_count = mem.s16(0x800ED098), heading = self.u16(0x56), byte_BF = self.u8(0xBF);

// The ten words serve variants 1 to 10, the first word belonging to variant 1. Variants 0 and 11
// fall outside and get no jump.
const Values setup_entries{{mem.u32(0x8010952C),
                            {0x801157D8, 0x801157E4, 0x801157F0, 0x80115810, 0x80115818, 0x80115824, 0x80115844,
                             0x801157D8, 0x801157D8, 0x801157D8}}};
// This table follows the ten set-up words directly and is indexed the same way, so 0x80139000, the
// fifth word, is where variant 5 goes.
const Values run_entries{{mem.u32(0x80109554),
                          {0x80115890, 0x801159A8, 0x801159C8, 0x801159D4, 0x80139000, 0x80115890, 0x80115890,
                           0x80115890, 0x80115890, 0x80115890}}};

// Variant 2 has two parts; variant 0 none.
const Values tables = setup_entries + run_entries
                      + Values{{mem.u32(0x80132FEC + 8), layout},
                               {mem.u8(0x80133018 + 4), 2},
                               {layout.s16(0), {1, 2, 3, 4, 5, 6, 7, -8, 11, 12, 13, 14, 15, 16, 17, 18}}};

// A layout row is eight halfwords. The first goes to the part's +6, the next three to +0, +2 and
// +4, the next three to +8, +0xA and +0xC, and the last is the third argument of
// resident_80051B04, -8 for the first part.
TEST(MultiPart, BuildsItsPartsFromTheLayout) {
    // The stack count must reach the part count before any record is taken. With 1 for 2 parts
    // nothing is allocated and the state becomes 3, though `count` has already been written.
    play({"stage-f-01",
          run_multi_part,
          {self},
          tables + Values{{variant, 2}, {object_stack_count, 2}, {self.u8(0xBF), 9}},
          {{resident_8007AAE8, {part0, part1}}}},
         {
             {"two parts, then the variant's set-up entry",
              {},
              {},
              {resident_8007AAE8,
               {resident_80051B04, part0, 12, -8},
               resident_8007AAE8,
               {resident_80051B04, part1, 12, 18}},
              {{count, 2},
               {count_copy, 2},
               {state, 1},
               {self.u32(0xC0), part0},
               {self.u32(0xC4), part1},
               {part0.s16(6), 1},
               {part0.s16(0), 2},
               {part0.s16(2), 3},
               {part0.s16(4), 4},
               {part0.s16(8), 5},
               {part0.s16(0xA), 6},
               {part0.s16(0xC), 7},
               {part1.s16(6), 11},
               {part1.s16(0xC), 17},
               {byte_BF, 0},
               {heading, 0xFE5C}}},
             {"a stack count equal to the parts is enough", {object_stack_count, 2}, {}, {etc}, {state, 1}},
             {"one record short", {object_stack_count, 1}, {}, {}, only({{count, 2}, {state, 3}})},
             {"a negative stack count is below even a count of 0",
              {{object_stack_count, -1}, {variant, 0}},
              {},
              {},
              only({{count, 0}, {state, 3}})},
         });
}

// Read as signed halfwords, the heading 0xFC00 is -1024 and 0xFD61 is -671. In variants 3 and 6
// the heading must be in place before the entry makes its call. Variant 3 keeps the answer of its
// call at +0x60.
TEST(MultiPart, SetUpEntriesByVariant) {
    const Values start = tables + Values{{object_stack_count, 5}};
    play({"stage-f-01", run_multi_part, {self}, start},
         {
             {"variant 0 has no entry", {variant, 0}, {}, {}, {{state, 1}, {count, 0}, {count_copy, 0}, {heading, 0}}},
             {"variant 1", {variant, 1}, {}, {}, {heading, 0xFC00}},
             {"variant 3 calls resident_80074590",
              {variant, 3},
              {{resident_80074590, 0x4444}},
              {{resident_80074590, 129, 0, 0, with({heading, 0xFC00})}},
              {self.u32(0x60), 0x4444}},
             {"variant 4", {{variant, 4}, {heading, 5}}, {}, {}, {heading, 0}},
             {"variant 5", {variant, 5}, {}, {}, {heading, 0xFD61}},
             {"variant 6 sets +0xBF and +0x46",
              {variant, 6},
              {},
              {{resident_80040C00, 86, with({heading, 0x0105})}},
              {{byte_BF, 1}, {self.u8(0x46), 1}}},
             {"variant 7",
              {{variant, 7}, {self.u8(0x46), 3}},
              {},
              {},
              {{heading, 0xFC00}, {byte_BF, 1}, {self.u8(0x46), 0}}},
             {"variant 11 is past the entries", {variant, 11}, {}, {}, {{state, 1}, {heading, 0}}},
         });
}

// Variant 1 sets +0x05 before it spawns, and that byte keeps a second run from spawning again.
TEST(MultiPart, RunEntries) {
    // Sums wrap at 16 bits: 65500 + 140 leaves 104 for the first child, and 100 - 200 gives
    // 0xFF9C. The third child is placed from part 2, 10 + 140 = 150. The sixth is placed from part
    // 3 with 64 taken off where the first has 64 added: 7 - 64 is 0xFFC7.
    const Values parts{{self.u32(0xC4), part1},  {self.u32(0xC8), part2}, {self.u32(0xCC), part3},
                       {part1.u16(0x2C), 65500}, {part1.u16(0x30), 100},  {part1.u16(0x34), 1000},
                       {part2.u16(0x2C), 10},    {part3.u16(0x34), 7},    {part1.s16(0xA), 0x321}};
    const Values start = run_entries + parts + Values{{state, 1}};
    // Three of the six spawn answers are 0. A failed spawn must not stop the ones after it, so the
    // sixth call still yields `child_c`.
    play({"stage-f-01",
          run_multi_part,
          {self},
          start,
          {{spawn_variant_without_parent, {child_a, 0, child_b, 0, 0, child_c}}}},
         {
             {"variant 1 spawns six children once",
              {variant, 1},
              {},
              {{resident_800517F8, self, with({self.u8(5), 1})},
               {spawn_variant_without_parent, self},
               spawn_variant_without_parent,
               spawn_variant_without_parent,
               spawn_variant_without_parent,
               spawn_variant_without_parent,
               spawn_variant_without_parent,
               {resident_800517F8, self}},
              {{self.u8(5), 1},
               {self.u8(1), 1},
               {child_a.u8(0x28), 0x80},
               {child_a.u16(0x2E), 104},
               {child_a.u16(0x32), 0xFF9C},
               {child_a.u16(0x36), 1064},
               {child_b.u16(0x2E), 150},
               {child_b.u16(0x32), 0xFF38},
               {child_b.u16(0x36), 64},
               {child_c.u16(0x2E), 140},
               {child_c.u16(0x36), 0xFFC7},
               {child_c.u8(0x28), 0x80}}},
             {"a second run spawns nothing",
              {{variant, 1}, {self.u8(5), 1}},
              {},
              {{resident_800517F8, self}},
              only({self.u8(1), 1})},
             {"variant 2 steps part 1 and copies its half +0x0A to part 2",
              {variant, 2},
              {},
              {{progress_sequence, self, part1}, resident_800517F8},
              only({{part2.s16(0xA), 0x321}, {self.u8(1), 1}})},
             {"variant 3 steps part 1",
              {variant, 3},
              {},
              {{progress_sequence, self, part1}, resident_800517F8},
              only({self.u8(1), 1})},
             {"variant 4 only sets +0x01 and calls resident_800517F8",
              {variant, 4},
              {},
              {{resident_800517F8, self}},
              only({self.u8(1), 1})},
             {"variant 0 only sets +0x01 and calls resident_800517F8",
              {variant, 0},
              {},
              {{resident_800517F8, self}},
              only({self.u8(1), 1})},
             {.name = "a foreign word leaves to the host", .given = {variant, 5}, .calls = {}, .exit = 0x80139000},
         });
}

// Variant 6 passes on the word at +0x60 before the actor itself goes to resident_8007A624. Variant
// 3 has the same word set here and does not pass it on.
TEST(MultiPart, State3AndTheStatesThatDoNothing) {
    play({"stage-f-01", run_multi_part, {self}, {{state, 3}, {self.u32(0x60), 0x4444}}},
         {
             {"variant 6 hands the call's answer to resident_80074AF0",
              {variant, 6},
              {},
              {{resident_80074AF0, 0x4444}, {resident_8007A624, self}},
              only()},
             {"others only call resident_8007A624", {variant, 3}, {}, {{resident_8007A624, self}}, only()},
             {"state 2", {state, 2}, {}, {}, only()},
             {"state 4", {state, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
