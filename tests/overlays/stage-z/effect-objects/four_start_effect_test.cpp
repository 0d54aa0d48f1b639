/*
 * Plays one effect routine through its state byte at +4. State 0 picks a start point from a random
 * answer and runs the first step of state 1 in the same call. State 1 counts the lifetime down and
 * steps the cycle byte until the lifetime or the progress byte moves it to state 2, which hands
 * the record to resident_8007A624.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), starts = Record{0x8010A18C};
constexpr Address resident_8002B278 = 0x8002B278, resident_rand = 0x8009A450, resident_8007A624 = 0x8007A624;
constexpr Place state = self.u8(4), lifetime = self.u8(5), cycle_byte = self.u8(0x29), progress = mem.u8(0x800BF9C6);

// Four rows of x, y, z and angle, eight bytes apart. In each row y is twice x, so set_up can
// derive it.
const Values table = {{starts.s16(0), {1, 2, 3, 4, 10, 20, 30, 40, 100, 200, 300, 400, -1, -2, -3, -4}}};

TEST(FourStartEffect, StartsAtOneOfFourPoints) {
    const auto set_up = [](u32 variant, s32 x, s32 z, s32 angle, u32 levels) {
        return Values{{self.u8(3), variant},
                      {cycle_byte, 40},
                      {self.u32(0x50), {levels, 0}},
                      {self.s16(0x2C), {x, x * 2, z}},
                      {state, 1},
                      {self.u16(0x4A), {0, 0, 0}},
                      {lifetime, 9},
                      {self.u16(0x48), angle}};
    };
    // The low two bits of the random answer choose the row: 0x7FF1 gives 1, so x is 10. The 0xEE
    // fill means an expected zero has to be written by the routine.
    play({"stage-z-01", 0x80137F0C, {self}, {table, {state, 0}, fill(self + 0x28, 0x30, 0xEE)}},
         {
             {"low levels",
              {},
              {resident_rand, 0x7FF1},
              {resident_rand, {resident_8002B278, self}},
              set_up(1, 10, 30, 40, 0x00202020)},
             {"high levels", {}, {resident_rand, 0x7FF2}, {etc}, set_up(2, 100, 300, 400, 0x00303030)},
             {"variant 3", {}, {resident_rand, 3}, {etc}, set_up(3, -1, -3, -4, 0x00303030)},
             {"progress_800BF9C6 at 18 already",
              {progress, 18},
              {resident_rand, 0},
              {resident_rand},
              set_up(0, 1, 3, 4, 0x00202020) + Values{{state, 2}, {cycle_byte, 0}}},
         });
}

TEST(FourStartEffect, StepsItsCycleByteForTenCalls) {
    // Set-up leaves the lifetime at 9, so nine more calls step before 0 wraps to 255 and ends the
    // effect. The cycle byte gains 40 and restarts at 0 after 120.
    play({"stage-z-01", 0x80137F0C, {self}, {table, {state, 1}}},
         {
             {"steps",
              {{lifetime, 5}, {cycle_byte, 80}},
              {},
              {resident_8002B278},
              only({{lifetime, 4}, {cycle_byte, 120}})},
             {"cycles",
              {{lifetime, 5}, {cycle_byte, 120}},
              {},
              {resident_8002B278},
              only({{lifetime, 4}, {cycle_byte, 0}})},
             {"lifetime over", {{lifetime, 0}, {progress, 17}}, {}, {}, only({{lifetime, 255}, {state, 2}})},
             {"handed to resident_8007A624", {state, 2}, {}, {{resident_8007A624, self}}, only()},
             {"idle", {state, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
