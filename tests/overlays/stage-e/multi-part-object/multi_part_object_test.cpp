/*
 * Runs the routine at run_multi_part and checks how it builds an object from a list of parts and
 * then steps it. The byte main_state decides which half runs: building leaves it at 1, or at 3
 * when too few records are free, and the second test starts from those later states. Most rows
 * swap one word in a table of code addresses to choose the branch taken.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), list = record(1), part_0 = record(2), part_1 = record(3), part_2 = record(4);
// progress_sequence (stage E): "the shared sub-state step"
constexpr Address run_multi_part = 0x80113710, resident_8007AAE8 = 0x8007AAE8, resident_80051B04 = 0x80051B04,
                  progress_sequence = 0x80113554;
constexpr Place main_state = self.u8(4), variant = self.u8(3), object_stack_count = mem.s16(0x800ED098);

/// Variant 2 has two parts, from the list at `list`.
const Values variant_two = {{variant, 2},
                            {mem.u8(0x80135B24 + 4), 2},
                            {mem.u32(0x80135B0C + 8), list},
                            {list.s16(0), {1, 2, 3, 4, 5, 6, 7, -10}},
                            {list.s16(16), {11, 12, 13, 14, 15, 16, 17, 20}}};
// Both words are entry 2 of their tables, at four bytes an entry, to match variant 2. The tables
// start 0x18 bytes apart, room for entries 0 to 5, so variant 6 lies beyond them.
constexpr Place finishing = mem.u32(0x8010975C + 8), frame_step = mem.u32(0x80109774 + 8);

TEST(MultiPartObject, BuildsItsPartsFromTheList) {
    // A list entry is eight halfwords. Its first lands fourth in the part, so 1, 2, 3, 4 becomes
    // 2, 3, 4, 1; its eighth, -10 or 20, goes to resident_80051B04 as the last argument.
    const Values made = {{self.u8(8), {2, 2}},
                         {main_state, 1},
                         {self.u32(0xC0), {part_0, part_1}},
                         {part_0.s16(0), {2, 3, 4, 1, 5, 6, 7}},
                         {part_1.s16(0), {12, 13, 14, 11, 15, 16, 17}},
                         {self.u8(0x0D), 4},
                         {part_0.u8(0x3F), 16}};
    // Two free records are just enough for two parts. With one, +8 already holds the part count
    // when the routine gives up, and no record is taken. "finishing B" replaces the 3 copied from
    // the list by 650, so the finishing code must run after the copy.
    play({"stage-e-02",
          run_multi_part,
          {self},
          {variant_two, {object_stack_count, 2}, {finishing, 0x801139B8}},
          {resident_8007AAE8, {part_0, part_1}}},
         {
             {"with enough records free",
              {},
              {},
              {resident_8007AAE8,
               {resident_80051B04, part_0, 12, -10},
               resident_8007AAE8,
               {resident_80051B04, part_1, 12, 20}},
              made},
             {"with one too few", {object_stack_count, 1}, {}, {}, only({{self.u8(8), 2}, {main_state, 3}})},
             {"finishing A",
              {finishing, 0x801138E4},
              {},
              {etc},
              {made, {self.u8(0x46), 1}, {self.u8(0xBF), 1}, {self.u8(0x5E), 0}}},
             {"finishing B", {finishing, 0x801138F8}, {}, {etc}, {{part_0.s16(2), 650}}},
             {"finishing C",
              {finishing, 0x80113908},
              {},
              {etc, {0x80040C00, 86}},
              {{self.u8(0x46), 1}, {self.u8(0xBF), 1}}},
             {"finishing D",
              {{finishing, 0x80113924}, {self.u8(0x46), 1}},
              {},
              {etc},
              {{self.u8(0xBF), 1}, {self.u8(0x46), 0}, {self.s16(0x56), 3072}}},
         });
}

TEST(MultiPartObject, RunsItsVariantsStep) {
    const Values parts = {
        {main_state, 1}, {variant, 2}, {self.u32(0xC0), {part_0, part_1, part_2}}, {part_1.s16(0x0A), 99}};
    // Byte +1 must already be 1 when 0x800517F8 is entered, not merely by the end of the step.
    const Calls byte_01_calls = {{0x800517F8, self, with({self.u8(1), 1})}};
    // In F the callee changes part_1's +0x0A from 99 to 77 and part_2 receives 77, so the copy has
    // to read the field after progress_sequence returns.
    play({"stage-e-02", run_multi_part, {self}, parts},
         {
             {"F",
              {frame_step, 0x8011396C},
              {{progress_sequence, sets({part_1.s16(0x0A), 77})}},
              {{progress_sequence, self, part_1}, byte_01_calls},
              {{part_2.s16(0x0A), 77}}},
             {"G",
              {frame_step, 0x8011398C},
              {},
              {{progress_sequence, self, part_1}, byte_01_calls},
              only({self.u8(1), 1})},
             {"H", {frame_step, 0x80113998}, {}, byte_01_calls, only({self.u8(1), 1})},
             {"a variant beyond the tables", {variant, 6}, {}, byte_01_calls, only({self.u8(1), 1})},
             {"state 2 does nothing", {main_state, 2}, {}, {}, only()},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{0x8007A624, self}}, only()},
             {"beyond", {main_state, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
