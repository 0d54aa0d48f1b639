/*
 * Plays the placement routine at 0x8012A6A0, which works out a point 100 units from a base record
 * along an angle, sets up the wanted number of records on a diagonal through that point, and then
 * asks for one effect there. The rows vary the count and the supply of records; the effect is
 * requested in each of them.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), base = record(1), angled = record(2), placed_0 = record(3), placed_1 = record(4),
                 effect = record(5);
constexpr Address resident_8007B26C = 0x8007B26C, resident_80027058 = 0x80027058, resident_8003116C = 0x8003116C;

// The angle comes through the pointer at self+0xC4, not from the base record. The routine takes
// 256 off it, so 1280 reaches the two angle calls as 1024. The word at base+0x40 is handed on for
// each placed record.
const Values base_and_angle{{base.s16(6), 1},        {self.u32(0xC4), angled}, {angled.u16(0xA), 256 + 1024},
                            {base.s16(0x2C), 1000},  {base.s16(0x30), -50},    {base.s16(0x34), 2000},
                            {base.u32(0x40), 0x1234}};

// Record i sits at -120 + 30 * i from the point in both x and z, so the first two are at -120 and
// -90, and y is unchanged. Running out of records ends the loop at the first 0 answer, even with 9
// wanted, but does not skip the effect.
TEST(TwelveStatePlacement, SpreadsRecordsAlongTheDiagonalThroughThePointAlongTheAngle) {
    const Answers turned{{0x80083F50, 0}, {0x80083E80, 4096}};  // a quarter turn: 100 units toward -z
    // The point is passed by address, so its contents are compared: x, y and z are the halfwords
    // at +2, +6 and +10, with z already 2000 - 100.
    const Call effect_call{resident_8003116C, 263,
                           points_to({{pointee.s16(2), 1000}, {pointee.s16(6), -50}, {pointee.s16(10), 1900}}), -10};
    // The last value in a row is the expected result: 0x80 where the effect call answers with a
    // record, and 0 in the rows that give no answer for it.
    play({"stage-d-04", 0x8012A6A0, {self, base, 2}, base_and_angle},
         {
             {"two records and the effect",
              {},
              {turned, {resident_8007B26C, {placed_0, placed_1}}, {resident_8003116C, effect}},
              {{0x80083F50, 1024},
               {0x80083E80, 1024},
               resident_8007B26C,
               {resident_80027058, placed_0, 0x1234, 0},
               resident_8007B26C,
               {resident_80027058, placed_1, 0x1234, 1},
               effect_call},
              only({{placed_0.u8(1), 0},
                    {placed_0.u8(2), 0},
                    {placed_0.u16(0xC), 2560},
                    {placed_0.s16(0x1E), 1000 - 120},
                    {placed_0.s16(0x22), -50},
                    {placed_0.s16(0x26), 1900 - 120},
                    {placed_1.u8(2), 1},
                    {placed_1.u16(0xC), 2560},
                    {placed_1.s16(0x1E), 1000 - 90},
                    {placed_1.s16(0x22), -50},
                    {placed_1.s16(0x26), 1900 - 90},
                    {effect.u8(0x28), 0x80}}),
              0x80},
             {"none wanted, still the effect", {a2, 0}, {turned}, {{0x80083F50}, {0x80083E80}, effect_call}, only(), 0},
             {"no more records",
              {a2, 9},
              {turned, {resident_8007B26C, 0}},
              {{0x80083F50}, {0x80083E80}, resident_8007B26C, effect_call},
              only(),
              0},
         });
}

}  // namespace
}  // namespace test
