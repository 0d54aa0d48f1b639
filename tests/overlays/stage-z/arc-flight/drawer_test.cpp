/*
 * Checks the routine that draws a record's image. It clears the far colour, has resident_800317CC
 * project the position, then writes fade and scale to scratch memory and draws through
 * resident_80027A4C. When the projection answers 3 it stops there and returns that 3, with neither
 * fade nor scale written.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_800329E0 = 0x800329E0, resident_800317CC = 0x800317CC, resident_80027A4C = 0x80027A4C;
constexpr Place draw_scale = mem.s32(0x1F800084), draw_param = mem.s32(0x1F800090);

// The drawn scale is draw_scale times the size over 256: 100 * 384 / 256 = 150, written to two
// words in a row.
const Values flight{{gte::far_colour, {1, 2, 3}}, {self.s16(0x2C), {1000, 2000, 3000}},
                    {self.s16(0x5E), -300},       {self.s16(0x62), 384},
                    {mem.u32(0x8013FFE0), 77},    {draw_scale, 100}};
const Values far_colour_zero{gte::far_colour, {0, 0, 0}};

TEST(ArcFlightDrawer, DrawsItsImageAtItsSize) {
    const Call projected{resident_800317CC, -50, with({{gte::vxy0, xy(1000, 2000)}, {gte::vz0, 3000}})};
    // The last row tells a shift from a division: -1 * 1 over 256 must become -1, not 0. The scale
    // is loaded after resident_800317CC returns, so what that call leaves there counts.
    play({"stage-z-01", 0x8013A700, {self}, flight, {resident_80027A4C, 5}},
         {
             {.name = "drawn",
              .calls = {{resident_800329E0, 6, with({far_colour_zero, {a3, 0}, {t0, 0}, {t1, 0}})},
                        projected,
                        {resident_80027A4C, 0x8013FFE4, 77,
                         with({{draw_param, -300},
                               {draw_scale, {150, 150}},
                               {s0, self + 0x2C},
                               {s1, self + 0x50},
                               {s2, 0x1F800000}})}},
              .holds = only({far_colour_zero, {draw_param, -300}, {draw_scale, {150, 150}}}),
              .result = 5},
             {.name = "reads the scale before its size, then its fade",
              .accesses = {etc, resident_800317CC, load(draw_scale), load(self.s16(0x62)), load(self.s16(0x5E)), etc}},
             {.name = "resident_800317CC answers 3",
              .answers = {resident_800317CC, 3},
              .calls = {{resident_800329E0, 6}, projected},
              .holds = only(far_colour_zero),
              .result = 3},
             {.name = "a small negative size rounds down",
              .given = {{draw_scale, -1}, {self.s16(0x62), 1}},
              .calls = {etc, {resident_80027A4C, with({draw_scale, {-1, -1}})}}},
         });
}

}  // namespace
}  // namespace test
