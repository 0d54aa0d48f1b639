#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place byte_76 = self.u8(0x76), half = mem.s16(0x1F8000DA);
constexpr Address first = 0x8006D934, second = 0x8006D950, third = 0x8006DAD8, fourth = 0x8006DEF0, last = 0x8006D02C;

TEST(RecordStep, ClampsTheScratchpadHalf) {
    const Calls all{
        {first, self, self + 0x38}, {second, self, self + 0x38}, {third, self}, {fourth, self}, {last, self}};
    play({"stage-z", 0x80111AB4, {self}},
         {{.name = "low bound rewritten", .given = {half, 17534}, .calls = all, .stores = {{half, 17534}}},
          {.name = "just inside", .given = {half, 17535}, .calls = all, .stores = {}},
          {.name = "high end inside", .given = {half, 19475}, .calls = all, .stores = {}},
          {.name = "high bound rewritten", .given = {half, 19476}, .calls = all, .stores = {{half, 19476}}},
          {.name = "above", .given = {half, 30000}, .calls = all, .holds = only({half, 19476})},
          {.name = "negative", .given = {half, -1}, .calls = all, .holds = only({half, 17534})},
          {.name = "byte +0x76 set",
           .given = {{byte_76, 1}, {half, -1}},
           .calls = {{first, self, self + 0x38}, {second, self, self + 0x38}, {last, self}},
           .stores = {}}});
}

}  // namespace
}  // namespace test
