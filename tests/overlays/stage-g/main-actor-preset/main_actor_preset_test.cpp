/*
 * Checks that main_actor_preset hands its four arguments on in order and answers 1 by itself: the
 * routine it calls is made to answer 7, so a result merely passed through would show.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address main_actor_preset = 0x80118860, set_alternate_defaults_body = 0x801167A8;

TEST(StageGMainActorPreset, StoresThePresetAndAnswersOne) {
    play({"stage-g-01 stage-g-02", main_actor_preset, {}, {}, {set_alternate_defaults_body, 7}},
         {{"answers 1",
           {{a0, 11}, {a1, 12}, {a2, 13}, {a3, 14}},
           {},
           {{set_alternate_defaults_body, 11, 12, 13, 14}},
           only(),
           1}});
}

}  // namespace
}  // namespace test
