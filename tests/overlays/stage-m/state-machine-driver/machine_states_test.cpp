// Stage M's copies of the state routines that the machine actor's driver calls: each reads stage M's own tables and
// calls stage M's own contact test and chooser.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), main_actor{0x800E7E80};
constexpr Address proximity_test = 0x8010C948, choose_state = 0x8010CA34, resident_80041768 = 0x80041768;
constexpr Place status_byte = self.u8(0), state = self.u8(5), sub_state = self.u8(6), work_byte = self.u8(7),
                timer = self.s16(0x40);

TEST(MachineStates, StateThreeEndsOnContactThroughStageMsOwnRoutines) {
    play({"stage-m-01", 0x8010E0E8, {self}, {{fill(self, 0x100, 0xEE)}, {sub_state, 1}, {timer, 29}}},
         {
             {"contact once the timer is below 30",
              {},
              {{proximity_test, 1}},
              {{proximity_test, self}, {resident_80041768, self, 3, 4}, {choose_state, self}},
              only({{status_byte, 2}, {state, 1}, {sub_state, 1}, {work_byte, 0}})},
             {"no contact test at 30", {timer, 30}, {}, {etc}, {{timer, 29}}},
         });
}

TEST(MachineStates, StateOneAndModeTwoJumpThroughStageMsTables) {
    play({"stage-m-01", 0x8010D1F0, {self}, {{state, 1}, {sub_state, 0}, {mem.u32(0x80109050), 0x80109000}}},
         {{.name = "the sub-state table", .calls = {etc}, .exit = 0x80109000}});
    play({"stage-m-01", 0x8010E22C, {self, main_actor}, {{state, 0}, {mem.u32(0x801090E0), 0x80109000}}},
         {{.name = "the sequence table", .calls = {etc}, .exit = 0x80109000}});
}

}  // namespace
}  // namespace test
