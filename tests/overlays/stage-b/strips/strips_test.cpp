/*
 * Checks code that draws a strip for each link of an owner: its default fields, the cutting of one
 * strip into quads, and the loop over the links. The loop composes a transform from the parent's
 * and the link's, passes it on and calls the strip drawer, which takes width, step and texture
 * from the owner but the length from the link.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record owner = record(0), link_0 = record(1), link_1 = record(2);
constexpr Address resident_8003B320 = 0x8003B320, draw_strip = 0x8013DBC0;

TEST(Strip, HasDefaults) {
    play({"stage-b-12", 0x8013DE84, {owner}},
         {{.name = "defaults", .stores = {owner.u16(0x60), {13, 0x38F7, 0x90C0, 0x90C7, 0x9FC0, 0x9FC7, 40, 120, 0}}}});
}

// The corners run left and right at `from`, then left and right at `to`. The -7 is the owner's
// half at +0x70. A width of 41 gives a left edge of -20 and -41 gives 20, so halving cuts toward
// zero.
Call quad(s32 from, s32 to, s32 left = -20) {
    return {resident_8003B320, any, halves({left, from, 0, any, -left, from, 0, any, left, to, 0, any, -left, to, 0}),
            -7};
}

TEST(Strip, IsCutIntoQuads) {
    constexpr Place strip_length = link_0.u16(0x3A), strip_width = owner.s16(0x6C), strip_step = owner.s16(0x6E);
    // Cutting starts at the far end: 300 with a step of 120 leaves 60 for the last quad. An exact
    // multiple still ends with an empty quad from 0 to 0. A step of zero or less draws the strip
    // whole, since subtracting it would never shorten the length. The length is unsigned; 40000
    // would be negative as a signed half.
    play(
        {"stage-b-01",
         draw_strip,
         {owner, link_0},
         {{owner.u16(0x60), {1, 2, 3, 4, 5, 6, 41, 120, -7}}, {strip_length, 300}}},
        {
            {"with a remainder", {}, {}, {quad(180, 300), quad(60, 180), quad(0, 60)}},
            {"without one", {strip_length, 240}, {}, {quad(120, 240), quad(0, 120), quad(0, 0)}},
            {"no step", {strip_step, 0}, {}, {quad(0, 300)}},
            {"negative sizes", {{strip_step, -120}, {strip_width, -41}}, {}, {quad(0, 300, 20)}},
            {"unsigned length", {{strip_length, 40000}, {strip_step, 30000}}, {}, {quad(10000, 40000), quad(0, 10000)}},
            {.name = "the width first", .accesses = {load(strip_width), load(strip_step), load(strip_length), etc}},
            {"texture",
             {strip_length, 50},
             {},
             {{resident_8003B320, points_to({{pointee.u32(4), 0x2D808080},
                                             {pointee.u16(0xC), {3, 2}},
                                             {pointee.u16(0x14), {4, 1}},
                                             {pointee.u16(0x1C), 5},
                                             {pointee.u16(0x24), 6}})}}},
        });
}

TEST(Strip, IsDrawnForEachLink) {
    constexpr Address composed_transform = 0x1F800000, resident_80084220 = 0x80084220;
    // The link's translation is at 0x18 + 0x14 = 0x2C, and its low halves are passed on, so
    // 0x10005 counts as 5. The answer {1, 2, 3} plus the parent's {100, 200, 300} gives {101, 202,
    // 303}.
    const auto draws = [&](Record one, Address drawer, s32 x) {
        return Calls{
            {0x80084110, 0x1F8000F8, one + 0x18, composed_transform},
            {resident_80084220, 0x1F8000C0, composed_transform + 0x14, with({mem.s16(0x1F8000C0), {x, x + 1, x + 2}})},
            // a1 and a2 keep the parent translation's y and z from the sums.
            {0x80084660, composed_transform, 200, 300, with({mem.s32(composed_transform + 0x14), {101, 202, 303}})},
            {0x80084690, composed_transform},
            {drawer, owner, one}};
    };
    const Values given = {{owner.u8(8), 2},
                          {owner.u32(0xC0), {link_0, link_1}},
                          {link_0.s32(0x2C), {0x10005, 6, 7}},
                          {link_1.s32(0x2C), {-9, -8, -7}},
                          {mem.s32(0x1F80010C), {100, 200, 300}}};
    const Answers transformed = {resident_80084220, sets({behind(a1).s32(0), {1, 2, 3}})};
    // The count at +8 is read again after a draw: when the first draw lowers it to 1, the second
    // link is left out.
    play({"stage-b-01", 0x8013DD58, {owner}, given, transformed},
         {
             {"none", {owner.u8(8), 0}, {}, {}, only(), 0},
             {"two", {}, {}, {draws(link_0, draw_strip, 5), draws(link_1, draw_strip, -9)}},
             {"the count shrinks", {}, {draw_strip, sets({owner.u8(8), 1})}, draws(link_0, draw_strip, 5)},
         });
    play({"stage-d-41", 0x801295B4, {owner}, given, transformed},
         {{"stage D", {}, {}, {draws(link_0, 0x8012A2D8, 5), draws(link_1, 0x8012A2D8, -9)}}});
}

}  // namespace
}  // namespace test
