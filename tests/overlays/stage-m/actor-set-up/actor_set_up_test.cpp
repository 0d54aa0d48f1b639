#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place progress = mem.u8(0x800BFA1A), raised = mem.u8(0x1F80027E), main_state = self.u8(4);

const Calls prepared{{0x8006F0E4, with({{raised, 1}, {self.u8(1), 0}})},
                     {0x80055D5C, self, with({self.u8(1), 1})},
                     {0x80054198, self, with({{self.u16(0x58), 0}, {self.u16(0x142), 0}})},
                     {0x80055284, self},
                     {0x80054D14, self, 2, 0},
                     {0x8003315C, self}};
const Values prepared_holds{{raised, 1}, {self.u8(1), 1}, {self.u16(0x58), 0}, {self.u16(0x142), 0}};
const Calls sequence_start{prepared, {0x80042354, 1, 5}, 0x8001CF2C};

TEST(ActorSetUp, PreparesTheActorAndCallsResident80042354UnlessBit2IsSet) {
    play({"stage-m", 0x8010BD50, {self}, {{self.u16(0x58), 7}, {self.u16(0x142), 8}, {main_state, 9}}},
         {
             {"bit 2 set: six calls, state kept", {progress, 2}, {}, prepared, only(prepared_holds), 2},
             {"bit clear: resident_80042354 and state 4",
              {progress, 0},
              {},
              sequence_start,
              only({prepared_holds, {main_state, 4}}),
              4},
             {"other bits make no difference",
              {progress, 0xFD},
              {},
              sequence_start,
              only({prepared_holds, {main_state, 4}}),
              4},
         });
}

TEST(ActorSetUp, StageM17EntersTheLastStoreAtItsStub) {
    constexpr Address back = 0x80109000;
    play({"stage-m-17", 0x8010BDD8, {}, {{s1, self}, {s0, 1}, {stack.u32(24), back}, {main_state, 9}}},
         {{.name = "main state 4", .holds = only({main_state, 4}), .exit = back}});
}

}  // namespace
}  // namespace test
