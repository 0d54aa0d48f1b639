/*
 * Checks the routine that runs the actor each time and the set-up that it calls first. The driver
 * picks a worker by main state and sub-state, with a resident call before the worker and another
 * after it. Set-up takes two part records, places the actor from its parent's +0xC4 record and
 * moves it to main state 1, or to 3 when there are too few records.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), linked = record(2), part0 = record(3), part1 = record(4);
constexpr Place main_state = self.u8(4), sub_state = self.u8(5), byte_01 = self.u8(1);
constexpr Address resident_8007778C = 0x8007778C, resident_800518FC = 0x800518FC;

TEST(PathBoundActor, Driver) {
    // Byte +1 is set for all cases but one, since the closing call to resident_800518FC depends on
    // it and not on the sub-state: main state 2 with sub-state 4 has no worker and still makes
    // that call.
    play({"stage-d-22", 0x80125E0C, {self}, {byte_01, 1}},
         {
             {"set-up", {}, {}, {{0x801253E8, self}}, only()},
             {"sub-state 0",
              {main_state, 1},
              {},
              {{resident_8007778C, self}, {0x80125FE0, self}, {resident_800518FC, self}},
              only()},
             {"sub-state 1",
              {{main_state, 1}, {sub_state, 1}},
              {},
              {resident_8007778C, {0x801255CC, self}, resident_800518FC},
              only()},
             {"sub-state 2",
              {{main_state, 1}, {sub_state, 2}},
              {},
              {resident_8007778C, {0x80125800, self}, resident_800518FC},
              only()},
             {"no such sub-state, byte +1 clear",
              {{main_state, 1}, {sub_state, 3}, {byte_01, 0}},
              {},
              {resident_8007778C},
              only()},
             {"main state 2, sub-state 3",
              {{main_state, 2}, {sub_state, 3}},
              {},
              {resident_8007778C, {0x801261FC, self}, resident_800518FC},
              only()},
             {"main state 2, no such sub-state",
              {{main_state, 2}, {sub_state, 4}},
              {},
              {resident_8007778C, resident_800518FC},
              only()},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{0x8007A624, self}}, only()},
             {"main state 4", {main_state, 4}, {}, {}, only()},
         });
}

TEST(PathBoundActor, SetUp) {
    // The count of 2 is the smallest that lets set-up go on, as it takes exactly two records.
    const Values scene = {{self.u32(0x10), parent}, {parent.u32(0xC4), linked}, {linked.s16(0x2C), 100},
                          {linked.s16(0x30), 200},  {linked.s16(0x34), 300},    {mem.s16(0x800ED098), 2}};
    // Both modules hold this routine at the same address, and the same cases must pass in each.
    for (const char* module : {"stage-d-07", "stage-d-22"}) {
        // With a count of 1 nothing is allocated, and main state 3 makes the driver hand the
        // record to 0x8007A624 next time. The y is the linked 200 less 60. The heading is the
        // linked one plus 1024, kept in 16 bits: 65000 + 1024 = 66024, which wraps to 488. The
        // -122 in part0's +2 is the value that launch later adds to y and clears.
        play({module, 0x801253E8, {self}, scene},
             {
                 {"fewer than two on the object stack",
                  {mem.s16(0x800ED098), 1},
                  {},
                  {},
                  only({{self.u8(8), 2}, {main_state, 3}})},
                 {"two part records",
                  {{linked.u16(0x0A), 64000}, {self.u8(0x5E), 9}},
                  {0x8007AAE8, {part0, part1}},
                  {0x8007AAE8, {0x80051B04, part0, 12, 80}, 0x8007AAE8, {0x80051B04, part1, 12, 81}},
                  only({{self.u8(8), 2},
                        {self.u8(9), 2},
                        {self.u8(0x0D), 4},
                        {self.u8(0), 1},
                        {self.s16(0x80), {80, 160, 200, 220}},
                        {main_state, 1},
                        {self.s16(0x2E), {100}},
                        {self.s16(0x32), 140},
                        {self.s16(0x36), 300},
                        {self.s16(0xB8), {4096, 4096, 4096}},
                        {self.u16(0x56), 65024},
                        {self.u32(0xC0), {part0, part1}},
                        {part0.s16(0), {0, -122, 0, -1}},
                        {part1.s16(0), {0, 0, 0, -1}},
                        {part0.s16(0x38), {4096, 4096, 4096}},
                        {part1.s16(0x38), {4096, 4096, 4096}},
                        {self.u8(0x5E), 0}})},
                 {"the heading wraps at 16 bits",
                  {linked.u16(0x0A), 65000},
                  {0x8007AAE8, {part0, part1}},
                  {etc},
                  {self.u16(0x56), 488}},
             });
    }
}

}  // namespace
}  // namespace test
