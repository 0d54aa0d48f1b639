/*
 * Checks a routine driven by a record's state byte: state 0 prepares the record, states 1 and 3
 * each call a resident routine, and states 2 and 255 change nothing.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place state = self.u8(4);

TEST(SizedObject, SetsUpAndCallsResident8007778C) {
    // The halfwords are stored before 0x800517F8 runs: 600 must already be at +0x86 during that
    // call.
    play({"stage-z-02", 0x8012E024, {self}},
         {{"set up",
           {},
           {},
           {{0x800517F8, self, with({self.s16(0x86), 600})}},
           only({{self.s16(0x80), {290, 580, 300, 600}}, {state, 1}, {self.u8(0), 1}})},
          {"running", {state, 1}, {0x8007778C, 1}, {{0x8007778C, self}}, only(), 1},
          {"state 2 does nothing", {state, 2}, {}, {}, only(), 3},
          {"state 3 calls resident_8007A624", {state, 3}, {}, {{0x8007A624, self}}, only()},
          {"beyond", {state, 255}, {}, {}, only(), 3}});
}

}  // namespace
}  // namespace test
