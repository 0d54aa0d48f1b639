/*
 * Follows an effect that shifts its position at random in state 1 and ends when the word at +0x38
 * is zero. Set-up runs the first step in the same call, so a zero word takes the record from state
 * 0 straight to state 2, where the next call hands it to resident_8007A624.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_8002B278 = 0x8002B278, resident_rand = 0x8009A450, resident_8007A624 = 0x8007A624,
                  resident_80031780 = 0x80031780;
constexpr Place state = self.u8(4), phase = self.u8(7), word_34 = self.u32(0x34), word_38 = self.u32(0x38);

TEST(WanderingEffect, LowersYAndWanders) {
    const Values wandering = {{state, 1}, {self.s16(0x2C), {10, 20, 30}}, {word_38, 0x80150000}};
    // The answers 0 and 7 shift x by -3 and z by +4, and y drops by 3. The third answer adds 63 to
    // the phase. resident_8002B278 still sees 100 + 63 = 163; the phase comes back to 35, 128
    // lower, after that call. An answer of 0x10000 counts as zero because its low half decides.
    play({"stage-z-01", 0x801380EC, {self}, wandering, {{resident_rand, {0, 7, 0x7FFF}}, {resident_8002B278, 1}}},
         {
             {"steps",
              {phase, 10},
              {},
              {resident_rand, resident_rand, resident_rand, {resident_8002B278, self, with({phase, 10 + 63})}},
              only({{self.s16(0x2C), {7, 17, 34}}, {phase, 73}, {word_34, 0x80150000}})},
             {"phase wraps",
              {phase, 100},
              {},
              {etc, {resident_8002B278, self, with({phase, 163})}},
              only({{self.s16(0x2C), {7, 17, 34}}, {phase, 35}})},
             {.name = "resident_80031780 after an answer whose low half is 0",
              .answers = {resident_8002B278, 0x10000},
              .calls = {etc, resident_8002B278, {resident_80031780, self}}},
             {.name = "ends",
              .given = {word_38, 0},
              .calls = {etc, resident_8002B278},
              .holds = {{state, 2}, {word_34, 0}}},
             {"handed to resident_8007A624", {state, 2}, {}, {{resident_8007A624, self}}, only()},
             {"idle", {state, 4}, {}, {}, only()},
         });
}

TEST(WanderingEffect, SetsUpAndTakesItsFirstStep) {
    // Set-up clears the old phase, since 9 + 63 would otherwise leave 72. The first of the four
    // answers gives +6 its 15 + 8, and the other three belong to the step.
    play({"stage-z-01", 0x801380EC, {self}, {{state, 0}, {phase, 9}, {word_38, 0}}, {{resident_rand, 0x7FFF}}},
         {{.name = "set up",
           .calls = {resident_rand, resident_rand, resident_rand, resident_rand, resident_8002B278},
           .holds = {{state, 2}, {self.u8(6), 15 + 8}, {phase, 63}}}});
}

}  // namespace
}  // namespace test
