/*
 * Checks that a record takes the address and both counts of the stage's grid and has its step
 * cleared.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), grid = record(4);
constexpr Place step = self.u8(7);

TEST(GridBinding, TakesTheStageGridsCounts) {
    play({"stage-j-01", 0x80111238, {self}, {{mem.u32(0x800ECF78), grid}, {grid.u16(0), {12, 34}}}},
         {
             {"counts", {step, 9}, {}, {}, only({{self.u32(0x0C), grid}, {self.u16(0x08), {12, 34}}, {step, 0}}), 34},
         });
    // The row above compares a single result, so the first count, left in v1, is checked on a
    // machine directly.
    Machine machine("stage-j-01");
    machine.given({{mem.u32(0x800ECF78), grid}, {grid.u16(0), {12, 34}}});
    machine.call(0x80111238, self);
    EXPECT_THAT(machine, Holds({{v1, 12}, {v0, 34}}));
}

}  // namespace
}  // namespace test
