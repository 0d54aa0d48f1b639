/*
 * Checks that the routine passes its four arguments on unchanged and answers 1, not the 7 scripted
 * for the inner call.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address start = 0x80118860, restore_camera = 0x801167A8;

TEST(StageGCameraPreset, RestoresTheCameraAndAnswersOne) {
    play({"stage-g-01 stage-g-02", start, {}, {}, {restore_camera, 7}},
         {{"answers 1", {{a0, 11}, {a1, 12}, {a2, 13}, {a3, 14}}, {}, {{restore_camera, 11, 12, 13, 14}}, only(), 1}});
}

}  // namespace
}  // namespace test
