#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address timers = 0x801100B0, emit = 0x80117F2C;
constexpr Place first = self.u16(0x40), second = self.u16(0x42);

TEST(SpawnTimers, EachCountdownEmitsItsSideAndStartsAgain) {
    play({"stage-l", timers, {self}, {}, {emit, 0}},
         {
             {"both count down", {{first, 5}, {second, 7}}, {}, {}, only({{first, 4}, {second, 6}})},
             {"the first runs out: side 0, reloaded after the call",
              {{first, 1}, {second, 7}},
              {},
              {{emit, self, 0, with({first, 0})}},
              only({{first, 30}, {second, 6}})},
             {"the second runs out: side 1",
              {{first, 5}, {second, 1}},
              {},
              {{emit, self, 1, with({second, 0})}},
              only({{first, 4}, {second, 32}})},
             {"both at once: side 0 first",
              {{first, 1}, {second, 1}},
              {},
              {{emit, self, 0}, {emit, self, 1}},
              only({{first, 30}, {second, 32}})},
             {"a child made changes nothing",
              {{first, 1}, {second, 1}},
              {emit, record(1)},
              {{emit, self, 0}, {emit, self, 1}},
              only({{first, 30}, {second, 32}})},
             {"zero wraps without a child",
              {{first, 0}, {second, 0}},
              {},
              {},
              only({{first, 0xFFFF}, {second, 0xFFFF}})},
         });
}

}  // namespace
}  // namespace test
