/*
 * Plays the update routine of a spray of three particles. State 0 picks a data record, derives
 * steps and sizes from random answers and makes the first move in the same call. State 1 moves the
 * particles until the counter at +7 runs out, and state 3 passes the record to resident_8007A624.
 * A particle is split between a point at +0x50 and its steps at +0x68, both eight bytes apart from
 * one particle to the next.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), data_record = record(1);
constexpr Address resident_rand = 0x8009A450, resident_8007A624 = 0x8007A624;
constexpr Place state = self.u8(4), life_counter = self.u8(7);

constexpr Place point(int i) { return self.s16(0x50 + 8 * i); }
// Holds the x, y and z steps and then the particle's angle. Set-up does not reset the angle but
// adds to what the record already holds.
constexpr Place steps(int i) { return self.s16(0x68 + 8 * i); }

TEST(Spray, StartsThreeParticles) {
    // The first answer, 0x7FFD, chooses table word 5. Four answers then serve each particle: for
    // point 0, 0x0F gives an x step of 22, 0x1F and 0 give 16 and -15 for y and z, and 0x7FFF >> 7
    // adds 255 to the size of 128. The last three calls turn the angles. Points end two steps from
    // the origin, one from set-up and one from the first move, which also lowers the y step by 1.
    play({"stage-z-01",
          0x801384F8,
          {self},
          {{state, 0},
           {self.s16(0x2C), {100, 200, 300}},
           {mem.u32(0x8010A1B0 + 4 * 5), data_record},
           {data_record.u16(0), {7, 9}},
           {self.s16(0x6E), {11, 0, 0, 0, 12, 0, 0, 0, 13}}},
          {{resident_rand, {0x7FFD, 0x0F, 0x1F, 0, 0x7FFF, 0, 0, 0x1F, 0, 1, 2, 3, 4}}}},
         {{.name = "set up",
           .calls = {resident_rand, resident_rand, resident_rand, resident_rand, resident_rand, resident_rand,
                     resident_rand, resident_rand, resident_rand, resident_rand, resident_rand, resident_rand,
                     resident_rand, resident_rand, resident_rand, resident_rand},
           .holds = {{self.u16(0x44), {7, 9}},
                     {self.u32(0x34), data_record + 4},
                     {state, 1},
                     {life_counter, 29},
                     {self.u8(1), 1},
                     {self.s16(0x2C), {100, 200, 300}},
                     {point(0), {100 + 22 + 22, 200 + 16 + 16, 300 - 15 - 15, 128 + 255}},
                     {steps(0), {22, 15, -15, 11 + 204}},
                     {point(1), {100 + 7 + 7, 200 - 15 - 15, 300 + 16 + 16, 128}},
                     {steps(1), {7, -16, 16, 12 + 204}},
                     {point(2), {116, 174, 276, 128}},
                     {steps(2), {8, -14, -12, 13 + 204}}}}});
}

TEST(Spray, MovesForThirtyFramesAndEnds) {
    const Values moving = {{state, 1}, {point(0), {10, 10, 10, 0}}, {steps(0), {1, -2, 3, 100}}};
    // The old y step moves the point before it drops by 1: 10 - 2 is 8, then -2 becomes -3. A
    // counter of 0 wraps to 255 and ends the spray without a move; as set-up's own move leaves 29,
    // thirty calls move it.
    play({"stage-z-01", 0x801384F8, {self}, moving, {{resident_rand, 0x100}}},
         {
             {"moves",
              {life_counter, 1},
              {},
              {resident_rand, resident_rand, resident_rand},
              {{life_counter, 0}, {self.u8(1), 1}, {point(0), {11, 8, 13}}, {steps(0), {1, -3, 3, 100 + 206}}}},
             {.name = "reads each y step once for the move and the fall",
              .given = {life_counter, 1},
              .accesses = {etc, store(self.u8(1), 1), load(self.u16(0x50)), load(self.u16(0x68)), store(self.u16(0x50)),
                           load(self.u16(0x52)), load(self.u16(0x6A)), store(self.u16(0x52), 8),
                           store(self.u16(0x6A), 0xFFFD), load(self.u16(0x54)), etc}},
             {"ends", {life_counter, 0}, {}, {}, only({{life_counter, 255}, {state, 2}})},
             {"handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"idle", {state, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
