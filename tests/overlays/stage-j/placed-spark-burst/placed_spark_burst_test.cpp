/*
 * Checks a burst of 21 four-byte sparks that is set up once, aged for a fixed number of frames and
 * then handed on.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address run_sparks = 0x80112244, resident_rand = 0x8009A450, resident_8007A624 = 0x8007A624;
constexpr Place lifecycle = self.u8(4), countdown = self.u8(7), run_flag = self.u8(1);

Place spark(s32 i) { return self.u8(0x34 + 4 * i); }

/// Every spark alike, over a fill that shows stores past the last.
Values sparks(s32 height, s32 spread, s32 age, s32 red) {
    Values values = fill(self + 0x34, 84, 0xEE);
    for (s32 i = 0; i < 21; ++i) values = values + Values{{spark(i), {height, spread, age, red}}};
    return values;
}

// The first frame is run within set-up, so the countdown is already 49 and red is 250, a fade of 5
// below 255. The fill is four bytes longer than the sparks, and those bytes must stay 0xEE.
TEST(PlacedSparkBurst, SetsUpTheSparksAndRunsTheFirstFrame) {
    // 0x1C85: a height of 5 + 32, a spread of 0x85, and a fade of 3 + 2.
    Values after = sparks(37, 0x85, 2, 250) + Values{{lifecycle, 1}, {countdown, 49}, {run_flag, 1}};
    play({"stage-j-01",
          run_sparks,
          {self},
          fill(self + 0x34, 88, 0xEE) + Values{{self.s16(0x2C), {1, 2, 3}}},
          {resident_rand, 0x1C85}},
         {{.name = "set-up", .holds = only(after + Values{{self.u8(0x34 + 84), {0xEE, 0xEE, 0xEE, 0xEE}}})}});
}

// The countdown is tested before it is lowered: 1 still ages the sparks, while 0 wraps to 255,
// moves to state 2 and leaves sparks and run_flag alone. The answer 0x7FFF again gives a fade of
// 5, so red goes from 10 to 5.
TEST(PlacedSparkBurst, AgesTheSparksForFiftyFramesThenHandsTheRecordToResident8007A624) {
    play({"stage-j-01", run_sparks, {self}, sparks(100, 7, 98, 10) + Values{{lifecycle, 1}}, {resident_rand, 0x7FFF}},
         {
             {.name = "the last run frame",
              .given = {countdown, 1},
              .holds = only(sparks(100, 7, 100, 5) + Values{{countdown, 0}, {run_flag, 1}})},
             {"the frame after it", {countdown, 0}, {}, {}, only({{countdown, 255}, {lifecycle, 2}})},
             {"state 2", {lifecycle, 2}, {}, {{resident_8007A624, self}}, only()},
             {"state 3", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
             {"state 4", {lifecycle, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
