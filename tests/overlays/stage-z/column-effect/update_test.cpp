/*
 * Steps the routine at 0x80139260 once for each case and checks the record's fields and the calls
 * made. The two bytes at +4 choose the branch: set-up, growing, running, shrinking or ending. The
 * first four cases also advance the angles and set frame_flag, while the last two store nothing.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
// spin gains 13 and helix_angle loses 58 in one call, and set-up already includes that first step.
constexpr Place states = self.u8(4), frame_flag = self.u8(1), spin = self.s16(0x4A), helix_angle = self.s16(0x58),
                bar_heights = self.s16(0x5C);
constexpr Address resident_rand = 0x8009A450, resident_8007A624 = 0x8007A624;

TEST(ColumnEffectUpdate, SetsUpSeedsAndRises) {
    // Set-up seeds 12 bars at -1 less the random answer, then raises them by 30 in the same call:
    // -6 becomes -36. A reseeded bar waits, so with the answer 3 it stays at -4. Shrinking covers
    // an eighth of the distance left: (56 - 16) / 8 takes the level from 56 to 51, and 2048 / 8
    // takes the fade from 0 to 256.
    play({"stage-z-02", 0x80139260, {self}},
         {{"set up",
           {{self.u32(0x48), {0x11112222, 0x33334444}}},
           {resident_rand, 5},
           {{resident_rand},
            {resident_rand},
            {resident_rand},
            {resident_rand},
            {resident_rand},
            {resident_rand},
            {resident_rand},
            {resident_rand},
            {resident_rand},
            {resident_rand},
            {resident_rand},
            {resident_rand}},
           only({{states, {1, 1}},
                 {frame_flag, 1},
                 {self.s16(0x48), {0, 13, 0, 0}},
                 {self.u8(0x51), 7},
                 {helix_angle, -58},
                 {bar_heights, {-36, -36, -36, -36, -36, -36, -36, -36, -36, -36, -36, -36}}})},
          {"flash starts and runs, a bar is reseeded",
           {{states, {1, 2}}, {self.u8(0x51), 56}, {self.s16(0x52), 800}, {spin, 100}, {bar_heights, {-880, 0, -5}}},
           {resident_rand, 3},
           {{resident_rand}},
           only({{self.u8(0x50), 40},
                 {self.s16(0x52), 700},
                 {self.u8(0x54), {17, 54}},
                 {self.s16(0x56), 136},
                 {spin, 113},
                 {helix_angle, -58},
                 {bar_heights, {-4, 0, -35}},
                 {frame_flag, 1}})},
          {"at 49 the wait ends and the level stays",
           {{states, {1, 1}}, {self.u8(0x51), 49}},
           {},
           {},
           only({{states, {1, 2}}, {spin, 13}, {helix_angle, -58}, {frame_flag, 1}})},
          {"shrinking approaches level 16 and fade 2048, and clears bars",
           {{states, {2, 0}}, {self.u8(0x51), 56}, {bar_heights, {-890}}},
           {},
           {},
           only({{states, {2, 1}},
                 {self.u8(0x51), 51},
                 {self.s16(0x52), 256},
                 {bar_heights, 0},
                 {spin, 13},
                 {helix_angle, -58},
                 {frame_flag, 1}})},
          {"ending calls resident_8007A624", {states, 3}, {}, {{resident_8007A624, self}}, only()},
          {"main state 4 does nothing", {states, 4}, {}, {}, only()}});
}

}  // namespace
}  // namespace test
