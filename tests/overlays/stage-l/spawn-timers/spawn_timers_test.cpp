#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address run_spawn_timers = 0x801100B0, spawn_type_210_actor = 0x80117F2C;
constexpr Place first = self.u16(0x40), second = self.u16(0x42);

TEST(SpawnTimers, EachCountdownSpawnsItsVariantAndStartsAgain) {
    play({"stage-l", run_spawn_timers, {self}, {}, {spawn_type_210_actor, 0}},
         {
             {"both count down", {{first, 5}, {second, 7}}, {}, {}, only({{first, 4}, {second, 6}})},
             {"the first runs out: variant 0, reloaded after the call",
              {{first, 1}, {second, 7}},
              {},
              {{spawn_type_210_actor, self, 0, with({first, 0})}},
              only({{first, 30}, {second, 6}})},
             {"the second runs out: variant 1",
              {{first, 5}, {second, 1}},
              {},
              {{spawn_type_210_actor, self, 1, with({second, 0})}},
              only({{first, 4}, {second, 32}})},
             {"both at once: variant 0 first",
              {{first, 1}, {second, 1}},
              {},
              {{spawn_type_210_actor, self, 0}, {spawn_type_210_actor, self, 1}},
              only({{first, 30}, {second, 32}})},
             {"a child made changes nothing",
              {{first, 1}, {second, 1}},
              {spawn_type_210_actor, record(1)},
              {{spawn_type_210_actor, self, 0}, {spawn_type_210_actor, self, 1}},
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
