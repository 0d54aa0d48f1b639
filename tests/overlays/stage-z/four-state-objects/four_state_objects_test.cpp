// The object behind the set-up gate, and the object that clears +0x29 after every resident_8007778C call.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part = record(1);
constexpr Address resident_80051B70 = 0x80051B70, resident_8004766C = 0x8004766C, resident_8007778C = 0x8007778C,
                  resident_800517F8 = 0x800517F8;
constexpr Address resident_8007A624 = 0x8007A624;
constexpr Place main_state = self.u8(4);

// Main state 0 runs the set-up, and a nonzero answer from resident_80051B70 stops it before
// anything changes. Past that gate the set-up values are stored whatever resident_8004766C
// answers. Only main_state waits for the 1, so an answer of 0 leaves the object in state 0 and the
// next call goes through the gate and the stores again.
TEST(GatedObject, LeavesItsSetUpOnceResident8004766CAnswers) {
    // A list on a place fills consecutive elements, so the four values cover +0x80, +0x82, +0x84
    // and +0x86. Byte +0xD starts at 1 and must end at 5, which a plain store of 4 would fail.
    const Values set_up{
        {self.u8(0xD), 5},   {part.u8(0x3F), 60}, {self.u8(0), 1},    {self.u16(0x80), {160, 320, 160, 320}},
        {self.u16(0x58), 0}, {self.u16(0x56), 0}, {self.u16(0x54), 0}};
    // Positional cases give the name, given values, answers, calls, changes and result in that
    // order. A routine with no answer listed answers 0.
    play({"stage-z-01", 0x80129624, {self}, {{self.u32(0xC0), part}, {self.u8(0xD), 1}}},
         {{"the gate refuses", {}, {resident_80051B70, 1}, {{resident_80051B70, self, 12, 33}}, only()},
          {.name = "resident_8004766C answers 0",
           .calls = {resident_80051B70, {resident_8004766C, self}},
           .stores = set_up},
          {.name = "resident_8004766C answers 1",
           .answers = {resident_8004766C, 1},
           .calls = {resident_80051B70, resident_8004766C},
           .stores = {set_up, {main_state, 1}}},
          {"resident_8007778C answers 0", {main_state, 1}, {}, {{resident_8007778C, self}}, only()},
          {"resident_8007778C answers 1",
           {main_state, 1},
           {resident_8007778C, 1},
           {resident_8007778C, {resident_800517F8, self}},
           only()},
          {"main state 2 does nothing", {main_state, 2}, {}, {}, only()},
          {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
          {"beyond", {main_state, 4}, {}, {}, only()}});
}

TEST(Byte29ClearingObject, ClearsByte29AfterEachResident8007778CCall) {
    // Byte +0x29 starts at 1, so the 0 expected after the running state has to come from a store,
    // and main states 2 and 3 must leave the 1 alone.
    play({"stage-z-01", 0x80129730, {self}, {{self.u8(0x29), 1}}},
         {{.name = "set up",
           .calls = {},
           .stores = {{self.u16(0x80), {64, 128, 500}},
                      {self.u8(8), {0, 0}},
                      {self.u8(0), 1},
                      {self.u8(0xB), 0},
                      {self.u8(0x29), 0},
                      {self.u16(0x86), 700},
                      {main_state, 1}}},
          {"running", {main_state, 1}, {resident_8007778C, 1}, {{resident_8007778C, self}}, only({self.u8(0x29), 0})},
          {"main state 2 does nothing", {main_state, 2}, {}, {}, only()},
          {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()}});
}

}  // namespace
}  // namespace test
