/*
 * Checks the routine that takes the swinging object through its lifecycle byte, from set-up over
 * running to removal. Set-up obtains four part records, links them to the object and fills them
 * from the overlay's tables. The running state hands over to other routines in a fixed order, and
 * here their calls are checked, not their effects.
 */
#include "tests/overlays/stage-h/swinging-object/swinging_object.h"

namespace test::swinging_object {
namespace {

constexpr Address behaviour = 0x80116C2C, resident_8007AAE8 = 0x8007AAE8, resident_80051B04 = 0x80051B04,
                  return_at_once = 0x801175B8, resident_8007703C = 0x8007703C, swing_motion = 0x80116E5C,
                  resident_800517F8 = 0x800517F8, draw_anchor_strips = 0x80116ABC, resident_8007A624 = 0x8007A624;
constexpr Place resident_800EE898 = mem.s16(0x800EE898);

/// The part table, and type 1's start position (the type tables' second entries).
Values tables() {
    // A part has a row of four halfwords. The first three are copied to the start of its record
    // and followed there by -1, while the fourth goes to resident_80051B04 as an argument: 1, 2,
    // 3, 11 is stored as 1, 2, 3, -1, and 11 appears in the call.
    return {{mem.s16(0x8012093C), {1, 2, 3, 11, 4, 5, 6, 12, 7, 8, 9, 13, -1, -2, -3, 14}},
            {mem.s16(0x80120964), {300, -40, 500}}};
}

// The 0xEE fills make stores of 0 visible, and the lifecycle and type are given after them because
// the first fill covers both. The start y of -40 is stored twice, the second time as 0xFFD8 at
// +0x60, the base that the bob later swings around. Set-up ends its frame without any motion. In
// the running state the motion has to precede the strips, which are drawn toward the x and y it
// leaves.
TEST(SwingingObject, LivesFromSetUpToRemoval) {
    play({"stage-h-01", behaviour, {self}, tables()},
         {
             {"the s16 at 0x800EE898 below 4", {resident_800EE898, 3}, {}, {}, only({lifecycle, 3})},
             {"set up",
              {fill(self, 0x2A, 0xEE),
               fill(self + 0x54, 6, 0xEE),
               {resident_800EE898, 4},
               {type_index, 1},
               {lifecycle, 0}},
              {resident_8007AAE8, {part0, part1, part2, part3}},
              {{resident_8007AAE8, with({a0, 1})},
               {resident_80051B04, part0, 12, 11},
               resident_8007AAE8,
               {resident_80051B04, part1, 12, 12},
               resident_8007AAE8,
               {resident_80051B04, part2, 12, 13},
               resident_8007AAE8,
               {resident_80051B04, part3, 12, 14}},
              only({{self.u8(0), 1},
                    {lifecycle, 1},
                    {self.u8(8), {4, 4}},
                    {self.u8(0xB), 0},
                    {self.u8(0xD), 0},
                    {self.u8(0x29), 0},
                    {self.s16(0x54), {0, 0, 0}},
                    {self.s16(0x80), {30, 60, 50, 100}},
                    {self.u32(0xC0), {part0, part1, part2, part3}},
                    {part0.s16(0), {1, 2, 3, -1}},
                    {part1.s16(0), {4, 5, 6, -1}},
                    {part2.s16(0), {7, 8, 9, -1}},
                    {part3.s16(0), {-1, -2, -3, -1}},
                    {part0.u32(8), {0, 0}},
                    {part3.u32(8), {0, 0}},
                    {x, 300},
                    {y, -40},
                    {z, 500},
                    {self.u16(0x60), 0xFFD8}})},
             {"run gate 0: the frame stops after resident_8007703C",
              {lifecycle, 1},
              {},
              {{return_at_once, self}, {resident_8007703C, self}},
              only()},
             {"run gate set",
              {{lifecycle, 1}, {run_gate, 1}},
              {},
              {{return_at_once, self},
               {resident_8007703C, self},
               {swing_motion, self},
               {resident_800517F8, self},
               {draw_anchor_strips, self}},
              only()},
             {"idle", {lifecycle, 2}, {}, {}, only()},
             {"any other value: 4", {lifecycle, 4}, {}, {}, only()},
             {"any other value: 255", {lifecycle, 255}, {}, {}, only()},
             {"removal", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
         });
}

TEST(SwingingObject, TheFrameCallsAnEmptyRoutineFirst) {
    play({"stage-h-01", return_at_once, {self}}, {{"changes nothing", {}, {}, {}, only()}});
}

}  // namespace
}  // namespace test::swinging_object
