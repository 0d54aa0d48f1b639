/*
 * Checks that the draw routine at 0x8013A3F8 puts word +0x54 in 0x1F800090 and zeroes the far
 * colour before its first call, and returns the second call's answer, 99.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);

TEST(FixedModel, DrawsWithDrawParamFromTheRecord) {
    play({"stage-z-01", 0x8013A3F8, {self}, {{self.u32(0x54), 1234}, {gte::far_colour, {7, 7, 7}}}, {{0x80027768, 99}}},
         {{.name = "draws",
           .calls = {{0x800321D8, self + 0x2C, self + 0x50, self + 0x48,
                      with({{mem.u32(0x1F800090), 1234}, {gte::far_colour, {0, 0, 0}}, {t0, 0}, {t1, 0}, {t2, 0}})},
                     {0x80027768, 0x8013FA88, 0, 0, 0}},
           .result = 99}});
}

}  // namespace
}  // namespace test
