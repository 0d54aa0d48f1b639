/*
 * Drives the routine at 0x8012FF54, which counts a prop down, throws it, moves it under a growing
 * y speed and lands it at y -7992. Sub-states 0 and 1 time the launch, 2 is the flight, and
 * landing sets 3. Positions are 32-bit with the whole part in the upper half, so +0x32 is the
 * upper half of the word at +0x30.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), part_7 = record(2), part_4 = record(3), answered = record(4);
constexpr Place life = self.u8(4), sub_state = self.u8(6), timer = self.u16(0x40), y = self.s16(0x32);
constexpr Place progress_800BF816 = mem.u8(0x800BF816);
constexpr Address resident_80074590 = 0x80074590, resident_8004BD64 = 0x8004BD64, resident_8003116C = 0x8003116C;

TEST(LaunchAndLand, TimesLaunchesAndLands) {
    // The two parts are reached through the parent, not the prop: the parent's address is at
    // +0x10, and its words at +0xDC and +0xD0 give the arguments of the timing call.
    const Values scene_values{
        {self.u32(0x10), parent}, {parent.u32(0xDC), part_7}, {parent.u32(0xD0), part_4}, {progress_800BF816, 1}};
    const Calls timed{{resident_8004BD64, self, 0, part_7, part_4, 0}};
    // The timer is lowered before it is tested, so 1 launches, while 0 wraps to 0xFFFF and goes on
    // waiting. In flight a speed is shifted left by 8 and added to the position: -2304 moves x by
    // -0x90000, or 9 units. The y step uses the old speed, 0x100, and +0x50 is added afterwards.
    // Landing needs y to reach -7992, not pass it: -7993 plus 1 lands, and -7993 minus 1 flies on.
    // The request at landing gets a point 120 less in y, -8112.
    play({"stage-z-02", 0x8012FF54, {self}, scene_values},
         {{"starts the timer", {}, {}, timed, only({{sub_state, 1}, {timer, 15}}), 3},
          {"launches on the last frame",
           {{sub_state, 1}, {timer, 1}},
           {},
           {{resident_80074590, 9, 6, 0}, timed[0]},
           only({{sub_state, 2}, {timer, 0}, {self.s16(0x4A), -8192}, {self.s16(0x50), 640}, {self.s16(0x48), -2304}}),
           3},
          {"a timer set to 0 elsewhere wraps", {{sub_state, 1}, {timer, 0}}, {}, timed, only({timer, 0xFFFF}), 3},
          {.name = "moves across before it reads its y speed",
           .given = {sub_state, 2},
           .accesses = {load(self.u32(0x10)), load(sub_state), load(self.s16(0x48)), load(self.s32(0x2C)),
                        store(self.s32(0x2C)), load(self.s16(0x4A)), load(self.s32(0x30)), store(self.s32(0x30)),
                        load(self.u16(0x50)), store(self.u16(0x4A)), etc}},
          {"a flight frame",
           {{sub_state, 2},
            {self.u32(0x2C), 0x10000},
            {self.u32(0x30), 0xE0C00000},
            {self.s16(0x48), -2304},
            {self.s16(0x4A), 0x100},
            {self.s16(0x50), 640}},
           {},
           {},
           only({{self.u32(0x2C), 0x10000 - 0x90000},
                 {self.u32(0x30), 0xE0C00000 + 0x10000},
                 {self.s16(0x4A), 0x100 + 640}}),
           3},
          {"lands",
           {{sub_state, 2},
            {self.u32(0x30), u32(-8000) << 16},
            {self.s16(0x4A), 0x800},
            {self.s16(0x2E), 11},
            {self.s16(0x36), 33},
            {answered.u8(0x28), 1}},
           {resident_8003116C, answered},
           {{resident_8003116C, 8, points_to({{pointee.s16(2), 11}, {pointee.s16(6), -8112}, {pointee.s16(10), 33}}),
             30},
            {resident_80074590, 7, 0, 0}},
           only({{y, -7992},
                 {self.s16(0x4A), 0x800 + 0},
                 {sub_state, 3},
                 {answered.u8(0x28), 0x81},
                 {self.u16(0x30), any}}),
           3},
          {"lands with no record answered",
           {{sub_state, 2}, {self.u32(0x30), u32(-7993) << 16}, {self.s16(0x4A), 0x100}},
           {resident_8003116C, 0},
           {resident_8003116C, {resident_80074590, 7, 0, 0}},
           {{y, -7992}, {sub_state, 3}},
           3},
          {"not yet",
           {{sub_state, 2}, {self.u32(0x30), u32(-7993) << 16}, {self.s16(0x4A), -0x100}},
           {},
           {},
           {{y, -7994}, {sub_state, 2}},
           3},
          {"landed", {sub_state, 5}, {}, {}, only(), 3},
          {"ends with byte 0x800BF816 clear", {{sub_state, 5}, {progress_800BF816, 0}}, {}, {}, only({life, 3}), 3}});
}

}  // namespace
}  // namespace test
