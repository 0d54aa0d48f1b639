/*
 * Runs two routines that turn a rope record into sixteen projected points and hand them to
 * draw_rope_ribbon. Both collect their results in their own stack frame: screen points from byte
 * 16, depths from byte 80 and columns from byte 144. Two resident calls on one scratch address
 * come before the first projection. The hanging rope is built from both ends toward its load, the
 * straight one from its start onward.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record rope = record(0);
constexpr Address build_hanging_rope = 0x80117D4C, build_straight_rope = 0x80117FE0, draw_rope_ribbon = 0x80117AB8;
constexpr Address resident_80084660 = 0x80084660, resident_80084690 = 0x80084690, resident_8003F7A0 = 0x8003F7A0,
                  resident_80078240 = 0x80078240;
constexpr Address scratch_1F8000F8 = 0x1F8000F8;
// The two rope kinds share these halfwords: 0x64 is the load's height for the hanging rope, but
// the start x for the straight one, whose end x lies at 0x6C.
constexpr Place load_z = rope.s16(0x62), sag_y = rope.s16(0x64), draw_flag = rope.s16(0x60);

constexpr Record hanging_frame = frame(232), straight_frame = frame(216);

/// The hanging rope at rest: pass i projects point i, then point 15 - i.
TEST(RopePoints, HangingRopeAtRest) {
    // Point i lies at 9376 + i * (load_z - 9376) / 8, rounded toward zero. With load_z 10655,
    // point 3 gets 3 * 1279 / 8 = 479 and so z 9855.
    constexpr s32 z_i[] = {9376, 9535, 9695, 9855, 10015, 10175, 10335, 10495};
    constexpr s32 z_15_minus_i[] = {11934, 11775, 11615, 11455, 11295, 11135, 10975, 10815};
    // The columns agree with (z - 9376) * 216 / 2558, cut to a whole number, where 2558 is the
    // distance between the ends: z 9695 gives 319 * 216 / 2558 = 26.
    constexpr u32 u_i[] = {0, 13, 26, 40, 53, 67, 80, 94}, u_15_minus_i[] = {216, 202, 189, 175, 162, 148, 135, 121};
    const Record f = hanging_frame;
    Calls calls{{resident_80084660, scratch_1F8000F8}, {resident_80084690, scratch_1F8000F8}};
    Values columns{};
    for (s32 i = 0; i < 8; ++i) {
        calls += {{math::sin, 128 * i},
                  {resident_8003F7A0, halves({9888, -3200, z_i[i]}), f + 16 + 4 * i},
                  {resident_8003F7A0, halves({9888, -3200, z_15_minus_i[i]}), f + 16 + 4 * (15 - i)}};
        columns += {{f.u8(144 + i), u_i[i]}, {f.u8(144 + 15 - i), u_15_minus_i[i]}};
    }
    calls += {{{draw_rope_ribbon, 16, f + 16, f + 80, f + 144}}};
    // A case lists its name, given values, answers, expected calls, expected memory and result, in
    // that order. Here sag_y equals the height of the ends, so A is 0 and the sine can't move y.
    play({"stage-f-01", build_hanging_rope, {rope}, {{load_z, 10655}, {sag_y, -3200}}, {{resident_8003F7A0, 1000}}},
         {{"at rest", {}, {}, calls, columns}});
}

TEST(RopePoints, HangingRopeUnderALoad) {
    const Record f = hanging_frame;
    // The sine is pinned to 2048, half of 4096. With load_z 9376, D2 is -2558, and pass 1 takes
    // -2558 / 8 = -319, not -320.
    play({"stage-f-01", build_hanging_rope, {rope}, {}, {{math::sin, 2048}}},
         {
             // D1 = 0: points 0 to 7 stay at z 9376; A = 200 adds 100 to y at a sine of 2048.
             {"loaded at the anchor z 9376",
              {{load_z, 9376}, {sag_y, -3000}},
              {},
              {etc,
               {resident_8003F7A0, halves({9888, -3100, 9376})},
               {resident_8003F7A0, halves({9888, -3100, 11934 - 319})},
               etc},
              {{f.u8(145), 0}}},
             // D2 = -1279: pass 1 rounds toward zero, to 11934 - 159.
             {"a negative sum rounds toward zero",
              {{load_z, 10655}, {sag_y, -3200}},
              {},
              {etc,
               {resident_8003F7A0, halves({9888, -3200, 9535})},
               {resident_8003F7A0, halves({9888, -3200, 11775})},
               etc}},
         });
}

TEST(RopePoints, DepthsAreCompressedIntoTheOrderingRange) {
    // Calls come for points 0, 15, 1, 14, 2, 13, 3, 12, then the rest.
    const Record f = hanging_frame;
    // Depths from 1024 count half and from 2048 a quarter: 1500 becomes 1024 + 476 / 2 = 1262, and
    // 4095 becomes 1536 + 2047 / 4 = 2047. The answers 3, -5 and 4096 are out of range and become
    // -1, which the ribbon takes as no depth.
    play({"stage-f-01", build_hanging_rope, {rope}, {{load_z, 10655}, {sag_y, -3200}}},
         {{"compressed",
           {},
           {resident_8003F7A0, {1000, 1500, 2048, 4095, 3, 4096, -5, 1023, 1024}},
           {etc},
           {{f.s32(80), 1000},
            {f.s32(80 + 60), 1262},
            {f.s32(84), 1536},
            {f.s32(80 + 56), 2047},
            {f.s32(88), -1},
            {f.s32(80 + 52), -1},
            {f.s32(92), -1},
            {f.s32(80 + 48), 1023},
            {f.s32(96), 1024}}}});
}

TEST(RopePoints, StraightRopeInSixteenths) {
    const Record f = straight_frame;
    const Values ends{{draw_flag, 1}, {rope.s16(0x6C), {160, -32, 0}}};
    // Point i stands i / 16 of the way along, so point 15 stops at x 150, short of the end at 160.
    // The answer 0x123 is divided by 16 to give column 0x12. For Dx = 83 - 100 = -17, point 1 gets
    // -17 / 16 = -1; rounding down would give -2.
    play({"stage-f-01", build_straight_rope, {rope}, ends, {{resident_80078240, 0x123}}},
         {
             {"not drawn", {draw_flag, 0}, {}, {}, only(), 0},
             {"drawn",
              {},
              {},
              {{resident_80084660, scratch_1F8000F8},
               {resident_80084690, scratch_1F8000F8},
               {resident_80078240, 0, 0, 0},
               {resident_8003F7A0, halves({0, 0, 0}), f + 16},
               {resident_80078240, 10, -2, 0},
               {resident_8003F7A0, halves({10, -2, 0}), f + 20},
               etc,
               {resident_80078240, 150, -30, 0},
               {resident_8003F7A0, halves({150, -30, 0}), f + 16 + 60},
               {draw_rope_ribbon, 16, f + 16, f + 80, f + 144}},
              {{f.u8(144), 0x12}, {f.u8(159), 0x12}}},
             {"a negative Dx rounds toward zero",
              {{rope.s16(0x64), 100}, {rope.s16(0x6C), {83, 0, 0}}},
              {},
              {etc, {resident_80078240, 0}, etc, {resident_80078240, -1}, etc, {resident_80078240, -2}, etc}},
             {.name = "stores Dy once Dz is formed",
              .accesses = {etc, resident_80084690, load(rope.s16(0x6C)), load(rope.s16(0x64)), store(f.u32(168)),
                           load(rope.s16(0x6E)), load(rope.s16(0x66)), load(rope.s16(0x70)), load(rope.s16(0x68)),
                           store(f.u32(172)), etc}},
         });
}

}  // namespace
}  // namespace test
