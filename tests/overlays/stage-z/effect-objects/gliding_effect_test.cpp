/*
 * Drives the gliding effect's routine, one call per case. State 0 reads a row of the table at
 * 0x8014001C, puts the record at the row's start point and goes straight on into a state 1 step.
 * That step moves the position, advances the cycle index and the angle, and derives the word at
 * +0x50 from the resident_cos answer. The countdown or the progress byte turns state 1 into 2.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), entry = Record{0x8014001C + 16 * 2};
constexpr Address resident_8002B278 = 0x8002B278, resident_rand = 0x8009A450, resident_cos = 0x80083F50,
                  resident_8007A624 = 0x8007A624;
constexpr Place state = self.u8(4), glide_countdown = self.u8(5), progress = mem.u8(0x800BF9C6),
                glide_cycle = self.u32(0x54), glide_angle = self.u32(0x58);

// The row opens with the end point and an angle, and the start point follows at +8. Sixteen steps
// cover the gap: x gains (1000 - -600) / 16 = 100, y loses 10 and z gains 1.
const Values entries = {{entry.s16(0), {1000, -160, 35, 0x123}},
                        {entry.s16(8), {-600, 0, 19}},
                        {mem.u8(0x8014005C), {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27}}};

TEST(GlidingEffect, PicksAVariantAndTakesItsFirstStep) {
    const Values set_up = {
        {self.u8(3), 2},  {self.u32(0x3C), 0x8013FD34}, {self.u16(0x4A), {375, 0, 0}}, {self.u16(0x44), 0},
        {glide_cycle, 1}, {self.u32(0x5C), 0},          {self.u16(0x48), 0x123},       {state, 1}};
    // resident_cos gets the angle as it stood, 0x400, and the second random answer then adds 256 +
    // 254. At progress 18 the call stops before it moves, so the start point and cycle 0 remain,
    // but the countdown has already dropped to 15.
    play({"stage-z-01",
          0x801374E0,
          {self},
          {entries, {state, 0}, {glide_angle, 0x400}},
          {{resident_rand, 0x7F06}, {resident_cos, 0}}},
         {
             {.name = "first step",
              .calls = {resident_rand,
                        {resident_cos, 0x400},
                        resident_rand,
                        {resident_8002B278, self, with({a1, 0xFFFEFEFF})}},
              .holds = {set_up,
                        {self.s16(0x2C), {-500, -10, 20}},
                        {glide_countdown, 15},
                        {self.u8(0x29), 11},
                        {self.u32(0x50), 0x000F0F0F},
                        {glide_angle, 0x400 + 256 + (0x7F06 >> 7)}}},
             {.name = "progress_800BF9C6 at 18 already",
              .given = {progress, 18},
              .calls = {resident_rand},
              .holds = {set_up + Values{{glide_cycle, 0}, {state, 2}},
                        {self.s16(0x2C), {-600, 0, 19}},
                        {glide_countdown, 15}}},
         });
}

TEST(GlidingEffect, GlidesSixteenStepsAndEnds) {
    const Values gliding = {entries, {self.u8(3), 2}, {state, 1}, {self.s16(0x2C), {-600, 0, 19}}};
    // A countdown of 0 wraps to 255 and ends the glide without a move, so the steps that leave 15
    // down to 0 make sixteen. Cycle 17 wraps to 0, the first of 18 bytes at 0x8014005C. A cosine
    // answer of 4096 lifts two bytes of +0x50 from 0x0F to 0x13.
    play({"stage-z-01", 0x801374E0, {self}, gliding, {{resident_rand, 0}, {resident_cos, 4096}}},
         {
             {.name = "last step",
              .given = {glide_countdown, 1},
              .holds = {{glide_countdown, 0}, {self.s16(0x2C), {-500, -10, 20}}, {state, 1}}},
             {"after it", {glide_countdown, 0}, {}, {}, only({{glide_countdown, 255}, {state, 2}})},
             {"progress ends it",
              {{glide_countdown, 9}, {progress, 200}},
              {},
              {},
              only({{glide_countdown, 8}, {state, 2}})},
             {.name = "cycle wraps",
              .given = {{glide_countdown, 9}, {glide_cycle, 17}},
              .holds = {{glide_cycle, 0}, {self.u8(0x29), 10}, {self.u32(0x50), 0x00130F13}}},
             {"handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"does nothing in state 4", {state, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
