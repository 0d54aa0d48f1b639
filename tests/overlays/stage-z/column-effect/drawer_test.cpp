/*
 * Runs the routine at 0x8013951C on one prepared record and checks its calls and the memory it
 * leaves. The expected order is an optional flash pass, a column pass, a 36-point helix and then
 * the bars. Both tests start from the same given memory and override single fields. One fixes the
 * sine and cosine answers to make positions predictable; the other checks the angles those
 * functions receive.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_rand = 0x8009A450, resident_800329E0 = 0x800329E0, resident_800318A0 = 0x800318A0,
                  resident_800317CC = 0x800317CC, resident_80027768 = 0x80027768, resident_80027A4C = 0x80027A4C,
                  resident_80029664 = 0x80029664;
constexpr Place draw_scale_x = mem.s32(0x1F800084), draw_param = mem.s32(0x1F800090), spin = self.u16(0x4A);

// The given far colour is 1, 1, 1, so a draw that relied on finding it black already would fail.
const Values black{gte::far_colour, {0, 0, 0}};

// Base (1000, 2000, 3000), column_level 56 and column_fade 2043; resident_rand adds 5, so draw_param is 2048 for the
// second pass and the helix.
const Values given{{gte::far_colour, {1, 1, 1}}, {self.s16(0x2C), {1000, 2000, 3000, -7}},
                   {self.u8(0x51), 56},          {self.s16(0x52), 2043},
                   {self.s16(0x58), 100},        {mem.u32(0x8010A1AC), 0x09090909},
                   {mem.u32(0x8010A2DC), 4},     {mem.u32(0x8010A2E0), 0x01020304},
                   {mem.u32(0x8013FFE0), 77},    {draw_scale_x, 100}};

// Expects one pass of four copies, with fade in draw_param by the time each is drawn. A whole pass
// leaves spin 0x1000 higher, or 0x400 for each copy.
Calls quarters(Address model, u32 tint, s32 fade) {
    Calls all;
    for (int copy = 0; copy < 4; ++copy) {
        all += Calls{{resident_800318A0, self + 0x2C, words({tint}), self + 0x48},
                     {resident_80027768, model, 0, -7, 0, with({black, {draw_param, fade}})}};
    }
    return all;
}

TEST(ColumnEffectDrawer, DrawsItsModelsHelixAndBars) {
    // cos 4096 and sin -2048 put every point at x + 200 and z - 100.
    const Answers answers{{math::cos, 4096}, {math::sin, -2048}, {resident_rand, 0x205}};
    // Points climb by 17: y is 2000 at point 0, 1983 at point 1 and 2000 - 35 * 17 = 1405 at point
    // 35.
    const Call helix{resident_80029664,
                     points_to({{pointee.s16(), {1200, 2000, 2900}},
                                {pointee.s16(8), {1200, 1983, 2900}},
                                {pointee.s16(35 * 8), {1200, 1405, 2900}}}),
                     36, points_to({{pointee.u32(), {0, 0, 0x454545}}, {pointee.u32(35 * 4), 0x020202}}),
                     points_to(fill(0, 36, 5))};
    // The random answer 0x205 counts only as 5, which with 2043 gives the fade of 2048.
    const Calls column =
        Calls{resident_rand} + quarters(0x8013FF08, 0x09103810, 2048) + Calls{helix, {resident_800329E0, 6}};
    // In the bars case y is 2000 plus the height, and draw_param is 8 times the length plus 5: 805
    // for 100, 4805 for 600. Each drawn bar halves the scale it finds, so 100 becomes 50, then 25.
    play({"stage-z-01", 0x8013951C, {self}, given, answers, {math::sin, math::cos}},
         {
             {"no flash", {}, {}, column, {{spin, 0x1000}, {draw_param, 2048}}, 0},
             {"a flash level with bit 7 set is no flash", {self.u8(0x55), 0x80}, {}, column, {spin, 0x1000}},
             {"a flash level of 38 draws the flash pass first",
              {{self.u8(0x54), {17, 38}}, {self.s16(0x56), 136}},
              {},
              quarters(0x8013FF74, 0x09112611, 136) + column,
              {spin, 0x2000}},
             {"bars: drawn, height 0, skipped by resident_800317CC, drawn black",
              {self.s16(0x5C), {-100, 0, -5, -600}},
              {resident_800317CC, {0, 1, 0}},
              {etc,
               {resident_800329E0, 6},
               {resident_800317CC, -50, with({gte::vxy0, {xy(1200, 1900), 2900}})},
               resident_rand,
               {resident_80027A4C, 0x8013FFE4, 77, 0x007F7F7F, 0x003F3F3F,
                with({{draw_param, 805}, {draw_scale_x, {50, 50}}})},
               {resident_80029664, halves({1200, 1900, 2900, any, 1200, 2200, 2900, any, 1200, 2500, 2900}), 3,
                words({0xCDCDCD, 0x666666, 0x333333, 4}), words({0x01020304})},
               {resident_800317CC, -50, with({gte::vxy0, {xy(1200, 1995), 2900}})},
               {resident_800317CC, -50, with({gte::vxy0, {xy(1200, 1400), 2900}})},
               resident_rand,
               {resident_80027A4C, 0x8013FFE4, 77, with({{draw_param, 4805}, {draw_scale_x, {25, 25}}})},
               {resident_80029664, any, 3, words({0, 0, 0, 4})}},
              {{draw_param, 4805}, {draw_scale_x, {25, 25}}}},
         });
}

// Sine and cosine calls are listed here, so their angles can be checked. The spin of 0x7000 gains
// 0x1000 in the pass and reads as -0x8000. The height at +0x60 belongs to bar 2, hence two steps
// of 341 before its cosine.
TEST(ColumnEffectDrawer, StepsItsAnglesRoundTheColumn) {
    // The bars start from the spin as it is after the passes, read signed; a bar of height 0 or more still takes its
    // step.
    play({"stage-z-01", 0x8013951C, {self}, given + Values{{spin, 0x7000}, {self.s16(0x60), -1}}},
         {{"angles",
           {},
           {},
           {etc,
            {math::cos, 100},
            {math::sin, 100},
            {math::cos, 441},
            etc,
            {math::cos, 100 + 35 * 341},
            etc,
            {resident_800329E0, 6},
            {math::cos, -0x8000 + 2 * 341},
            {math::sin, -0x8000 + 2 * 341},
            etc}}});
}

}  // namespace
}  // namespace test
