/*
 * Checks the step routine of three flying fragments, which main_state drives: 0 seeds them and
 * takes a first step, 1 moves them and counts frames_left down, 3 passes self to 0x8007A624 and 4
 * returns at once. Positions and speeds sit in self, and pseudo-random draws vary them.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), block = record(1);
constexpr Address resident_rand = 0x8009A450, resident_8007A624 = 0x8007A624;
constexpr Place main_state = self.u8(4), frames_left = self.u8(7);

// Entries are 16 bytes apart from +0x50, with three position halves at offset 0 and three speed
// halves at offset 8.
constexpr Place fragment(int i, int offset) { return self.s16(0x50 + 16 * i + offset); }

TEST(ScatteringTrio, SeedsThreeFragmentsAndTakesTheFirstStep) {
    // The words at block +0x150 are offsets from block, so 0x40 and 0x80 become the addresses
    // block + 0x40 and block + 0x80 in self.
    const Values start = {{main_state, 0},
                          {self.s16(0x2C), {11266 + 160, -12608 - 32, 19563 + 48}},
                          {mem.u32(0x800ECF88), block},
                          {block.u32(0x150), {0x40, 0x80}}};
    play({"stage-z-01",
          0x80138C64,
          {self},
          start,
          {{resident_rand, {0x4000, 0, 0x7FFF, 0x4100, 0x4000, 0x4000, 0x4000}}}},
         {{.name = "start",
           .calls = {resident_rand, resident_rand, resident_rand, resident_rand, resident_rand, resident_rand,
                     resident_rand, resident_rand, resident_rand, resident_rand, resident_rand},
           .holds = {{frames_left, 19},
                     {main_state, 1},
                     {self.u8(5), 0},
                     {self.u8(1), 1},
                     {self.u32(0x3C), block + 0x40},
                     {self.u32(0x34), block + 0x80},
                     {fragment(0, 0), {11426 + 10, -12640 + 3 + 63, 19611 - 2 - 64}},
                     {fragment(0, 8), {10, 3 + 63 + 6, -2 - 64}},
                     {fragment(1, 8), {10 + 1, 3 + 6, -2}},
                     {fragment(2, 8), {10, 3 + 6, -2}},
                     {self.u16(0x48), {0x40, 0x40}}}}});
}

TEST(ScatteringTrio, FliesApartAndEnds) {
    // Position takes the old speed, then 6 is added to the second speed half. Here both reach
    // 0x8004, from 6 + 0x7FFE and 0x7FFE + 6, and wrap to negative halves. A run that brings
    // frames_left to 0 draws no numbers and moves nothing; one starting at 0 wraps to 255 and
    // flies on.
    const Values flying = {{main_state, 1}, {fragment(1, 0), {5, 6, 7}}, {fragment(1, 8), {-1, 0x7FFE, 1}}};
    play({"stage-z-01", 0x80138C64, {self}, flying, {{resident_rand, 0x200}}},
         {
             {"flies",
              {frames_left, 5},
              {},
              {resident_rand, resident_rand},
              {{frames_left, 4},
               {fragment(1, 0), {4, 6 + 0x7FFE, 8}},
               {fragment(1, 10), s16(0x8004)},
               {self.u16(0x48), {2, 2}}}},
             {"keeps on after a wrap",
              {frames_left, 0},
              {},
              {resident_rand, resident_rand},
              {{frames_left, 255}, {main_state, 1}}},
             {"ends", {frames_left, 1}, {}, {}, only({{frames_left, 0}, {main_state, 2}})},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"main state 4 returns", {main_state, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
