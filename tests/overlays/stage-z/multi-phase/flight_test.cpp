/*
 * Checks the flight routine at 0x8011C790, which byte +6 splits into a launch and a step-by-step
 * fall. The launch fixes a direction and stores the velocity; each later call adds it to the
 * position. The answer of resident_800495DC then decides between falling on and setting the state
 * byte at +4 to 3, the state in which behaviour_test sees the record end.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked_c0 = record(1), position = record(0) + 0x2C;
constexpr Address resident_turn_direction = 0x80077768, resident_sin = 0x80083E80, resident_cos = 0x80083F50,
                  resident_800495DC = 0x800495DC;

TEST(MultiPhaseFlight, IsThrownAndFlies) {
    const Values thrown{{self.u32(0xC0), linked_c0}, {self.u8(0x2B), 2}, {self.s16(0x56), 0}, {self.u8(0x1B), 0x40}};
    // The 2 at +0x2B reaches resident_turn_direction as 32, that is 2 * 16. The answer picks the
    // sign of the launch.
    const Calls set_up{
        {0x80051B04, linked_c0, 25, 8}, {0x80077C40, self, 0x80141E14, 29}, {resident_turn_direction, 32, 0, 0}};
    const Values started{{self.u8(0x1B), 0}, {self.s16(0x4A), -0x200}, {self.s16(0x44), 0x1000}, {self.u8(6), 1}};
    // The stored components are 256 times cosine and sine, shifted down by 12 bits: 256 * 4096
    // gives 256. The shift rounds down, so a sine of 1 gives -1 when negated but 0 when not.
    play({"stage-z-01", 0x8011C790, {self}, thrown, {{resident_cos, 4096}, {resident_sin, 1}}},
         {
             {"along the heading",
              {},
              {resident_turn_direction, 0},
              set_up + Calls{resident_cos, resident_sin},
              only(started + Values{{self.s16(0x48), 256}, {self.s16(0x4C), -1}})},
             {"against it",
              {},
              {resident_turn_direction, 1},
              set_up + Calls{resident_cos, resident_sin},
              only(started + Values{{self.s16(0x48), -256}, {self.s16(0x4C), 0}})},
             {"byte +5 at 8, with its resident_80077E20 call",
              {self.u8(5), 8},
              {resident_turn_direction, 0},
              set_up + Calls{resident_cos, resident_sin, {0x80077E20, self, 240, 80, 80}},
              started},
             {"past its steps", {self.u8(6), 2}, {}, {}, only()},
         });
    const Values flying{{self.u8(6), 1},       {self.s16(0x44), 0x10},  {self.s16(0x48), 2},
                        {self.s16(0x4C), -3},  {self.s16(0x4A), 0xFD0}, {self.s32(0x2C), 100},
                        {self.s32(0x30), 200}, {self.s32(0x34), 300},   {self.u16(0x58), 0xFF00}};
    // The steps are 100 + 2 * 16 = 132, 300 - 3 * 16 = 252 and 200 + 0xFD0 * 16; the last uses the
    // vertical speed from before gravity is added. The halfword at +0x58 wraps: 0xFF00 + 0x180
    // leaves 0x80.
    const Values moved{
        {self.u16(0x58), 0x80}, {self.s32(0x2C), 132}, {self.s32(0x34), 252}, {self.s32(0x30), 200 + 0xFD00}};
    // Gravity adds 0x30 a step up to 0x1000, so 0xFF0 ends at 0x1000 and not 0x1020. A nonzero
    // answer skips it, and +0x4A keeps 0xFD0.
    play({"stage-z-01", 0x8011C790, {self}, flying},
         {
             {"falling",
              {},
              {resident_800495DC, 0},
              {{0x8004766C, self}, {resident_800495DC, self, 90, 90}},
              only(moved + Values{self.s16(0x4A), 0x1000})},
             {"falling faster", {self.s16(0x4A), 0xFC0}, {resident_800495DC, 0}, {etc}, {self.s16(0x4A), 0xFF0}},
             {"at its limit", {self.s16(0x4A), 0xFF0}, {resident_800495DC, 0}, {etc}, {self.s16(0x4A), 0x1000}},
             {"resident_800495DC answers nonzero",
              {},
              {resident_800495DC, 1},
              {{0x8004766C, self}, {resident_800495DC, self, 90, 90}},
              only(moved + Values{self.u8(4), 3})},
             {"resident_800495DC answers nonzero, post-step flag set",
              {self.u8(1), 1},
              {resident_800495DC, 1},
              {{0x8004766C, self}, {resident_800495DC, self, 90, 90}, {0x80074590, 27, 0, 0}, {0x800315D4, position}},
              {self.u8(4), 3}},
         });
}

}  // namespace
}  // namespace test
