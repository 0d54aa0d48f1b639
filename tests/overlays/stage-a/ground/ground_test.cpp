/*
 * Checks how stage-a finds the ground under a point and how it decides whether a zone is active.
 * The probe at 0x8012DE84 writes a point to scratch memory, looks up a cell, follows redirections
 * and calls the cell scan, which picks a surface by height; the probe then turns that surface's
 * normal into two angles. The scan is tested first, on its own, and is a stubbed call in the
 * probe's test. The activity test at 0x8012DFDC is likewise run directly and then stubbed for the
 * routine that asks it before making a resident call.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), cell = record(1), surfaces = record(2), normals = record(3),
                 redirect_cell = record(4);
// These scratch places are how the routines pass results along. The scan reads cell_pointer and
// probe_y and writes height, flags, normal and cursor. The probe sets probe_y as the middle
// halfword of the point at 0x1F8001BC.
constexpr Place height = mem.s16(0x1F8001A4), flags = mem.u16(0x1F8001A6), normal = mem.u32(0x1F8001E8),
                cursor = mem.u32(0x1F8001EC), cell_pointer = mem.u32(0x1F8001E0), probe_y = mem.s16(0x1F8001BE);
constexpr Address scan_cell = 0x8012DC6C;

// A cell holds a flag word, a first index and a count, so {8, 1, 5} covers entries 1 to 5. An
// entry is eight bytes, namely flags, height, slope and normal number, which puts entry 1 at
// surfaces + 8 and the end at surfaces + 48. A normal is three bytes, so number 2 is normals + 6.
// Flags 0x100 lack bit 0x0001 of the usable 0x101, and 0x301 adds bit 0x0200.
TEST(GroundProbe, ChoosesASurfaceByHeight) {
    constexpr Address resident_80048360 = 0x80048360;
    // From index 1 on: a usable entry at 1000, two that are not usable, and usable ones at 500 and 0.
    const Values ground{
        {cell_pointer, cell},
        {mem.u32(0x1F8001D8), {surfaces, normals}},
        {cell.u16(0), {8, 1, 5}},
        {surfaces.s16(8), {0x101, 1000, 0, 1, 0x100, 900, 0, 9, 0x301, 800, 0, 9, 0x1101, 500, 0, 2, 0x2101, 0, 0, 3}},
        {mem.s16(0x1F8001C2), 20},
        {height, 77},
        {flags, 77}};
    // One entry of height 1000 is left, with slope -100. With bit 0x0008 the height is 1000 +
    // (-100 * 20 >> 6): -2000 / 64 is -31.25, rounded down to -32, giving 968. In the divisor 0
    // rows the processor does not trap: the quotient is -1 for a dividend that is not negative and
    // 1 for a negative one, hence 999 and 1001.
    const Values sloping{{cell.u16(4), 1}, {surfaces.s16(12), -100}};
    // The scan keeps the last usable entry whose height is at least probe_y - 300 and stops at the
    // first usable one below that. For 800 the bound is 500, so the entry at 500 is kept and
    // cursor rests on the next, surfaces + 40. For 801 the bound is 501 and the entry at 1000
    // stays. If the first usable entry is already too low it is taken anyway. With no usable
    // entry, height and flags become 0 and so does the answer.
    play({"stage-a", scan_cell, {}, ground},
         {
             {"just within the margin",
              {probe_y, 800},
              {},
              {resident_80048360},
              only({{height, 500}, {flags, 0x1101}, {normal, normals + 6}, {cursor, surfaces + 40}}),
              1},
             {"just beyond it",
              {probe_y, 801},
              {},
              {resident_80048360},
              {{height, 1000}, {flags, 0x101}, {normal, normals + 3}},
              1},
             {"no height reaches the probe height less 300",
              {probe_y, 2000},
              {},
              {resident_80048360},
              {{height, 1000}, {flags, 0x101}, {normal, normals + 3}, {cursor, surfaces + 8}},
              1},
             {"every height reaches the probe height less 300",
              {probe_y, -900},
              {},
              {resident_80048360},
              {{height, 0}, {flags, 0x2101}, {cursor, surfaces + 48}},
              1},
             {"empty cell",
              {cell.u16(4), 0},
              {},
              {resident_80048360},
              only({{height, 0}, {flags, 0}, {cursor, surfaces + 8}}),
              0},
             {"no entry is usable",
              {cell.u16(2), {2, 2}},
              {},
              {resident_80048360},
              only({{height, 0}, {flags, 0}, {cursor, surfaces + 32}}),
              0},
             {"the first formula, by bit 0x0008", sloping, {}, {resident_80048360}, {height, 968}},
             {"the formula without bit 0x0008",
              {sloping, {cell.u16(0), 0}},
              {resident_80048360, 0x10003},
              {resident_80048360},
              {height, 972}},
             {"divisor 0, positive product",
              {sloping, {cell.u16(0), 0}},
              {resident_80048360, 0x3F},
              {resident_80048360},
              {height, 999}},
             {"divisor 0, negative product",
              {sloping, {cell.u16(0), 0}, {surfaces.s16(12), 100}},
              {resident_80048360, 0x3F},
              {resident_80048360},
              {height, 1001}},
         });
}

// Bit 0x4000 in a cell's first word marks a redirection and the low bits name the zone: 0x4009
// changes the actor's zone byte from 2 to 9, and the lookup starts over from the point.
TEST(GroundProbe, FollowsRedirectionsAndMeasuresTheSlope) {
    constexpr Address resident_80047778 = 0x80047778, resident_80049968 = 0x80049968, resident_80047CBC = 0x80047CBC;
    const Values ground{
        {cell_pointer, cell}, {redirect_cell.u16(0), 0x4009}, {normal, normals},   {normals.s8(0), {-3, -100, 4}},
        {self.u8(0x2A), 2},   {self.s16(0x2E), 10},           {self.s16(0x36), 30}};
    // x and z come from the actor, but the middle value is the y passed as an argument. The point
    // is written before the lookup, so it remains when no cell or surface is found.
    const Values point{mem.s16(0x1F8001BC), {10, -20, 30}};
    // The normal (-3, -100, 4) is measured in two steps. atan2(4, -3) answers 100, which is stored
    // negated within 4096 as 3996. The horizontal length is isqrt(9 + 16) = 5, and atan2(-100, 5)
    // answers -900, stored as it is.
    play({"stage-a",
          0x8012DE84,
          {self, -20},
          ground,
          {{resident_80047CBC, 1}, {scan_cell, 1}, {math::atan2, {100, -900}}}},
         {
             {"found",
              {},
              {},
              {{resident_80047778, self, -20},
               {resident_80049968, 2},
               resident_80047CBC,
               scan_cell,
               {math::atan2, 4, -3},
               {math::isqrt, 25},
               {math::atan2, -100, 5}},
              only({point, {mem.s16(0x1F8001A0), {3996, -900}}}),
              1},
             {"redirected",
              {},
              {resident_80047CBC, {sets({cell_pointer, redirect_cell}, 1), sets({cell_pointer, cell}, 1)}},
              {resident_80047778,
               {resident_80049968, 2},
               resident_80047CBC,
               resident_80047778,
               {resident_80049968, 9},
               resident_80047CBC,
               scan_cell,
               etc},
              {self.u8(0x2A), 9},
              1},
             {"no cell",
              {},
              {resident_80047CBC, 0},
              {resident_80047778, resident_80049968, resident_80047CBC},
              only(point),
              0},
             {"no surface", {}, {scan_cell, 0}, {etc, scan_cell}, only(point), 0},
             {"switched off", {mem.u8(0x800BF873), 1}, {}, {}, only(), 0},
         });
}

constexpr Place rule_set = mem.u8(0x800BF871), scratch_1F800207 = mem.u8(0x1F800207), ref_x = mem.s16(0x1F800160),
                ref_y = mem.s16(0x1F800162);

TEST(ActivityTest, DependsOnTheScratchByteAndRefPosition) {
    // Limits belong to the active side: ref_x 7500 and 11000 pass while 7499 and 11001 fail. For
    // ref_y the limit works downwards, so -7200 passes and -7199 fails. With rule_set 16,
    // selectors 20 to 26 go through the table; 19 and 36 lie outside it and answer 1.
    const struct {
        int rule_set, selector;
        Place place;
        std::vector<int> active, inactive;
    } cases[] = {
        {8, 0x107, ref_x, {7500, 11000}, {7499, 11001}},
        {0, 10, scratch_1F800207, {10}, {11}},
        {0, 11, scratch_1F800207, {7, 11}, {10}},
        {0, 20, rule_set, {9, 15, 21}, {8, 16, 20}},
        {16, 19, ref_x, {0}, {}},
        {16, 36, ref_x, {0}, {}},
        {16, 20, ref_x, {13000}, {12999}},
        {16, 21, ref_y, {-7200}, {-7199}},
        {16, 22, scratch_1F800207, {26}, {25}},
        {16, 23, ref_y, {-6400}, {-6399}},
        {16, 24, scratch_1F800207, {28, 29, 35}, {27, 30}},
        {16, 25, scratch_1F800207, {28}, {27}},
        {16, 26, scratch_1F800207, {0}, {}},
    };
    for (const auto& c : cases) {
        Machine machine("stage-a");
        machine.given({{rule_set, c.rule_set},
                       {mem.u32(0x8010A080),
                        {0x8012E0C4, 0x8012E0E4, 0x8012E0F4, 0x8012E104, 0x8012E114, 0x8012E144, 0x8012E15C}}});
        // The value is written after the row's rule_set, so in the row whose place is rule_set it
        // replaces the 0 given there.
        for (const int value : c.active)
            EXPECT_EQ(machine.set(c.place, value).call(0x8012DFDC, c.selector), 1) << c.selector << ' ' << value;
        for (const int value : c.inactive)
            EXPECT_EQ(machine.set(c.place, value).call(0x8012DFDC, c.selector), 0) << c.selector << ' ' << value;
    }
    // A table word that is none of the seven test blocks is left for, and stays in v0.
    Machine machine("stage-a");
    // Selector 20 uses the first table word, so replacing that one is enough.
    machine.given({{rule_set, 16}, {mem.u32(0x8010A080), nowhere}});
    EXPECT_EQ(u32(machine.call(0x8012DFDC, 20)), nowhere);
    EXPECT_EQ(machine.exit(), nowhere);
}

TEST(ActivityTest, LeavesTheTableWordsAddressInV1) {
    const Values ground{
        {rule_set, 16},
        {mem.u32(0x8010A080), {0x8012E0C4, 0x8012E0E4, 0x8012E0F4, 0x8012E104, 0x8012E114, 0x8012E144, 0x8012E15C}}};
    // The table index is the selector less 20; selector 23, for instance, leaves 0x8010A080 + 12 =
    // 0x8010A08C in v1. These test blocks do not overwrite v1, so the address is still there on
    // return.
    for (const int selector : {20, 21, 22, 23, 26})
        play({"stage-a", 0x8012DFDC, {selector}, ground},
             {{"by the table", {}, {}, {}, {{v1, 0x8010A080 + 4 * (selector - 20)}}}});
    // The test block for selector 25 keeps its compare there instead.
    play({"stage-a", 0x8012DFDC, {25}, ground}, {
                                                    {"below 28", {scratch_1F800207, 27}, {}, {}, {{v1, 1}}, 0},
                                                    {"28", {scratch_1F800207, 28}, {}, {}, {{v1, 0}}, 1},
                                                });
    // A test block of selector 20 or 22 that fails leaves for the answer of 0 with the 1 of its test's delay slot in
    // v0.
    for (const int selector : {20, 22})
        play({"stage-a", 0x8012DFDC, {selector}, ground},
             {{.name = "failed", .answers = {0x8012E058, stops}, .holds = {v0, 1}, .exit = 0x8012E058}});
}

TEST(ActivityTest, GatesTheResidentCall) {
    constexpr Address activity_test = 0x8012DFDC, resident_8007778C = 0x8007778C;
    // The actor's zone byte at +0x2A is the selector. An answer of 0 is returned at once and the
    // resident routine is not called; otherwise that routine's own result, here 5, is passed back.
    play({"stage-a", 0x8012E168, {self}, {self.u8(0x2A), 7}, {resident_8007778C, 5}},
         {
             {"inactive", {}, {}, {{activity_test, 7}}, only(), 0},
             {"active", {}, {activity_test, 1}, {activity_test, {resident_8007778C, self}}, only(), 5},
         });
}

}  // namespace
}  // namespace test
