/*
 * Checks the routine at 0x8013788C, which draws up to three copies of an object, each set further
 * back along its movement. For each copy it first asks resident_800317CC; an answer of 0 lets it
 * scale and draw the copy through resident_80027A4C. Position and scale carry over from one copy
 * to the next, so skipping one changes those after it.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_800329E0 = 0x800329E0, resident_800317CC = 0x800317CC, resident_80027A4C = 0x80027A4C;
constexpr Place draw_scale_x = mem.s32(0x1F800084), draw_scale_y = mem.s32(0x1F800088);

// The scale starts at 0x100, which acts as 1.0 in 8-bit fixed point, so the table's 512, 256 and
// 128 mean double, keep and halve.
const Values moving = {{self.u16(0x2E), 1000},
                       {self.u16(0x32), 2000},
                       {self.u16(0x36), 3000},
                       {self.s16(0x4E), {-200, 200, 0}},
                       {self.u32(0x60), 0x80150000},
                       {self.u32(0x68), 0x1234},
                       {mem.s32(0x8010A110), {512, 256, 128}},
                       {draw_scale_x, 0x100},
                       {gte::far_colour, {5, 5, 5}}};

TEST(TrailingCopies, DrawsThreeCopiesBackAlongThePath) {
    // Factors multiply the running scale: 0x100 becomes 0x200, 0x200, then 0x100, and the third
    // draw argument is that scale times 256. A vetoed copy 0 neither moves nor scales, so copy 1
    // is tried at (1000, 2000) with scale 0x100. A zero at +0x60 ends the routine before its first
    // call.
    play({"stage-z-01", 0x8013788C, {self}, moving, {{resident_80027A4C, 0x80150010}}},
         {
             {.name = "three copies",
              .calls = {resident_800329E0,
                        {resident_800317CC, -50, with({{gte::vxy0, xy(1000, 2000)}, {gte::far_colour, {0, 0, 0}}})},
                        {resident_80027A4C, 0x80150000, 0x1234, 0x20000,
                         with({{draw_scale_x, 0x200}, {draw_scale_y, 0x200}})},
                        {resident_800317CC, -50, with({gte::vxy0, xy(1002, 1999)})},
                        {resident_80027A4C, 0x80150000, 0x1234, 0x20000, with({draw_scale_x, 0x200})},
                        {resident_800317CC, -50, with({gte::vxy0, xy(1003, 1999)})},
                        {resident_80027A4C, 0x80150000, 0x1234, 0x10000, with({draw_scale_x, 0x100})}},
              .holds = {{self.u32(0x64), 0x80150010}, {mem.u32(0x1F800090), 0}}},
             {.name = "copy 0 vetoed",
              .answers = {resident_800317CC, {1, 0}},
              .calls = {resident_800329E0,
                        resident_800317CC,
                        {resident_800317CC, -50, with({gte::vxy0, xy(1000, 2000)})},
                        {resident_80027A4C, 0x80150000, 0x1234, 0x100 * 256},
                        resident_800317CC,
                        resident_80027A4C}},
             {"nothing to draw", {self.u32(0x60), 0}, {}, {}, only()},
             {.name = "the running factor before the copy's",
              .accesses = {etc, resident_800317CC, load(draw_scale_x), load(frame(72).s32(16)), store(draw_scale_x),
                           store(draw_scale_y), load(self.u32(0x68)), resident_80027A4C, etc}},
         });
}

}  // namespace
}  // namespace test
