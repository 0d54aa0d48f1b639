/*
 * Runs one actor's behaviour through its states: the set-up writes four extents and moves to state
 * 1, which only calls resident_8007778C, while state 3 calls resident_8007A624 and states 2 and 9
 * must do nothing at all.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address behaviour = 0x8011D410, resident_8007778C = 0x8007778C, resident_8007A624 = 0x8007A624;
constexpr Place state = self.u8(4);

TEST(StationaryExtent, WritesItsExtentsAndThenOnlyCallsTheResidentPerFrameRoutine) {
    play({"stage-f", behaviour, {self}},
         {
             {"set-up", {}, {}, {}, only({{state, 1}, {self.u8(0), 1}, {self.s16(0x80), {270, 500, 100, 200}}}), 200},
             {"active", {state, 1}, {}, {{resident_8007778C, self}}, only()},
             {"halted", {state, 2}, {}, {}, only()},
             {"handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"another state", {state, 9}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
