/*
 * Checks a set-up routine that makes six calls and then, depending on one bit of a progress byte,
 * either returns or makes two more and stores main state 4. A second test enters at the address of
 * that last store.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place progress_800BFA1A = mem.u8(0x800BFA1A), scratch_1F80027E = mem.u8(0x1F80027E), main_state = self.u8(4);

// The nested values are checked at the moment of each call, so they pin the order of the stores:
// the scratch byte before the first call, the actor's byte 1 between the first and second, and the
// two cleared halves before the third.
const Calls set_up_calls{{0x8006F0E4, with({{scratch_1F80027E, 1}, {self.u8(1), 0}})},
                         {0x80055D5C, self, with({self.u8(1), 1})},
                         {0x80054198, self, with({{self.u16(0x58), 0}, {self.u16(0x142), 0}})},
                         {0x80055284, self},
                         {0x80054D14, self, 2, 0},
                         {0x8003315C, self}};
const Values set_up_holds{{scratch_1F80027E, 1}, {self.u8(1), 1}, {self.u16(0x58), 0}, {self.u16(0x142), 0}};
const Calls eight_calls{set_up_calls, {0x80042354, 1, 5}, 0x8001CF2C};

// The main state starts at 9 to tell a kept state from a stored 4. 0xFD sets every bit except the
// tested one.
TEST(ActorSetUp, SetsTheActorUpAndCallsResident80042354UnlessBit2IsSet) {
    play({"stage-m", 0x8010BD50, {self}, {{self.u16(0x58), 7}, {self.u16(0x142), 8}, {main_state, 9}}},
         {
             {"bit 2 set: six calls, state kept", {progress_800BFA1A, 2}, {}, set_up_calls, only(set_up_holds), 2},
             {"bit clear: resident_80042354 and state 4",
              {progress_800BFA1A, 0},
              {},
              eight_calls,
              only({set_up_holds, {main_state, 4}}),
              4},
             {"other bits make no difference",
              {progress_800BFA1A, 0xFD},
              {},
              eight_calls,
              only({set_up_holds, {main_state, 4}}),
              4},
         });
}

// Entering midway skips the prologue, so the test supplies what it would have left: the actor in
// s1 and the return address at stack + 24.
TEST(ActorSetUp, StageM17EntersTheLastStoreAtItsStub) {
    constexpr Address back = 0x80109000;
    play({"stage-m-17", 0x8010BDD8, {}, {{s1, self}, {s0, 1}, {stack.u32(24), back}, {main_state, 9}}},
         {{.name = "main state 4", .holds = only({main_state, 4}), .exit = back}});
}

}  // namespace
}  // namespace test
