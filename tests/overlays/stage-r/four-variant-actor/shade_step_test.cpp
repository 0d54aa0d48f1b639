/*
 * Checks the step that a companion runs while its parent's flag is set. It gives up early if a
 * flag byte is set or if the position is refused, and otherwise draws a random shade and passes it
 * to resident_8002E680.
 */
#include "tests/overlays/stage-r/four-variant-actor/four_variant_actor.h"

namespace test::four_variant_actor {
namespace {

constexpr Address resident_800329E0 = 0x800329E0, resident_800317CC = 0x800317CC, resident_rand = 0x8009A450,
                  resident_8002E680 = 0x8002E680;
constexpr Place flag_873 = mem.u8(0x800BF873), scratch_1F800084 = mem.u32(0x1F800084),
                scratch_1F800088 = mem.u32(0x1F800088);

// The position must be in the GTE registers before resident_800317CC is called: x and y packed
// into one word, z in the next register.
const Calls position_test{{resident_800329E0, 6},
                          {resident_800317CC, -32, with({{gte::vxy0, xy(0x0102, 0xFF00)}, {gte::vz0, 0x0304}})}};

// The shade is 0x40 plus the low six bits of the random number, repeated in two bytes: 0xFFC0
// gives 0x4040 and 0x7F gives 0x7F7F. The word at 0x1F800084 is copied to 0x1F800088 before the
// draw, and a refused position leaves the copy undone.
TEST(ShadeStep, TestsThePositionAndShadesAtRandom) {
    play({"stage-r", shade_step, {self}, {{x, 0x0102}, {y, 0xFF00}, {z, 0x0304}, {scratch_1F800084, 0x11223344}}},
         {
             {"nothing while the flag byte is set", {flag_873, 5}, {}, {}, only(), 5},
             {"a refused position", {}, {resident_800317CC, 1}, position_test, only(), 0x1F800000},
             {"the lowest shade",
              {},
              {{resident_rand, 0xFFC0}, {resident_8002E680, 0x55}},
              position_test
                  + Calls{{resident_rand, with({scratch_1F800088, 0x11223344})},
                          {resident_8002E680, 0, 0x40, 0x4040, 0}},
              only({scratch_1F800088, 0x11223344}),
              0x55},
             {"the highest",
              {},
              {resident_rand, 0x7F},
              position_test + Calls{resident_rand, {resident_8002E680, 0, 0x40, 0x7F7F, 0}},
              only({scratch_1F800088, 0x11223344})},
         });
}

}  // namespace
}  // namespace test::four_variant_actor
