#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address follow = 0x8010CF6C, release = 0x8007A624;
constexpr Place shown = self.u8(1), state = self.u8(4), drift = self.s32(0x50), cue = mem.u8(0x800BFA55);
constexpr Place halves = self.u16(0x2C), ref = mem.s16(0x1F800160);

const Values reference{{ref, {-300, 0x1234, 0x7FFF}}, {shown, 7}};

TEST(StageKFollower, ItSitsOnTheReferencePositionUntilTheFourthCue) {
    play({"stage-k", follow, {self}, reference},
         {
             {.name = "set-up and the first frame at once",
              .given = {state, 0},
              .calls = {},
              .holds = only({{state, 1}, {drift, -10}, {halves, {-300, 0x1234, 0x7FFF}}, {shown, 1}}),
              .stores = {{drift, 0}, {state, 1}, {drift, -10}, {halves, {-300, 0x1234, 0x7FFF}}, {shown, 1}}},
             // The halves go to +0x2C in a row, not to the integer halves of the position words.
             {"following",
              {{state, 1}, {drift, 100}, {cue, 3}},
              {},
              {},
              only({{drift, 90}, {halves, {-300, 0x1234, 0x7FFF}}, {shown, 1}})},
             {"the cue reached: retired, +1 untouched",
              {{state, 1}, {cue, 4}},
              {},
              {},
              only({{state, 3}, {drift, -10}, {halves, {-300, 0x1234, 0x7FFF}}})},
             {"the cue already past on the first call",
              {{state, 0}, {cue, 200}},
              {},
              {},
              only({{state, 3}, {drift, -10}, {halves, {-300, 0x1234, 0x7FFF}}})},
         });
}

TEST(StageKFollower, RetiredItOnlyHandsItselfOverAndLaterStatesIdle) {
    play({"stage-k", follow, {self}, reference + Values{cue, 9}},
         {
             {"state 2", {state, 2}, {}, {{release, self}}, only()},
             {"state 3", {state, 3}, {}, {{release, self}}, only()},
             {"state 4", {state, 4}, {}, {}, only()},
             {"state 5", {state, 5}, {}, {}, only()},
             {"state 255", {state, 255}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
