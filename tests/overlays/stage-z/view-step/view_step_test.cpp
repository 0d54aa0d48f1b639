/*
 * Runs one routine with depths around two limits and checks that the stored depth ends between
 * 17534 and 19476 unless the record holds it.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place held = self.u8(0x76), depth = mem.s16(0x1F8000DA);
constexpr Address first = 0x8006D934, second = 0x8006D950, third = 0x8006DAD8, fourth = 0x8006DEF0, last = 0x8006D02C;

TEST(ViewStep, KeepsTheDepthInRange) {
    const Calls all{
        {first, self, self + 0x38}, {second, self, self + 0x38}, {third, self}, {fourth, self}, {last, self}};
    // The limits themselves are stored again, while 17535 and 19475 cause no store. The depth is
    // signed, so -1 becomes 17534 rather than a far value. When held is 1, the third and fourth
    // calls are skipped and even -1 stays.
    play({"stage-z", 0x80111AB4, {self}},
         {{.name = "nearest rewritten", .given = {depth, 17534}, .calls = all, .stores = {{depth, 17534}}},
          {.name = "just inside", .given = {depth, 17535}, .calls = all, .stores = {}},
          {.name = "far end inside", .given = {depth, 19475}, .calls = all, .stores = {}},
          {.name = "farthest rewritten", .given = {depth, 19476}, .calls = all, .stores = {{depth, 19476}}},
          {.name = "beyond", .given = {depth, 30000}, .calls = all, .holds = only({depth, 19476})},
          {.name = "behind", .given = {depth, -1}, .calls = all, .holds = only({depth, 17534})},
          {.name = "held",
           .given = {{held, 1}, {depth, -1}},
           .calls = {{first, self, self + 0x38}, {second, self, self + 0x38}, {last, self}},
           .stores = {}}});
}

}  // namespace
}  // namespace test
