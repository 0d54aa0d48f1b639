/*
 * Checks a routine that counts two timers down by one per call and spawns a child, variant 0 or 1,
 * when the matching timer reaches zero.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address run_spawn_timers = 0x801100B0, spawn_type_210_actor = 0x80117F2C;
constexpr Place first_countdown = self.u16(0x40), second_countdown = self.u16(0x42);

// The reload follows the spawn call, so the spawn routine still sees its countdown at 0. With
// reloads of 30 and 32, two countdowns reloaded together next run out together 480 calls later.
// Zero is tested after the decrement: a countdown of 0 becomes 0xFFFF and needs 65535 more calls
// to run out.
TEST(SpawnTimers, EachCountdownSpawnsItsVariantAndStartsAgain) {
    // The default answer of 0 stands for no child made; one case answers with a record instead to
    // show that the reload does not depend on it.
    play({"stage-l", run_spawn_timers, {self}, {}, {spawn_type_210_actor, 0}},
         {
             {"both count down",
              {{first_countdown, 5}, {second_countdown, 7}},
              {},
              {},
              only({{first_countdown, 4}, {second_countdown, 6}})},
             {"the first runs out: variant 0, reloaded after the call",
              {{first_countdown, 1}, {second_countdown, 7}},
              {},
              {{spawn_type_210_actor, self, 0, with({first_countdown, 0})}},
              only({{first_countdown, 30}, {second_countdown, 6}})},
             {"the second runs out: variant 1",
              {{first_countdown, 5}, {second_countdown, 1}},
              {},
              {{spawn_type_210_actor, self, 1, with({second_countdown, 0})}},
              only({{first_countdown, 4}, {second_countdown, 32}})},
             {"both at once: variant 0 first",
              {{first_countdown, 1}, {second_countdown, 1}},
              {},
              {{spawn_type_210_actor, self, 0}, {spawn_type_210_actor, self, 1}},
              only({{first_countdown, 30}, {second_countdown, 32}})},
             {"a child made changes nothing",
              {{first_countdown, 1}, {second_countdown, 1}},
              {spawn_type_210_actor, record(1)},
              {{spawn_type_210_actor, self, 0}, {spawn_type_210_actor, self, 1}},
              only({{first_countdown, 30}, {second_countdown, 32}})},
             {"zero wraps without a child",
              {{first_countdown, 0}, {second_countdown, 0}},
              {},
              {},
              only({{first_countdown, 0xFFFF}, {second_countdown, 0xFFFF}})},
         });
}

}  // namespace
}  // namespace test
