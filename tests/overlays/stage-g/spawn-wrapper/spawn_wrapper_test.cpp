/*
 * Checks a wrapper that passes its argument on with a second argument of 0, clears byte 0x800BF9EB
 * and answers 1 even without a record.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

TEST(SpawnWrapper, SpawnsWithVariantZeroAndClearsProgressByte800BF9EB) {
    play({"stage-g-01 stage-g-02", 0x8011C9A0, {0x12345678}, {mem.u8(0x800BF9EB), 5}},
         {
             {"made", {}, {0x801229D4, record(1)}, {{0x801229D4, 0x12345678, 0}}, only({mem.u8(0x800BF9EB), 0}), 1},
             {"or not", {}, {}, {0x801229D4}, only({mem.u8(0x800BF9EB), 0}), 1},
         });
}

}  // namespace
}  // namespace test
