/*
 * Runs the routine at 0x8013A5F0 on one record and checks the drawing call it builds, the cursor
 * it stores back and its early exits. The cursor at +0x78 goes into the drawing call, and that
 * call's answer becomes both the next cursor and the result.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_800329E0 = 0x800329E0, resident_800317CC = 0x800317CC, resident_80027A4C = 0x80027A4C,
                  resident_rand = 0x8009A450;
constexpr Place draw_scale_x = mem.s32(0x1F800084), draw_scale_y = mem.s32(0x1F800088),
                draw_param = mem.s32(0x1F800090), cursor = self.u32(0x78);

// The two halfwords at 0x8013F818 reach the drawing call as one word with the first in the low
// half, so 0x1234 and 0x5678 give 0x56781234. Scale x starts at 40, and both scales are 80 by
// then.
const Values shown{{gte::far_colour, {1, 2, 3}},
                   {self.u16(0x2E), 11},
                   {self.u16(0x32), 22},
                   {self.u16(0x36), 33},
                   {self.u8(0x5E), 1},
                   {cursor, 0x8013F830},
                   {mem.u16(0x8013F818), {0x1234, 0x5678}},
                   {draw_scale_x, 40}};

TEST(CursorImage, DrawsTheCursorsFrameAndMovesOn) {
    const Calls drawing{{resident_800329E0, 6},
                        {resident_rand, with({{a2, 0}, {a3, 0}, {t0, 0}, {gte::far_colour, {0, 0, 0}}})},
                        {resident_800317CC, -50, with({{gte::vxy0, xy(11, 22)}, {gte::vz0, 33}})},
                        {resident_80027A4C, 0x8013F830, 0x56781234,
                         with({{draw_scale_x, 80},
                               {draw_scale_y, 80},
                               {draw_param, 513},
                               {s0, self},
                               {s1, 0x8013F830},
                               {s2, 0x5678},
                               {s3, 0x1234},
                               {s4, 0x1F800000},
                               {s5, 0x8013F818}})}};
    // A drawing answer of 0 is stored first and then replaced by 0x8013F81C, the address right
    // after the two halfwords. The refusal comes after draw_param and the far colour are written
    // but before the scales and the cursor, and its 2 is passed on as the result.
    play({"stage-z-01", 0x8013A5F0, {self}, shown, {{resident_rand, 0x40}, {resident_80027A4C, 0x8013F840}}},
         {
             {.name = "moves on", .calls = drawing, .holds = {cursor, 0x8013F840}, .result = 0x8013F840},
             {.name = "a drawing result of 0, back to the first frame",
              .answers = {resident_80027A4C, 0},
              .calls = drawing,
              .result = 0x8013F81C,
              .stores = {{draw_param, 513}, {draw_scale_x, 80}, {draw_scale_y, 80}, {cursor, 0}, {cursor, 0x8013F81C}}},
             {.name = "not drawn", .given = {self.u8(0x5E), 0}, .calls = {}, .holds = only(), .result = 0},
             {.name = "refused",
              .answers = {resident_800317CC, 2},
              .calls = {resident_800329E0, resident_rand, resident_800317CC},
              .holds = only({{draw_param, 513}, {gte::far_colour, {0, 0, 0}}}),
              .result = 2},
         });
}

}  // namespace
}  // namespace test
