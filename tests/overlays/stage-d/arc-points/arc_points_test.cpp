/*
 * Runs the stage D routine at 0x80129E8C on one record and checks the eight points it leaves from
 * +0x60 on, four bytes apart. `bounds` plants the low and high bound that the routine finds
 * through the variant byte, and `placed` the start y and the peak. One test compares the points,
 * the other the order of the loads.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place variant = self.u8(3), y = self.s16(0x32);

Values bounds(int variant_index, int low, int high) {
    // Entries are 10 bytes apart: index 1 starts at 0x80149ECE, so its low bound is at 0x80149ED2
    // and its high one at 0x80149ED6.
    const Address entry = 0x80149EC4 + 10 * variant_index;
    return variant_index == 0 ? Values{{mem.u16(entry + 2), low}, {mem.u16(entry + 6), high}}
                              : Values{{mem.u16(entry + 4), low}, {mem.u16(entry + 8), high}};
}

TEST(ArcPoints, RiseOverTheCentreAndFallBack) {
    const Values placed{{y, -100}, {self.u16(0x50), 400}};
    // The first half steps up from the low bound in thirds, 1000 + 100 * 2 / 3 = 1066; the second
    // is measured back from the high one, 1300 - 200 / 3 = 1234. The lower peak is 400 - 128 =
    // 272. With the centre below the low bound the first half stays at 500, while the second still
    // starts from 400.
    const Rows rows{
        {"on x, a lower peak",
         {placed, {variant, 0}, bounds(0, 1000, 1300), {self.u16(0x4E), 1100}},
         {},
         {{0x80083E80, 0}, {0x80083E80, 341}, {0x80083E80, 682}, {0x80083E80, 1024}},
         {{self.s16(0x60), {1000, -100}},
          {self.s16(0x64 + 4), 1066},
          {self.s16(0x6C), {1100, 272, 1100, 272}},
          {self.s16(0x7C), {1300, -100}},
          {self.s16(0x78), 1234}},
         0},
        {"on z, the full height",
         {placed, {variant, 2}, bounds(2, 50, 60), {self.u16(0x52), 55}},
         {},
         {etc},
         {{self.s16(0x6C), {55, 400, 55, 400}}, {self.s16(0x60), {50, -100}}, {self.s16(0x7C), {60, -100}}}},
        {"a centre below the low bound",
         {placed, {variant, 1}, bounds(1, 500, 600), {self.u16(0x52), 400}},
         {},
         {etc},
         {{self.s16(0x60), 500},
          {self.s16(0x64), 500},
          {self.s16(0x68), 500},
          {self.s16(0x6C), 500},
          {self.s16(0x70), 400},
          {self.s16(0x74), 467},
          {self.s16(0x7C), 600}}},
    };
    play({"stage-d-41", 0x80129E8C, {self}}, rows);
}

// The bounds, the centre, then the peak before the record's own y, as the spans are formed.
TEST(ArcPoints, ReadsTheBoundsThenThePeakThenY) {
    play({"stage-d-41", 0x80129E8C, {self}},
         {{.name = "on z",
           .given = {variant, 1},
           .accesses = {load(variant), load(mem.u16(0x80149ED2)), load(mem.u16(0x80149ED6)), load(self.u16(0x52)),
                        load(self.u16(0x50)), load(self.u16(0x32)), load(variant), etc}}});
}

}  // namespace
}  // namespace test
