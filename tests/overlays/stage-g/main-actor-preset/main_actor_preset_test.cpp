#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address start = 0x80118860, restore_preset = 0x801167A8;

TEST(StageGMainActorPreset, RestoresThePresetAndAnswersOne) {
    play({"stage-g-01 stage-g-02", start, {}, {}, {restore_preset, 7}},
         {{"answers 1", {{a0, 11}, {a1, 12}, {a2, 13}, {a3, 14}}, {}, {{restore_preset, 11, 12, 13, 14}}, only(), 1}});
}

}  // namespace
}  // namespace test
