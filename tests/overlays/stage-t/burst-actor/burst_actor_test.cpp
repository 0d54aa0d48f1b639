/*
 * Plays the shared burst rows on both stage T modules and checks the progress byte: state 2 sets
 * it to 1, and a burst actor that finds it at 1 during set-up goes straight to state 3, while
 * pieces set up as usual.
 */
#include "tests/overlays/stage-t/burst-actor/burst_actor_rows.h"

namespace test::burst {
namespace {

// Added to the stores expected in state 2.
const Values burst_recorded{burst_done, 1};

TEST(BurstActor, StageT) {
    play_behaviour(stage_t, burst_recorded);
    play_behaviour(stage_t_copy, burst_recorded);
}

TEST(BurstActor, StageTPutsABurstActorInState3OnceTheBurstHasHappened) {
    for (const BurstStage& stage : {stage_t, stage_t_copy}) {
        play({stage.modules, stage.behaviour, {self}, {{state, 0}, {burst_done, 1}, {link, linked}}},
             {
                 {"the burst actor, without resident_80051B70", {}, {}, {}, only({state, 3})},
                 {"a piece still sets up", {index, 1}, {}, {{resident_80051B70, self, 12, 2}, etc}, {state, 1}},
             });
    }
}

TEST(BurstSpawner, StageT) {
    play_spawner(stage_t);
    play_spawner(stage_t_copy);
}

}  // namespace
}  // namespace test::burst
