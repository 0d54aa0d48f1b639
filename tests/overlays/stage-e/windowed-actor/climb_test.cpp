/*
 * Plays one routine that turns the pitch at +0x58 and the heading at +0x56 a little per call. It
 * moves through a step byte: level out and fix a midpoint between y and the height in a1, tilt
 * until y reaches that midpoint, then level out again and answer 1. The heading is steered at the
 * end of each call, whatever the step. The sine is scripted, so an angle may move away from its
 * target in a row; what counts is the argument passed and the scaling of the answer.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_sin = 0x80083E80;
constexpr Place step = self.u8(7), y = self.s16(0x32), heading = self.u16(0x56), climb = self.s16(0x58),
                target = self.s16(0x64), flag_half = self.u16(0x66), midpoint = self.s16(0x78);
// Steps 0 and 1 share the first case, and a step byte above 4 skips the table and goes straight to
// the steering.
const Values steps{{mem.u32(0x801098CC), {0x80117A50, 0x80117A50, 0x80117ACC, 0x80117AF0, 0x80117B34}}, {y, 100}};

TEST(ClimbStep, LevelsTiltsPastTheMidpointAndLevelsAgain) {
    // The midpoint is y plus half the difference, cut toward zero: from 100 toward 1 it is 100 -
    // 49 = 51, where halving the sum would give 50. Pitch changes by the sine over 32 rounded
    // down, so -31 still moves it by -1 while 31 gives 0, and zero change is what counts as level.
    // Reaching the midpoint exactly is already past it. With flag_half set, 2048 is added to the
    // steering angle: 300 - 100 becomes 2248.
    play({"stage-e-01 stage-e-02", 0x80117A00, {self, 0}, steps},
         {
             {"midpoint toward a target less than y",
              {a1, 0},
              {resident_sin, 0},
              {{resident_sin, 0}, {resident_sin, 0}},
              only({{midpoint, 50}, {step, 2}}),
              0},
             {"rounds toward zero", {a1, 1}, {resident_sin, 0}, {etc}, {{midpoint, 51}}, 0},
             {"midpoint toward a target greater than y",
              {a1, 201},
              {resident_sin, 0},
              {etc},
              {{midpoint, 150}, {step, 3}},
              0},
             {"levels first",
              {{a1, 0}, {climb, 100}},
              {resident_sin, {-31, 0}},
              {{resident_sin, -100}, {resident_sin, 0}},
              only({{midpoint, 50}, {step, 1}, {climb, 99}}),
              0},
             {"tilts toward -768",
              {{step, 2}, {midpoint, 50}, {climb, 10}},
              {resident_sin, {64, 0}},
              {{resident_sin, -778}, resident_sin},
              only({climb, 12}),
              0},
             {"tilts toward +768",
              {{step, 3}, {midpoint, 150}},
              {resident_sin, {-32, 0}},
              {{resident_sin, 768}, resident_sin},
              only({climb, -1}),
              0},
             {"past the midpoint", {{step, 2}, {midpoint, 100}}, {}, {{resident_sin, 0}}, only({step, 4}), 0},
             {"past it the other way", {{step, 3}, {midpoint, 100}}, {}, {{resident_sin, 0}}, only({step, 4}), 0},
             {"still levelling",
              {{step, 4}, {climb, 5}},
              {resident_sin, {32, 0}},
              {{resident_sin, -5}, resident_sin},
              only({climb, 6}),
              0},
             {"level", {{step, 4}, {climb, 5}}, {resident_sin, {31, 0}}, {resident_sin, resident_sin}, only(), 1},
             {"a step byte of 7 only steers",
              {{step, 7}, {climb, 5}, {a1, 3}},
              {resident_sin, 0},
              {{resident_sin, 0}},
              only(),
              0},
             {"steers",
              {{step, 7}, {target, 300}, {heading, 100}},
              {resident_sin, 4096},
              {{resident_sin, 200}},
              only({heading, 228}),
              0},
             {"steers against",
              {{step, 7}, {target, 300}, {heading, 100}, {flag_half, 1}},
              {resident_sin, -4096},
              {{resident_sin, 2248}},
              only({heading, 0xFFE4}),
              0},
         });
}

}  // namespace
}  // namespace test
