/*
 * Enters four linked bounds routines of one stage at their own addresses and checks the calls each
 * makes and the memory it leaves. The routine at 0x8010C928 caps y or runs the gated tests, and in
 * each case here finishes with the bounds check at 0x8010C2EC. The gated tests can in turn reach
 * the routine that picks a progress code. Calls between the four are checked as calls, while their
 * effects have tests of their own. They share the progress bytes: 0x800BF816 switches branches,
 * and 0x800BF839 is nonzero once a progress group has been written.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_80022C78 = 0x80022C78, resident_80054198 = 0x80054198, gated_tests = 0x8010C7BC,
                  keep_in_bounds = 0x8010C2EC, write_progress_code = 0x8010C6EC;
// 0x800BF83A must be a 16-bit place because codes such as 0x111 and 0x300 do not fit in a byte.
constexpr Place progress_800BF816 = mem.u8(0x800BF816), variant_number = mem.u8(0x800BF817),
                height_limit_800BF812 = mem.u16(0x800BF812), object_gate_byte = mem.u8(0x1F800137),
                progress_800BF80D = mem.u8(0x800BF80D), progress_800BF839 = mem.u8(0x800BF839),
                progress_800BF873 = mem.u8(0x800BF873), progress_800BFE56 = mem.u16(0x800BFE56),
                progress_800BF871 = mem.u8(0x800BF871), progress_800BF9FB = mem.u8(0x800BF9FB),
                progress_800BF8BE = mem.u8(0x800BF8BE), scratch_1F800236 = mem.u8(0x1F800236),
                progress_800BF80F = mem.u8(0x800BF80F), progress_800BF83A = mem.u16(0x800BF83A);
// The coordinates are signed halves: cases go below zero, such as x at -5 and y at -0x12C0, and
// must compare as less than the bounds.
constexpr Place x = self.s16(0x2E), y = self.s16(0x32), z = self.s16(0x36), height_62 = self.s16(0x62),
                byte_2A = self.u8(0x2A), half_6A = self.u16(0x6A), byte_17B = self.u8(0x17B);

// The values a bounds hit leaves when it writes progress instead of just moving the actor. Setting
// 0x800BF839 to 1 matters later, because the gated tests do not call the progress code routine
// while that byte is set.
Values group_with(int s, int code) {
    return {{scratch_1F800236, s},
            {object_gate_byte, 2},
            {progress_800BF80F, 2},
            {progress_800BF839, 1},
            {progress_800BF83A, code}};
}

TEST(Bounds, HoldsTheHeightLimitOrRunsTheGatedTestsWithByte816Clear) {
    // The limit applies to y plus +0x62, so 500 with a height of 100 stops y at 500 - 100 = 400.
    const Values limit_set{{progress_800BF816, 1}, {height_limit_800BF812, 500}, {height_62, 100}, {x, 0x2BC}};
    // y at 400 already counts as reaching the limit, 399 does not. With 0x800BF817 at 2 and z
    // above 0x41E6 the limit is 540, so y 445 becomes 440; at z 0x41E6 it is still 500, giving
    // 400. With 0x800BF817 at 5, x is raised to 0x19DF even when +0x145 bit 0 is set, though that
    // bit stops the height limit. A clear 0x800BF816 leads to the gated tests only if
    // object_gate_byte is clear too.
    play({"stage-e-01", 0x8010C928, {self}, limit_set},
         {
             {.name = "at the height limit",
              .given = {y, 400},
              .calls = {{resident_80022C78, self, 500}, {keep_in_bounds, self}},
              .holds = only({{y, 400}, {self.u8(0x29), 0x80}}),
              .accesses = {etc, load(self.u8(0x145)), load(height_62), load(y), store(y), resident_80022C78,
                           etc}},  // read once
             {"y below the limit", {y, 399}, {}, {keep_in_bounds}, only()},
             {"+0x145 bit 0 set", {{y, 450}, {self.u8(0x145), 1}}, {}, {keep_in_bounds}, only()},
             {"byte 0x800BF817 2, z above 0x41E6",
              {{variant_number, 2}, {z, 0x41E7}, {y, 445}},
              {},
              {{resident_80022C78, self, 540}, keep_in_bounds},
              {{y, 440}}},
             {"byte 0x800BF817 2, z at 0x41E6",
              {{variant_number, 2}, {z, 0x41E6}, {y, 445}},
              {},
              {{resident_80022C78, self, 500}, keep_in_bounds},
              {{y, 400}}},
             {"byte 0x800BF817 5",
              {{variant_number, 5}, {x, 0x19DE}, {self.u8(0x145), 1}},
              {},
              {keep_in_bounds},
              only({x, 0x19DF})},
             {"byte 0x800BF817 5, x at 0x19E0", {{variant_number, 5}, {x, 0x19E0}}, {}, {keep_in_bounds}, only()},
             {"byte 0x800BF816 clear",
              {progress_800BF816, 0},
              {},
              {{gated_tests, self}, {keep_in_bounds, self}},
              only()},
             {"byte 0x800BF816 clear, object_gate_byte set",
              {{progress_800BF816, 0}, {object_gate_byte, 1}},
              {},
              {keep_in_bounds},
              only()},
         });
}

TEST(Bounds, KeepsTheMainActorWithinTheStage) {
    // The least x is 0x2BC. At 0x2BB the routine either writes the group and leaves x alone, or
    // moves x back to 0x2BC when +0x17B or 0x800BF873 prevents the write; 0x800BF816 set skips
    // this bound. The far z bound works the other way round: it needs 0x800BF816 set, y at -0x12BF
    // or more and 0x800BF9FB not at 3. With +0x2A at 0x10, z is held at 0x3CBE whether or not the
    // group is written, and y must be at least -0x1855 for the write.
    play({"stage-e-01", 0x8010C2EC, {self}, {{x, 0x2BC}, {y, 0}, {z, 0}}},
         {
             {"least x writes the progress group", {x, 0x2BB}, {}, {}, only(group_with(1, 7))},
             {"least x with B not 0", {{x, 0x2BB}, {byte_17B, 1}}, {}, {}, only({x, 0x2BC})},
             {"least x while byte 0x800BF873 is set", {{x, 0x2BB}, {progress_800BF873, 1}}, {}, {}, only({x, 0x2BC})},
             {"least x with 0x800BF816 set", {{x, -5}, {progress_800BF816, 1}}, {}, {}, only()},
             {"inside", {}, {}, {}, only()},
             {"far z with 0x800BF816 set",
              {{z, 0x4E21}, {y, -0x12BF}, {progress_800BF816, 1}},
              {},
              {},
              only(group_with(2, 0x300))},
             {"far z with 0x800BF816 clear", {z, 0x4E21}, {}, {}, only()},
             {"far z with byte 0x800BF9FB at 3",
              {{z, 0x4E21}, {progress_800BF816, 1}, {progress_800BF9FB, 3}},
              {},
              {},
              only()},
             {"far z with y below -0x12BF", {{z, 0x4E21}, {y, -0x12C0}, {progress_800BF816, 1}}, {}, {}, only()},
             {"byte +0x2A at 0x10 writes the progress group",
              {{byte_2A, 0x10}, {z, 0x3CBE}},
              {},
              {{resident_80054198, self}},
              only({group_with(1, 0x200), {z, 0x3CBE}})},
             {"byte +0x2A at 0x10 with B not 0",
              {{byte_2A, 0x10}, {z, 0x4000}, {progress_800BF80D, -1}},
              {},
              {resident_80054198},
              only({z, 0x3CBE})},
             {"byte +0x2A at 0x10 with y below -0x1855",
              {{byte_2A, 0x10}, {z, 0x4000}, {y, -0x1856}},
              {},
              {resident_80054198},
              only({z, 0x3CBE})},
             {"byte +0x2A at 0x10, z at 0x3CBD", {{byte_2A, 0x10}, {z, 0x3CBD}}, {}, {}, only()},
         });
}

TEST(Bounds, ChangesStateLiftsOrWritesTheProgressCode) {
    // Meets the conditions for the progress code with y exactly on its bound. Cases append a
    // second value for a place to replace the one given here.
    const Values with_bit_0x02_of_800BFE56{{progress_800BFE56, 2}, {y, -0x8FB}};
    // The four bytes from +4 are written as a set, so the state change also clears +6 and +7.
    const Values state_change{{self.u8(0), 3}, {self.u8(4), {2, 5, 0, 0}}};
    // The 0x0F00 field of +0x6A decides: 0x8700 & 0x0F00 is 0x0700, which changes state, while
    // 0x8600 gives 0x0600 and does nothing. +0x164 at 1 turns the 0x0700 case back to the progress
    // code. The state change does not depend on bit 0x02 of 0x800BFE56, as the last case shows.
    play({"stage-e-01", 0x8010C7BC, {self}, {}},
         {
             {"the progress code routine", with_bit_0x02_of_800BFE56, {}, {{write_progress_code, self}}, only()},
             {"y below -0x8FB", {with_bit_0x02_of_800BFE56, {y, -0x8FC}}, {}, {}, only()},
             {"byte 0x800BF871 at 0xF", {with_bit_0x02_of_800BFE56, {progress_800BF871, 0xF}}, {}, {}, only()},
             {"byte 0x800BF839 already set", {with_bit_0x02_of_800BFE56, {progress_800BF839, 1}}, {}, {}, only()},
             {"0x0700 in the 0x0F00 field of +0x6A",
              {with_bit_0x02_of_800BFE56, {half_6A, 0x8700}},
              {},
              {},
              only(state_change)},
             {"0x0700 in the 0x0F00 field of +0x6A with byte +0x164 at 1",
              {with_bit_0x02_of_800BFE56, {half_6A, 0x8700}, {self.u8(0x164), 1}},
              {},
              {write_progress_code}},
             {"another value in the 0x0F00 field of +0x6A",
              {with_bit_0x02_of_800BFE56, {half_6A, 0x8600}},
              {},
              {},
              only()},
             {"bit 0x02 of 0x800BFE56 clear: 0x0700 in the 0x0F00 field of +0x6A",
              {half_6A, 0x8700},
              {},
              {},
              only(state_change)},
         });
    // y stands on the lowest value that is still lifted. The lift adds 0x20, so -0x1A8F becomes
    // -0x1A6F.
    const Values lifting{{self.u16(0x17E), 0x20}, {y, -0x1A8F}, {x, 0x28B5}, {self.u8(0x179), 1}};
    // x must lie from 0 to 0x2D69 inclusive, so -1 and 0x2D6A both leave y alone. 0x800BF8BE at
    // 0xFF or +0x179 at 0 also stops the lift. The access list fixes the order of the checks
    // before y is stored.
    play({"stage-e-01", 0x8010C7BC, {self}, lifting},
         {
             {.name = "lifted",
              .holds = only({y, -0x1A6F}),
              .accesses = {etc, load(self.u16(0x17E)), load(y), load(x), load(self.u8(0x179)), store(y), etc}},
             {"x at 0x2D69", {x, 0x2D69}, {}, {}, only({y, -0x1A6F})},
             {"x at 0x2D6A", {x, 0x2D6A}, {}, {}, only()},
             {"negative x", {x, -1}, {}, {}, only()},
             {"y below -0x1A8F", {y, -0x1A90}, {}, {}, only()},
             {"byte 0x800BF8BE at 0xFF", {progress_800BF8BE, 0xFF}, {}, {}, only()},
             {"+0x179 at 0", {self.u8(0x179), 0}, {}, {}, only()},
         });
}

TEST(Bounds, PicksTheProgressCodeByTable) {
    // The jump table is indexed by +0x2A less 2, so these six entries serve the values 2 to 7.
    const Values table{{mem.u32(0x80109090), {0x8010C720, 0x8010C744, 0x8010C750, 0x8010C774, 0x8010C780, 0x8010C78C}}};
    // Here 0x800BF839 becomes 3, not the 1 of group_with, and 0x1F800236 is not part of the group.
    const auto progress_group = [](int code) {
        return only({{progress_800BF83A, code}, {object_gate_byte, 2}, {progress_800BF80F, 2}, {progress_800BF839, 3}});
    };
    // Two entries also look at x: 0x23D5 still gives 0x111 and 0x23D6 gives 0x112. Values of +0x2A
    // outside the table, 1 and 25, fall back to 0x113, the same code that entry 5 gives.
    play({"stage-e-01", 0x8010C6EC, {self}, table},
         {
             {"0x8010C720, x at 0x23D5", {{byte_2A, 2}, {x, 0x23D5}}, {}, {}, progress_group(0x111)},
             {"0x8010C720, x above 0x23D5", {{byte_2A, 2}, {x, 0x23D6}}, {}, {}, progress_group(0x112)},
             {"0x8010C744", {byte_2A, 3}, {}, {}, progress_group(0x11A)},
             {"0x8010C750, x above 0x428F", {{byte_2A, 4}, {x, 0x4290}}, {}, {}, progress_group(0x115)},
             {"0x8010C774", {byte_2A, 5}, {}, {}, progress_group(0x113)},
             {"0x8010C780", {byte_2A, 6}, {}, {}, progress_group(0x10F)},
             {"0x8010C78C", {byte_2A, 7}, {}, {}, progress_group(0x110)},
             {"below the table", {byte_2A, 1}, {}, {}, progress_group(0x113)},
             {"above it", {byte_2A, 25}, {}, {}, progress_group(0x113)},
         });
}

}  // namespace
}  // namespace test
