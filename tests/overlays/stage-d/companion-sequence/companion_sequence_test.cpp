/*
 * Checks a sequence that spawns a companion and then waits through three countdowns, changing the
 * main actor's state after the first and the second. A call works on one stage and returns 0,
 * until the last countdown runs out and it returns 1. The stage byte and the countdown in the
 * record carry progress from call to call, and the rows seed them to start at a chosen stage.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), companion = record(1);
// spawn_type_2_actor (stage D): "the companion spawner"
constexpr Address companion_sequence = 0x80119510, spawn_type_2_actor = 0x8012DF08,
                  resident_object_change_state = 0x80054D14, resident_80041768 = 0x80041768;
constexpr Place stage = self.u8(0x78), countdown = self.u16(0x40), companion_word = self.u32(0x14);
constexpr Record main_actor{0x800E7E80};

TEST(CompanionSequence, SpawnsThenCountsDownThreeTimes) {
    // The countdown is decremented before it is tested: 1 becomes 0 and advances, while a stored 0
    // wraps to 0xFFFF and goes on waiting. A failed spawn leaves the stage alone, so the next call
    // tries again. The with(...) values have to be in place when the call is made: in the second
    // change the countdown is still 0 at the second call and gets its 60 afterwards.
    play({"stage-d-34", companion_sequence, {self}, {}, {{spawn_type_2_actor, companion}}},
         {{"spawns",
           {},
           {},
           {{spawn_type_2_actor, self}},
           only({{companion_word, companion}, {countdown, 20}, {stage, 1}}),
           0},
          {"tries again", {}, {{spawn_type_2_actor, 0}}, {{spawn_type_2_actor, self}}, only(), 0},
          {"first wait", {{stage, 1}, {countdown, 2}}, {}, {}, only({countdown, 1}), 0},
          {"first wait wraps", {stage, 1}, {}, {}, only({countdown, 0xFFFF}), 0},
          {.name = "first change",
           .given = {{stage, 1}, {countdown, 1}},
           .calls = {{resident_object_change_state, main_actor, 207, 2, with({stage, 2})}},
           .holds = only({{stage, 2}, {countdown, 30}}),
           .result = 0},
          {.name = "second change",
           .given = {{stage, 2}, {countdown, 1}, {companion_word, companion}},
           .calls = {{resident_object_change_state, main_actor, 2, 8, with({{companion.u8(4), {2, 0}}, {stage, 3}})},
                     {resident_80041768, self, 0, 4, with({countdown, 0})}},
           .holds = only({{stage, 3}, {countdown, 60}, {companion.u8(4), {2, 0}}}),
           .result = 0},
          {"final wait", {{stage, 3}, {countdown, 2}}, {}, {}, only({countdown, 1}), 0},
          {"ends", {{stage, 3}, {countdown, 1}}, {}, {}, only({countdown, 0}), 1},
          {"beyond", {{stage, 4}, {countdown, 1}}, {}, {}, only(), 0}});
}

}  // namespace
}  // namespace test
