/*
 * Runs the shared burst actor and burst spawner rows on the stage-u copy and adds one set-up case.
 */
#include "tests/overlays/stage-t/burst-actor/burst_actor_rows.h"

namespace test::burst {
namespace {

TEST(BurstActor, StageU) { play_behaviour(stage_u, {}); }

TEST(BurstActor, StageUAlwaysRunsItsSetUp) {
    // burst_done is already 1, yet state 0 still makes both calls and ends at state 1.
    play({stage_u.modules, stage_u.behaviour, {self}, {{state, 0}, {burst_done, 1}}},
         {
             {"the progress byte is not read",
              {},
              {},
              {{resident_80051B70, self, 12, 1}, {resident_80051844, self}},
              {state, 1}},
         });
}

TEST(BurstSpawner, StageU) { play_spawner(stage_u); }

}  // namespace
}  // namespace test::burst
