/*
 * Runs the same rows against two routines in different stage overlays, which must both set an
 * object up, count its frames down and hand it over.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_rand = 0x8009A450, resident_8007A624 = 0x8007A624;
constexpr Place state = self.u8(4), frame_countdown = self.u8(5), word_50 = self.u32(0x50);

// Set-up leaves the countdown at 29 and the word at +0x50 at 2. Thirty more calls add 2 each, up
// to 62, and the last takes the countdown from 0 to 255, which ends the state. Each of these calls
// answers with the new word.
const Rows rows = {
    {.name = "sets up",
     .given = {state, 0},
     .answers = {resident_rand, {0x1234, 0}},
     .calls = {resident_rand, resident_rand},
     .holds = only({{self.s16(0x32), -90},
                    {state, 1},
                    {frame_countdown, 29},
                    {word_50, 2},
                    {self.u32(0x54), 0x12340001},
                    {self.u8(1), 1}}),
     .result = 2},
    {"counts",
     {{state, 1}, {frame_countdown, 7}, {word_50, 10}},
     {},
     {},
     only({{frame_countdown, 6}, {word_50, 12}, {self.u8(1), 1}}),
     12},
    {"ends",
     {{state, 1}, {frame_countdown, 0}, {word_50, 60}},
     {},
     {},
     only({{frame_countdown, 255}, {state, 2}, {word_50, 62}, {self.u8(1), 1}}),
     62},
    {"handed to resident_8007A624", {state, 2}, {resident_8007A624, 9}, {{resident_8007A624, self}}, only(), 9},
    {"idle", {state, 4}, {}, {}, only(), 0},
};

TEST(CountdownStart, SetsYToMinus90AndCountsThirtyFrames) {
    play({"stage-z-01", 0x8013A7B8, {self}}, rows);
    play({"stage-f-01", 0x80115008, {self}}, rows);
}

}  // namespace
}  // namespace test
