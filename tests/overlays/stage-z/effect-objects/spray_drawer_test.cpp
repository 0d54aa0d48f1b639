/*
 * Checks a draw routine that projects three points of a record and draws the accepted ones at a
 * size that varies with the point's angle. A zero word at +0x34 ends it at once, before it calls
 * or stores anything. draw_scale_x is shared scratch memory: an accepted point scales the value it
 * finds there and leaves the result for the next accepted one, so the order of the points affects
 * their sizes.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_800329E0 = 0x800329E0, resident_800317CC = 0x800317CC, resident_800328BC = 0x800328BC;
constexpr Place draw_scale_x = mem.s32(0x1F800084), draw_param = mem.s32(0x1F800090),
                data_record_plus_4 = self.u32(0x34);

// Points (x, y, z, size) at +0x50, +0x58, +0x60; angles in the fourth halfword of each step at +0x68.
const Values spray{{data_record_plus_4, 0x80150004},
                   {self.s16(0x32), -7},
                   {self.s16(0x50), {10, 20, 30, 512, 40, 50, 60, 1024, 70, 80, 90, -511}},
                   {self.s16(0x6E), {100, 0, 0, 0, 200, 0, 0, 0, 300}},
                   {draw_scale_x, 100},
                   {draw_param, 9}};

// resident_800317CC gets the halfword at +0x32 as its argument, while the point itself travels in
// the GTE vector registers, with x and y packed into one.
Call projected(s32 x, s32 y, s32 z) {
    return {resident_800317CC, -7, with({gte::vxy0, xy(x, y)}), with({gte::vz0, z})};
}

TEST(SprayDrawer, DrawsEachAcceptedParticleAtItsPulsingSize) {
    // An answer of 0 from resident_800317CC accepts a point and a nonzero one refuses it. For
    // point 0, 100 x 512 >> 9 is 100; the cosine answer -3 takes 6 off the first word and the sine
    // answer 8 adds 16 to the second, which gives 94 and 116. Point 2's base of -94 becomes -100
    // and -78 in the same way. draw_param is cleared even when no point is drawn.
    play({"stage-z-01", 0x8013A2AC, {self}, spray, {{math::sin, 8}, {math::cos, -3}}},
         {
             {.name = "gate word +0x34 at 0",
              .given = {data_record_plus_4, 0},
              .calls = {},
              .holds = only(),
              .result = 0},
             {.name = "reads draw_scale_x before the particle's size",
              .answers = {resident_800317CC, {0, 1, 1}},
              .accesses = {etc, resident_800317CC, load(draw_scale_x), load(self.s16(0x56)), store(draw_scale_x), etc}},
             {.name = "all refused",
              .answers = {resident_800317CC, 1},
              .calls = {{resident_800329E0, 6}, projected(10, 20, 30), projected(40, 50, 60), projected(70, 80, 90)},
              .holds = only({draw_param, 0}),
              .result = 0},
             // Point 1 is refused, so point 2 starts from the draw_scale_x that point 0 left: 94 x -511 >> 9 is -94.
             {.name = "points 0 and 2 drawn",
              .answers = {resident_800317CC, {0, 1, 0}},
              .calls = {{resident_800329E0, 6},
                        projected(10, 20, 30),
                        {math::sin, 100},
                        {math::cos, 100},
                        {resident_800328BC, self, 0x80150004,
                         with({{draw_scale_x, {94, 116}},
                               {draw_param, 0},
                               {s0, self + 0x6E},
                               {s1, self},
                               {s2, 0},
                               {s3, self + 0x50},
                               {s4, 0x1F800084},
                               {s5, 0x1F800088}})},
                        projected(40, 50, 60),
                        projected(70, 80, 90),
                        {math::sin, 300},
                        {math::cos, 300},
                        {resident_800328BC, self, 0x80150004,
                         with({{draw_scale_x, {-100, -78}}, {s0, self + 0x7E}, {s2, 2}, {s3, self + 0x60}})}},
              .holds = only({{draw_param, 0}, {draw_scale_x, {-100, -78}}}),
              .result = 0},
         });
}

}  // namespace
}  // namespace test
