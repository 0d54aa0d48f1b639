/*
 * Drives the drift routine of stage-f-01 with chosen answers for the random, cosine and sine
 * calls, then compares calls, memory and result with each row. State 0 sets the record up and
 * already makes the first move, state 1 moves it while a timer counts, states 2 and 3 hand it to
 * resident_8007A624, and state 4 changes nothing. Position, steps, timer, frame and phase share
 * one record, so a row's outcome follows from its starting bytes.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address drift = 0x8011490C, resident_rand = 0x8009A450, resident_8002B278 = 0x8002B278,
                  resident_8007A624 = 0x8007A624;
constexpr Place drift_state = self.u8(4), drift_timer = self.u8(5), x = self.u16(0x2C), z = self.u16(0x30);
constexpr Place drift_frame = self.u16(0x44), wobble = self.u32(0x50), phase = self.u32(0x54);
constexpr Place step_x = self.s16(0x5A), step_z = self.s16(0x5C), scratchpad_counter = mem.u16(0x1F80017C);

TEST(Drift, SetUpAndFirstMove) {
    // Expected values are one move past the set-up ones. The second answer 3 gives length 3 + 1 =
    // 4; cosine 4096 makes step_x 4, and sine -1 makes -4 / 4096, which rounds down to -1. The
    // last sine call takes phase 64 >> 2 = 16.
    play({"stage-f-01", drift, {self}, fill(self, 0x60, 0xEE) + Values{{drift_state, 0}}},
         {
             {"an angle from the low half, a length from the second answer",
              {},
              {{resident_rand, {0x00012000, 3}}, {math::cos, 4096}, {math::sin, -1}, {resident_8002B278, 0x77}},
              {resident_rand,
               resident_rand,
               {math::cos, 0x2000},
               {math::sin, 0x2000, 4 * 4096},
               {math::sin, 16},
               {resident_8002B278, self}},
              only({{drift_state, 1},
                    {drift_timer, 47},
                    {self.u32(0x3C), 0x80132DB0},
                    {self.u16(0x32), 0xFFFC},
                    {x, 0x222E + 4},
                    {self.u16(0x2E), 0xF600},
                    {z, 0x277E - 1},
                    {self.u32(0x48), 0},
                    {self.u32(0x4C), 0},
                    {drift_frame, 1},
                    {phase, 64},
                    {self.u8(0x29), 0},
                    {step_x, 4},
                    {step_z, -1},
                    {wobble, any}}),
              0x77},
             {.name = "a negative low half",
              .answers = {resident_rand, {0x0000F000, 0}},
              .calls = {resident_rand, resident_rand, {math::cos, -4096}, etc}},
         });
}

TEST(Drift, WobbleWord) {
    const Values start{{drift_state, 1}, {drift_timer, 10}, {scratchpad_counter, 1}};
    // Each word equals w << 16 | 0x1000 | w with w = (sine >> 8) + 1. For 1000, w is 3 + 1 = 4,
    // giving 0x00041004. The shift rounds down: -257 gives w = -1, whose sign bits fill the whole
    // word.
    const auto row = [](const char* name, s32 sine, u32 word) {
        return Row{name, {}, {{math::sin, sine}}, {etc}, {wobble, word}};
    };
    play({"stage-f-01", drift, {self}, start},
         {row("0", 0, 0x00011001), row("4096", 4096, 0x00111011), row("-4096", -4096, 0xFFFFFFF1),
          row("-256", -256, 0x00001000), row("-257", -257, 0xFFFFFFFF), row("1000", 1000, 0x00041004)});
}

TEST(Drift, MovesWrapsAndEnds) {
    // One step crosses three limits: x goes 0xFFFF + 2 = 1 in 16 bits, frame 15 returns to 0, and
    // phase gains 0x40 before the sine call uses it.
    const Values start{{drift_state, 1}, {drift_timer, 10}, {x, 0xFFFF},
                       {step_x, 2},      {drift_frame, 15}, {phase, 0x100}};
    play({"stage-f-01", drift, {self}, start},
         {
             {"the position wraps and the frame steps when the counter is 4",
              {scratchpad_counter, 4},
              {},
              {{math::sin, 0x140 >> 2}, resident_8002B278},
              {{x, 1}, {drift_frame, 0}, {phase, 0x140}, {drift_timer, 9}}},
             {"no frame step when the counter is 5", {scratchpad_counter, 5}, {}, {etc}, {drift_frame, 15}},
             {"the count runs out", {drift_timer, 0}, {}, {}, only({{drift_state, 2}, {drift_timer, 0xFF}}), 2},
             {"state 2: handed to resident_8007A624", {drift_state, 2}, {}, {{resident_8007A624, self}}, only()},
             {"handed to resident_8007A624", {drift_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"beyond", {drift_state, 4}, {}, {}, only(), 0},
         });
}

}  // namespace
}  // namespace test
