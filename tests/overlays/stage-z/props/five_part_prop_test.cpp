/*
 * Runs two stage-z-02 routines of a five-part prop, at 0x8012ECA0 and 0x8012EDC8, against planted
 * memory and checks the calls, writes and results. The first fills five part records from a table
 * and keeps their addresses in the prop from +0xC0; the second walks that same array, taking the
 * number of parts from +8. The second test plants the addresses itself, so it does not need the
 * first to have run.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), effect = record(1);
constexpr Record parts[] = {record(2), record(3), record(4), record(5), record(6)};
constexpr Place object_stack_count = mem.s16(0x800ED098), sub_state = self.u8(5);
constexpr Address resident_8007AAE8 = 0x8007AAE8, resident_80051B04 = 0x80051B04, resident_800517F8 = 0x800517F8,
                  resident_800310F4 = 0x800310F4, resident_80074590 = 0x80074590;

TEST(FivePartProp, BuildsItsParts) {
    Values table, posed;
    for (int i = 0; i < 5; ++i) {
        // Rows are six halfwords, hence the stride of 12. The numbers never repeat, 1 to 6 in the
        // first row and 41 to 46 in the last, so a value from the wrong row or column shows.
        table = table
                + Values{{mem.s16(0x8013F310 + 12 * i),
                          {10 * i + 1, 10 * i + 2, 10 * i + 3, 10 * i + 4, 10 * i + 5, 10 * i + 6}}};
        // A row does not land in one run: -1 sits at +6 and pushes the fourth number to +8. Part 1
        // ends as 11, 12, 13, -1, 14, 15, 16.
        posed =
            posed
            + Values{{self.u32(0xC0 + 4 * i), parts[i]},
                     {parts[i].s16(0), {10 * i + 1, 10 * i + 2, 10 * i + 3, -1, 10 * i + 4, 10 * i + 5, 10 * i + 6}}};
    }
    const Values set_up{{self.u8(8), {5, 5}}, {self.u8(0x0B), 0}, {self.u8(0x0D), 0}, {self.s16(0x54), {0, 0, 0}}};
    Calls built;
    for (int i = 0; i < 5; ++i) built = built + Calls{resident_8007AAE8, {resident_80051B04, parts[i], 12, 14}};
    // Both 4 and -1 must leave early with +4 set to 3 and no calls, so the count is compared as
    // signed; unsigned, -1 would read as 65535 and pass.
    play({"stage-z-02",
          0x8012ECA0,
          {self},
          table,
          {resident_8007AAE8, {parts[0], parts[1], parts[2], parts[3], parts[4]}}},
         {{"4 on the object stack", {object_stack_count, 4}, {}, {}, only({self.u8(4), 3})},
          {"a count below zero", {object_stack_count, -1}, {}, {}, only({self.u8(4), 3})},
          {"five", {object_stack_count, 5}, {}, built + Calls{{resident_800517F8, self}}, only({set_up, posed})}});
}

TEST(FivePartProp, ReleasesAnEffectAtEachPart) {
    constexpr Place progress_800BF926 = mem.u8(0x800BF926), progress_800BF9C0 = mem.u8(0x800BF9C0);
    Values held{{self.u8(8), 5}};
    // The low half of each word is what reaches the effect; the upper halves 1, 2 and 3 must not.
    // Part 0 has -32700 in the middle word, and 100 less, -32800, wraps in 16 bits to the expected
    // 32736.
    for (int i = 0; i < 5; ++i)
        held = held
               + Values{{self.u32(0xC0 + 4 * i), parts[i]},
                        {parts[i].u32(0x2C), {0x10000u + i, 0x20000u + u32(-32700 + i) % 0x10000, 0x30000u + 7}}};
    Calls released;
    for (int i = 0; i < 5; ++i)
        released = released + Calls{{resident_800310F4, 1557, 0}, {resident_80074590, 56, 13, 0}};
    const Values shown_flag_set{self.u8(1), 1};
    // In "set off" one request gets a record and the rest get 0: 0x80074590 follows that one
    // alone, yet the walk still asks for all five parts and ends in sub-state 99.
    play({"stage-z-02", 0x8012EDC8, {self}, held},
         {{"0x800BF926 at 0", {}, {}, {{resident_800517F8, self}}, only({shown_flag_set, {sub_state, 1}}), 1},
          {"0x800BF926 nonzero",
           {progress_800BF926, 3},
           {},
           {{resident_800517F8, self}},
           only({shown_flag_set, {sub_state, 99}}),
           1},
          {"armed", {sub_state, 1}, {}, {{resident_800517F8, self}}, only(shown_flag_set), 1},
          {"set off",
           {{sub_state, 1}, {progress_800BF9C0, 0x80}, {effect.u8(0x28), 2}},
           {resident_800310F4, {effect, 0}},
           {{resident_800310F4, 1557, 0},
            {resident_80074590, 56, 13, 0},
            {resident_800310F4, 1557, 0},
            {resident_800310F4, 1557, 0},
            {resident_800310F4, 1557, 0},
            {resident_800310F4, 1557, 0},
            {resident_800517F8, self}},
           only({shown_flag_set,
                 {sub_state, 99},
                 {effect.u8(3), 0},
                 {effect.u8(0x28), 0x82},
                 {effect.s16(0x50), {0, 32736, 7}},
                 {effect.s16(0x58), {15744, -7912, 10370}}}),
           1},
          {"at every part",
           {{sub_state, 1}, {progress_800BF9C0, 0x80}},
           {resident_800310F4, effect},
           released + Calls{{resident_800517F8, self}},
           {{sub_state, 99}},
           1},
          {"no parts",
           {{sub_state, 1}, {progress_800BF9C0, 0x80}, {self.u8(8), 0}},
           {},
           {{resident_800517F8, self}},
           only({shown_flag_set, {sub_state, 99}}),
           1},
          {"done",
           {{sub_state, 99}, {progress_800BF9C0, 0x80}},
           {},
           {{resident_800517F8, self}},
           only(shown_flag_set),
           1}});
}

}  // namespace
}  // namespace test
