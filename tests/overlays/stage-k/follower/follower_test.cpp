/*
 * Checks a routine stepped by the state byte at +4. State 0 sets up and goes straight on into
 * state 1's work, which copies three reference halves and lowers a word by 10 per call. A progress
 * byte of 4 or more moves the object to state 3, where, as in state 2, the call just goes on to a
 * resident routine.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address follow_reference = 0x8010CF6C, resident_8007A624 = 0x8007A624;
constexpr Place byte_1 = self.u8(1), state = self.u8(4), word_50 = self.s32(0x50), progress_A55 = mem.u8(0x800BFA55);
constexpr Place halves = self.u16(0x2C), ref = mem.s16(0x1F800160);

// +1 starts at 7 so that a write of 1 shows as a change.
const Values reference{{ref, {-300, 0x1234, 0x7FFF}}, {byte_1, 7}};

TEST(StageKFollower, ItCopiesTheReferencePositionUntilTheProgressByteReachesFour) {
    // The row with 200 needs an unsigned compare: as a signed byte 200 is -56 and would fall short
    // of 4.
    play({"stage-k", follow_reference, {self}, reference},
         {
             {.name = "set-up and the first frame at once",
              .given = {state, 0},
              .calls = {},
              .holds = only({{state, 1}, {word_50, -10}, {halves, {-300, 0x1234, 0x7FFF}}, {byte_1, 1}}),
              .stores = {{word_50, 0}, {state, 1}, {word_50, -10}, {halves, {-300, 0x1234, 0x7FFF}}, {byte_1, 1}}},
             // The halves go to +0x2C in a row, not to the integer halves of the position words.
             {"following",
              {{state, 1}, {word_50, 100}, {progress_A55, 3}},
              {},
              {},
              only({{word_50, 90}, {halves, {-300, 0x1234, 0x7FFF}}, {byte_1, 1}})},
             {"the progress byte reached: state 3, +1 untouched",
              {{state, 1}, {progress_A55, 4}},
              {},
              {},
              only({{state, 3}, {word_50, -10}, {halves, {-300, 0x1234, 0x7FFF}}})},
             {"the progress byte already past on the first call",
              {{state, 0}, {progress_A55, 200}},
              {},
              {},
              only({{state, 3}, {word_50, -10}, {halves, {-300, 0x1234, 0x7FFF}}})},
         });
}

TEST(StageKFollower, StatesTwoAndThreeOnlyRunTheResidentStepAndLaterStatesIdle) {
    // The progress byte is past its limit of 4, yet state 2 stays 2, so these states don't act on
    // it.
    play({"stage-k", follow_reference, {self}, reference + Values{progress_A55, 9}},
         {
             {"state 2", {state, 2}, {}, {{resident_8007A624, self}}, only()},
             {"state 3", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"state 4", {state, 4}, {}, {}, only()},
             {"state 5", {state, 5}, {}, {}, only()},
             {"state 255", {state, 255}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
