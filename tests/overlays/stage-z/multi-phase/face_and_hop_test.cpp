/*
 * Drives the facing phase at 0x8011AE5C, the hop at 0x8011BE44 and the home test at 0x8011CAA0,
 * each with its callees faked. The phase first watches the range, unless busy is set or
 * return_mode is 1, and then runs the step named by byte +6. A plain round faces, pauses, and then
 * poses, hops or pauses again; a hop that got nowhere, or an empty range, starts a return home.
 * return_mode carries this across calls, with 1 while homing and 2 once homing was given up. The
 * hop keeps its own step in byte +7 and answers 1 on landing, which moves the phase on.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place phase = self.u8(5), step = self.u8(6), inner = self.u8(7), timer = self.u16(0x40),
                count = self.u16(0x42), speed = self.s16(0x44), return_mode = self.s16(0x66), busy = self.s16(0x68),
                turn_state = self.s16(0x72), sense = self.u8(0xBE), motion = self.u8(0xBF);
constexpr Address range = 0x8011BCB0, resident_80077CFC = 0x80077CFC, support = 0x8011C1D4, facing = 0x8011CB08,
                  move = 0x8011BFA4, turn = 0x8011BB94, rand = 0x8009A450, hop = 0x8011BE44, home = 0x8011CAA0,
                  vertical = 0x8011CCBC, atan2 = 0x80085690, turn_direction = 0x80077768,
                  motion_table_80141E14 = 0x80141E14;
// Steps 0 to 7 index these code addresses. Step 8 in the watch cases is past the end, so nothing
// runs after the watch and its own effects stand alone.
const Values cases{mem.u32(0x80109A00),
                   {0x8011AF40, 0x8011AF5C, 0x8011AF9C, 0x8011B074, 0x8011B0B8, 0x8011B0F8, 0x8011B14C, 0x8011B190}};
// busy is set when a hop starts and cleared when it lands, and it skips the range watch. Setting
// it here lets the step cases run without a range call.
const Values watch_off{busy, 1};

// The range answer is dealt with before the step runs. 0x80 hands over to phase 2 and 0x10003 to
// phase 3, both with step 0 and without running the current step. 1 stays in the phase but asks
// the support routine, whose answer of 1 also ends the call. 0 starts a return unless return_mode
// is already 2.
TEST(MultiPhaseFacing, WatchesTheRange) {
    // With an empty range the return goes straight to the home step in the same call: count 3 and
    // return_mode 1 are set, then home answers 0, which leaves step 2 with timer 1, so the pause
    // runs out on the next step. The last case swaps the first table word and expects the jump to
    // follow it.
    play({"stage-z-01", 0x8011AE5C, {self}, cases},
         {
             {"far off: watching", {step, 3}, {range, 0x80}, {{range, self}}, only({{phase, 2}, {step, 0}})},
             {"near: firing", {step, 3}, {range, 0x10003}, {range}, only({{phase, 3}, {step, 0}})},
             {"in range, the support test chose",
              {step, 3},
              {{range, 1}, {support, 1}},
              {range, {support, self, 0}},
              only()},
             {"nothing in range: the return starts and homes at once",
              {step, 2},
              {home, 0},
              {range, {resident_80077CFC, self, motion_table_80141E14, 0, 4}, {move, self, 0}, {home, self}},
              only({{count, 3}, {return_mode, 1}, {step, 2}, {timer, 1}})},
             {"nothing in range after giving up", {{return_mode, 2}, {step, 8}}, {}, {range}, only()},
             {"returning: no watch", {{return_mode, 1}, {step, 8}}, {}, {}, only()},
             {"hopping: no watch", {{busy, 1}, {step, 8}}, {}, {}, only()},
             {.name = "a foreign step word",
              .given = {{busy, 1}, {mem.u32(0x80109A00), nowhere}},
              .calls = {},
              .holds = only(),
              .exit = nowhere},
         });
}

// turn reports through its low half: 0x10000 keeps turning, while 1 flips sense from 1 to 0 and
// goes on to the pause. A pause counts timer down and draws a random number as it reaches 0; here
// 0x39 gives a hop, 10 a pose, and 13 or 15 another pause of 30.
TEST(MultiPhaseFacing, FacesPausesAndHops) {
    const Values placed{{self.s16(0x2E), 100}, {self.s16(0x32), 20}, {self.s16(0x36), -300}};
    // count is used up by repeated pauses while return_mode is 1: started at 3 it goes 2, 1, 0,
    // and at 0 return_mode becomes 2. With return_mode 0 a repeated pause leaves count alone. A
    // hop saves the position at +0x74, +0x76 and +0x78 before it starts, for the comparison after
    // landing.
    play({"stage-z-01", 0x8011AE5C, {self}, cases + watch_off + placed},
         {
             {"faces it", {}, {facing, 0}, {{facing, self}}, only({{step, 2}, {timer, 1}})},
             {"turns to it", {turn_state, -1}, {facing, 1}, {facing}, only({{turn_state, 0}, {step, 1}})},
             {"turning", {step, 1}, {turn, 0x10000}, {{move, self, 0}, {turn, self}}, only()},
             {"turned", {{step, 1}, {sense, 1}}, {turn, 1}, {move, turn}, only({{timer, 1}, {sense, 0}, {step, 2}})},
             {"pausing", {{step, 2}, {timer, 2}}, {}, {{move, self, 0}}, only({timer, 1})},
             {.name = "paused: a hop",
              .given = {{step, 2}, {timer, 1}, {inner, 5}, {motion, 2}},
              .answers = {rand, 0x39},
              .calls = {move, rand},
              .stores = {{timer, 0},
                         {busy, 1},
                         {motion, 0},
                         {step, 4},
                         {inner, 0},
                         {self.s16(0x74), 100},
                         {self.s16(0x76), 20},
                         {self.s16(0x78), -300}}},
             {"paused: a pose",
              {{step, 2}, {timer, 1}},
              {rand, 10},
              {move, rand, {resident_80077CFC, self, motion_table_80141E14, 30, 2}},
              only({{timer, 30}, {step, 3}})},
             {"paused: another pause", {{step, 2}, {timer, 1}}, {rand, 15}, {move, rand}, only({timer, 30})},
             {"the third pause of a return gives it up",
              {{busy, 0}, {return_mode, 1}, {count, 1}, {step, 2}, {timer, 1}},
              {rand, 13},
              {move, rand},
              only({{timer, 30}, {count, 0}, {return_mode, 2}})},
             {"a pose, then facing",
              {{step, 3}, {timer, 1}},
              {},
              {move, {resident_80077CFC, self, motion_table_80141E14, 0, 4}},
              only({{timer, 0}, {step, 0}})},
             {"a pose, then home",
              {{step, 3}, {timer, 1}, {return_mode, 2}},
              {},
              {move, resident_80077CFC},
              only({{timer, 0}, {step, 7}})},
             {"in the air", {step, 4}, {hop, 0}, {{hop, self}}, only()},
             {"landed",
              {step, 4},
              {hop, 1},
              {hop, {resident_80077CFC, self, motion_table_80141E14, 0, 4}},
              only({{busy, 0}, {timer, 30}, {step, 5}})},
         });
}

// Step 5 compares x and z with the values saved at take-off and ignores the height: y is 20
// against a saved 0, and the hop still counts as having stayed. One unit along z, -299 against
// -300, is enough to count as moved.
TEST(MultiPhaseFacing, GoesHome) {
    const Values stayed{{self.s16(0x2E), 100},  {self.s16(0x74), 100}, {self.s16(0x36), -300},
                        {self.s16(0x78), -300}, {self.s16(0x32), 20},  {step, 5}};
    // A hop that stayed begins a return at step 7, or ends the phase if return_mode is already 2.
    // A hop that moved goes through step 5 into step 6 within one call, so timer drops from 2 to 1
    // on the very step that finds the movement. When timer runs out, return_mode 1 leads to step 7
    // and 0 to step 0.
    play({"stage-z-01", 0x8011AE5C, {self}, cases + watch_off + stayed},
         {
             {"a hop that only rose starts the return", {}, {}, {}, only({{count, 3}, {step, 7}})},
             {"a returning hop that stayed ends the phase",
              {{return_mode, 2}, {phase, 1}},
              {},
              {},
              only({{timer, 1}, {phase, 0}, {step, 0}})},
             {"a hop that moved settles",
              {{self.s16(0x36), -299}, {timer, 2}},
              {},
              {{move, self, 0}},
              only({{step, 6}, {timer, 1}})},
             {"settled, returning",
              {{self.s16(0x2E), 99}, {timer, 1}, {return_mode, 1}},
              {},
              {move},
              only({{step, 7}, {timer, 0}})},
             {"settled, at once from the table",
              {{step, 6}, {timer, 1}},
              {},
              {{move, self, 0}},
              only({{step, 0}, {timer, 0}})},
             {"home behind, returning",
              {{step, 7}, {return_mode, 2}, {phase, 1}},
              {home, 1},
              {{move, self, 0}, {home, self}},
              only({{timer, 1}, {phase, 0}, {step, 0}})},
             {"home behind: turn for it",
              {{step, 7}, {turn_state, -1}},
              {home, 1},
              {move, home},
              only({{return_mode, 1}, {step, 1}, {turn_state, 0}})},
             {"home ahead, returning",
              {{step, 7}, {return_mode, 2}},
              {home, 0},
              {move, home},
              only({{step, 2}, {timer, 1}})},
         });
}

// At inner 1 the hop waits for +0x6A to be 1; a 2 does not let it take off. Two random draws then
// set the forward and upward speeds, and sense 1 makes the forward one negative. Landing clears
// motion and speed and answers 1, while the steps before it answer 0.
TEST(MultiPhaseFacing, Hops) {
    // vertical is asked before move, so its answer of 1 moves inner to 3 even on the step that
    // lands. At inner 3 move is called without vertical, so nothing more is added to the fall
    // speed there.
    play({"stage-z-01", 0x8011BE44, {self}, {}},
         {
             {"starts", {}, {}, {{resident_80077CFC, self, motion_table_80141E14, 6, 6}}, only({inner, 1}), 0},
             {"waits for the step", {{inner, 1}, {self.s16(0x6A), 2}}, {}, {{move, self, 0}}, only(), 0},
             {"takes off slowly, turned",
              {{inner, 1}, {self.s16(0x6A), 1}, {sense, 1}},
              {rand, {0x17F, 1}},
              {move, rand, rand},
              only({{motion, 1}, {speed, -640}, {self.s16(0x4A), -10240}, {self.s16(0x50), 384}, {inner, 2}}),
              0},
             {"takes off fast",
              {{inner, 1}, {self.s16(0x6A), 1}},
              {rand, {0xFFFF, 2}},
              {move, rand, rand},
              only({{motion, 1}, {speed, 1920}, {self.s16(0x4A), -8192}, {self.s16(0x50), 384}, {inner, 2}}),
              0},
             {"comes down at the top",
              {{inner, 2}, {motion, 1}, {speed, 900}},
              {{vertical, 1}, {move, 1}},
              {{vertical, self}, {move, self, 0}},
              only({{inner, 3}, {motion, 0}, {speed, 0}}),
              1},
             {"lands while rising",
              {{inner, 2}, {motion, 1}, {speed, 900}},
              {move, 1},
              {vertical, move},
              only({{motion, 0}, {speed, 0}}),
              1},
             {"falling", {{inner, 3}, {motion, 2}}, {move, 0}, {{move, self, 0}}, only(), 0},
             {"past the steps", {inner, 4}, {}, {}, only(), 0},
         });
}

// Takes the angle from the record to its home, negates it and hands it to turn_direction with the
// heading at +0x56; a nonzero answer such as -1 becomes 1. Here z gives 150 - 200 = -50 and x
// gives 130 - 100 = 30.
TEST(MultiPhaseFacing, TestsTheHomeFacing) {
    const Values placed{{self.s16(0x2E), 100},
                        {self.s16(0x36), 200},
                        {self.s16(0x62), 130},
                        {self.s16(0x64), 150},
                        {self.s16(0x56), -0x123}};
    // Differences are kept to 16 bits: 32767 - (-32768) is 65535, which reaches atan2 as -1.
    // Negating the angle -0x8000 gives 0x8000, which likewise wraps back to -0x8000. The access
    // case fixes the order of the loads, both z values before both x values.
    play({"stage-z-01", 0x8011CAA0, {self}, placed, {{atan2, 0x40}}},
         {
             {"ahead", {}, {turn_direction, 0}, {{atan2, -50, 30}, {turn_direction, -0x40, -0x123, 0}}, only(), 0},
             {"behind", {}, {turn_direction, -1}, {etc}, only(), 1},
             {.name = "the z difference first",
              .accesses = {etc,
                           load(self.s16(0x64)),
                           load(self.s16(0x36)),
                           load(self.s16(0x62)),
                           load(self.s16(0x2E)),
                           {atan2, -50, 30},
                           etc}},
             {"the differences wrap",
              {{self.s16(0x64), 32767}, {self.s16(0x36), -32768}},
              {atan2, -0x8000},
              {{atan2, -1, 30}, {turn_direction, -0x8000}},
              only(),
              0},
         });
}

}  // namespace
}  // namespace test
