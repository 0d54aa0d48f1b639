/*
 * Plays two routines of one overlay and compares their calls, arguments and memory with what is
 * expected. The one at draw_strip cuts a length into quads and hands each to resident_8003B320;
 * the one at 0x801341E8 prepares four strips and calls draw_strip once for each. Because the
 * cutting is checked by itself, the second routine only has to show which length it passes on. It
 * finds its two linked records through self at +0xC0 and +0xC8 and keeps its working values in
 * scratch memory from 0x1F800000.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), first_link = record(1), second_link = record(2);
constexpr Address resident_8003B320 = 0x8003B320, draw_strip = 0x80134064, resident_8003CCA4 = 0x8003CCA4,
                  resident_isqrt = 0x80084080, resident_atan2 = 0x80085690, work = 0x1F800000, record_u = 0x1F8000F8;

// The half-words are four corners of x, y, z and one ignored value: both sides at `from`, then
// both sides at `to`. The default left of 1 belongs to the width of -3 that the strip test gives.
Call quad(s32 from, s32 to, s32 left = 1) {
    return {resident_8003B320, any, halves({left, from, 0, any, -left, from, 0, any, left, to, 0, any, -left, to, 0}),
            -8};
}

TEST(FourStripActor, StripIsCutIntoQuads) {
    // A quad covers at most 120 units, running toward negative y. The cut goes on until a quad
    // falls short of 120, so 240 ends with an empty quad at -240 and 250 ends with one of 10. Left
    // is minus half the width at +0x6C, rounded toward zero: -3 gives 1 and 5 gives -2. The
    // half-words from +0x60 count 1 to 6, so that in the texture case each value tells which field
    // it came from: +0x64 lands at 0xC and +0x62 at 0xE.
    play({"stage-d-53", draw_strip, {self, 100}, {{self.u16(0x60), {1, 2, 3, 4, 5, 6, -3}}}},
         {
             {"shorter than a quad", {}, {}, {quad(0, -100)}},
             {"whole quads, then an empty one", {a1, 240}, {}, {quad(0, -120), quad(-120, -240), quad(-240, -240)}},
             {"with a remainder", {a1, 250}, {}, {quad(0, -120), quad(-120, -240), quad(-240, -250)}},
             {"a length past 32767 is negative", {a1, 0x10000 - 100}, {}, {quad(0, 100)}},
             {"only the low half counts", {a1, 0x12345678}, {}, {quad(0, -120), etc}},
             {"width rounds toward zero", {self.s16(0x6C), 5}, {}, {quad(0, -100, -2)}},
             {"texture",
              {},
              {},
              {{resident_8003B320, points_to({{pointee.u32(4), 0x2D808080},
                                              {pointee.u16(0xC), {3, 2}},
                                              {pointee.u16(0x14), {4, 1}},
                                              {pointee.u16(0x1C), 5},
                                              {pointee.u16(0x24), 6}})}}},
         });
}

TEST(FourStripActor, SkipsTheResidentCallAtMainActorByte2AOf1UpToX10900) {
    const Values given = {{self.u32(0xC0), first_link}};
    // Both conditions must hold for the call to be skipped: the byte is 1 and x is no more than
    // 10900. One unit further, or with a byte of 2, resident_8003CCA4 comes first.
    play({"stage-d-53", 0x801341E8, {self}, given}, {
                                                        {"+0x2A at 1, x at 10900",
                                                         {{mem.u8(0x800E7EAA), 1}, {mem.s16(0x1F800160), 10900}},
                                                         {},
                                                         {resident_isqrt, etc}},
                                                        {"+0x2A at 1, x at 10901",
                                                         {{mem.u8(0x800E7EAA), 1}, {mem.s16(0x1F800160), 10901}},
                                                         {},
                                                         {{resident_8003CCA4, self}, etc}},
                                                        {"+0x2A at another value",
                                                         {{mem.u8(0x800E7EAA), 2}, {mem.s16(0x1F800160), -5}},
                                                         {},
                                                         {{resident_8003CCA4, self}, etc}},
                                                    });
}

TEST(FourStripActor, FourStripsToTwoAnchors) {
    // The calls for one strip, in order. The start is stored at 0x1F8000C0 and the y and z of the
    // end at 0x1F8000CA, before the square root is asked for; the end differs from the start only
    // in y and z, so its x slot at 0x1F8000C8 stays unwritten.
    const auto strip = [](s32 x, s32 y, s32 z, s32 dy, s32 dz, s32 length, s32 angle) {
        return Calls{{resident_isqrt, dy * dy + dz * dz,
                      with({{mem.s16(0x1F8000C0), {x, y, z}}, {mem.s16(0x1F8000CA), {y + dy, z + dz}}})},
                     {resident_atan2, -dz, -dy},
                     {0x80051794, work},
                     {0x80084D10, angle, work},
                     {0x80084360, record_u, work},
                     {0x80084470, record_u, 0x1F8000C0, work + 0x14},
                     {0x80084660, work, 20, 3000},
                     {0x80084690, work},
                     {draw_strip, self, length}};
    };
    const Values given = {{mem.u8(0x800E7EAA), 2},
                          {self.u8(8), 2},
                          {self.u32(0xC0), {first_link, 0, second_link}},
                          {first_link.s16(0x2C), 1000},
                          {first_link.s16(0x30), -1800},
                          {first_link.s16(0x34), 4000},
                          {second_link.s16(0x2C), -500},
                          {second_link.s16(0x30), -2000},
                          {second_link.s16(0x34), 5000},
                          {mem.s32(work + 0x14), {5, 6, 7}},
                          {mem.s32(record_u + 0x14), {10, 20, 3000}},
                          {mem.s16(0x1F8000C8), 77}};
    // Each link gives two strips, 235 to either side of its x: 1000 gives 765 and 1235. Lengths
    // and angles are cut to 16 bits, so 70000 is passed as 4464 and 0x12345 as 0x2345. The three
    // words at record_u + 0x14 are added to those at work + 0x14 once per strip, hence 5 + 4 * 10
    // = 45.
    play({"stage-d-53",
          0x801341E8,
          {self},
          given,
          {{resident_isqrt, {100, 200, 70000, 400}}, {resident_atan2, {1, -2, 0x12345, 4}}}},
         {{"four",
           {},
           {},
           {{resident_8003CCA4, self},
            strip(765, -1800, 4000, -100, 400, 100, 1),
            strip(1235, -1800, 4000, -100, 400, 200, -2),
            strip(-735, -2000, 5000, -250, 804, 70000 - 65536, 0x2345),
            strip(-265, -2000, 5000, -250, 804, 400, 4)},
           {{mem.s32(work + 0x14), {45, 86, 12007}}, {mem.s16(0x1F8000C8), 77}}}});
}

}  // namespace
}  // namespace test
