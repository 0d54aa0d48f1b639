/*
 * Checks that 0x80111AB4 makes its five calls in order and holds the scratchpad half at 0x1F8000DA
 * between 17534 and 19476, unless byte +0x76 is set, which drops two of the calls and the clamp.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place byte_76 = self.u8(0x76), half = mem.s16(0x1F8000DA);
constexpr Address resident_8006D934 = 0x8006D934, resident_8006D950 = 0x8006D950, resident_8006DAD8 = 0x8006DAD8,
                  resident_8006DEF0 = 0x8006DEF0, resident_8006D02C = 0x8006D02C;

TEST(RecordStep, ClampsTheScratchpadHalf) {
    const Calls all{{resident_8006D934, self, self + 0x38},
                    {resident_8006D950, self, self + 0x38},
                    {resident_8006DAD8, self},
                    {resident_8006DEF0, self},
                    {resident_8006D02C, self}};
    // A value equal to a bound is stored again, which the final memory cannot show, so those rows
    // list the stores: 17534 is rewritten, 17535 is not. The comparison is signed, as -1 goes up
    // to 17534; read as 65535 it would come down to 19476.
    play({"stage-z", 0x80111AB4, {self}},
         {{.name = "low bound rewritten", .given = {half, 17534}, .calls = all, .stores = {{half, 17534}}},
          {.name = "just inside", .given = {half, 17535}, .calls = all, .stores = {}},
          {.name = "high end inside", .given = {half, 19475}, .calls = all, .stores = {}},
          {.name = "high bound rewritten", .given = {half, 19476}, .calls = all, .stores = {{half, 19476}}},
          {.name = "above", .given = {half, 30000}, .calls = all, .holds = only({half, 19476})},
          {.name = "negative", .given = {half, -1}, .calls = all, .holds = only({half, 17534})},
          {.name = "byte +0x76 set",
           .given = {{byte_76, 1}, {half, -1}},
           .calls = {{resident_8006D934, self, self + 0x38},
                     {resident_8006D950, self, self + 0x38},
                     {resident_8006D02C, self}},
           .stores = {}}});
}

}  // namespace
}  // namespace test
