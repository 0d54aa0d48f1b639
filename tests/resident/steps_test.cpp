/*
 * Runs short routines that step numbers held in two records and checks their stores, answers and
 * exits. Some move a signed value towards zero or below a threshold, and others advance a bouncing
 * body under gravity. Several rows give registers such as v0, t0 or t4 by hand, because the code
 * they enter reads them. Where a row names an exit, control must leave for that address.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), other = record(1);
constexpr Place signed_value = self.s16(0x44), flag_byte = self.u8(0x149), state_byte = self.u8(0x2B);

TEST(SignedValueFragments, StepTowardZeroPicksItsStepAndStopsAtZero) {
    constexpr Address resident_800561A0 = 0x800561A0;
    // The plain step is 30: 100 becomes 70 and -100 becomes -70, and both leave for more code.
    // Reaching or crossing zero ends the movement: 20 is first stored as -10, then as 0, and the
    // flag byte becomes 3. Other settings pick another step: 10 + 128 = 138 takes 200 to 62, and
    // the 5 in t4 takes 100 to 95.
    play({"resident-01", 0x800567C8, {self, 7, other, 30}, {{v0, 0}, {t4, 5}, {signed_value, 100}, {other.u16(6), 10}}},
         {{.name = "positive",
           .holds = {{v1, 100}, {a3, 30}},
           .result = 3,
           .stores = {signed_value, 70},
           .exit = resident_800561A0},
          {.name = "negative",
           .given = {signed_value, -100},
           .holds = {v1, 0xFF9C},
           .stores = {signed_value, -70},
           .exit = resident_800561A0},
          {.name = "past zero",
           .given = {signed_value, 20},
           .result = 3,
           .stores = {{signed_value, -10}, {signed_value, 0}, {flag_byte, 3}}},
          {.name = "up to zero",
           .given = {signed_value, -30},
           .stores = {{signed_value, 0}, {signed_value, 0}, {flag_byte, 3}}},
          {.name = "halfword at +6 of the second record, plus 128",
           .given = {{v0, 1}, {self.u16(0x17E), 0x20}, {self.u8(0x145), 1}, {signed_value, 200}},
           .stores = {signed_value, 62},
           .exit = resident_800561A0},
          {.name = "other step, flag byte from a1",
           .given = {{v0, 1}, {self.u8(0x145), 1}},
           .stores = {{flag_byte, 1}, {signed_value, 95}},
           .exit = resident_800561A0},
          {.name = "mode bits equal, default step",
           .given = {{self.u8(0x145), 1}, {self.u8(0x5F), 3}},
           .stores = {signed_value, 70},
           .exit = resident_800561A0}});
}

TEST(SignedValueFragments, AmountsActByTheFlagBits) {
    constexpr Address add_amount = 0x80056960, subtract_amount = 0x80056A2C;
    // Bit 1 of the flag byte must be set for an amount to act, and bit 0 picks the direction: 2
    // adds (100 + 30) and 3 subtracts (100 - 30). The adding code given 3 still clears the flag
    // byte, but the subtracting code given 2 leaves it alone. The tail rows store the 77 from v0
    // as the value.
    play({"resident-01", add_amount, {self, 9}, {{t0, 30}, {signed_value, 100}, {v0, 77}}},
         {{.name = "adds", .given = {flag_byte, 2}, .stores = {{signed_value, 130}, {flag_byte, 0}}},
          {.name = "only clears", .given = {flag_byte, 3}, .result = 1, .stores = {flag_byte, 0}},
          {.name = "none", .given = {flag_byte, 1}, .holds = only({a1, 1}), .result = 1, .exit = 0x80056994},
          {.name = "subtracts",
           .given = {flag_byte, 3},
           .stores = {{signed_value, 70}, {flag_byte, 9}},
           .start = subtract_amount},
          {.name = "keeps",
           .given = {flag_byte, 2},
           .holds = only(),
           .result = 0,
           .exit = 0x80056A58,
           .start = subtract_amount},
          {.name = "none, subtracting",
           .given = {flag_byte, 1},
           .holds = only({a2, 1}),
           .exit = 0x80056A60,
           .start = subtract_amount},
          {.name = "set", .stores = {flag_byte, 77}, .start = 0x8005659C},
          {.name = "adding tail", .stores = {{signed_value, 77}, {flag_byte, 0}}, .start = 0x80056988},
          {.name = "subtracting tail", .stores = {{signed_value, 77}, {flag_byte, 9}}, .start = 0x80056A54}});
}

TEST(RecordSteps, FinishBelowTheThresholdOrByTheStateByte) {
    // The reduced value is stored before the zero replaces it, so both stores are expected in that
    // order.
    const auto finish_from = [](int value) {
        return Values{{signed_value, value}, {signed_value, 0}, {self.u8(0), 2}, {self.u8(6), 0}};
    };
    // The value drops by 30 and finishes when it is below the threshold, not at it: 100 gives 70
    // and goes on, 99 gives 69 and finishes. A set state byte finishes even at 70. Byte 6 wraps
    // from 255 to 0 when counted up, while the answer keeps the full 256.
    play({"resident-01", 0x8006A2F8, {self, other, 5, 2}, {{other.u16(0x16), 30}, {self.u8(6), 255}}},
         {{.name = "threshold 70, above", .given = {signed_value, 100}, .result = 0, .stores = {signed_value, 70}},
          {.name = "threshold 70, below", .given = {signed_value, 99}, .result = 256, .stores = finish_from(69)},
          {.name = "threshold 0, above",
           .given = {{signed_value, 30}, {self.u8(2), 5}},
           .result = 0,
           .stores = {signed_value, 0}},
          {.name = "threshold 0, below", .given = {{signed_value, 29}, {self.u8(2), 5}}, .stores = finish_from(-1)},
          {.name = "state byte set", .given = {{signed_value, 100}, {state_byte, 1}}, .stores = finish_from(70)}});
}

TEST(RecordSteps, CountdownStepRunsUntilNegativeOrStateTwo) {
    constexpr Address resident_8006B220 = 0x8006B220;
    constexpr Place halfword_0A = other.u16(0x0A), countdown = self.u16(0x42), byte_46 = self.u8(0x46);
    // A value of 6 - 6 = 0 still goes on; 5 - 6 = -1 ends in state 2. The halfword stored there
    // fits 0xE80 - k * 0x280, with k taken from bits 1 and 2 of byte_46: 0xFA gives k = 1 and
    // 0xC00, 4 gives 2 and 0x980, 6 gives 3 and 0x700. A countdown that reaches 0 is reloaded with
    // 9.
    play({"resident-01", 0x8006B2A4, {self, other, 1, 9}, {{other.u16(0x16), 6}, {signed_value, 6}}},
         {{.name = "jumps on",
           .result = 2,
           .stores = {{signed_value, 0}, {halfword_0A, -128}},
           .exit = resident_8006B220},
          {.name = "counts down",
           .given = {{state_byte, 1}, {countdown, 2}},
           .holds = {{countdown, 1}, {state_byte, 1}},
           .exit = resident_8006B220},
          {.name = "countdown ends",
           .given = {{state_byte, 1}, {countdown, 1}},
           .holds = {{countdown, 9}, {state_byte, 0}},
           .exit = resident_8006B220},
          {.name = "value negative",
           .given = {{signed_value, 5}, {byte_46, 0xFA}},
           .result = 0xC00,
           .stores = {{signed_value, -1},
                      {halfword_0A, -128},
                      {state_byte, 2},
                      {signed_value, 0},
                      {self.u8(7), 0},
                      {self.u8(6), 1},
                      {halfword_0A, 0xC00}}},
          {.name = "state 2, k = 2",
           .given = {{state_byte, 5}, {byte_46, 4}},
           .holds = {halfword_0A, 0x980},
           .result = 0x980},
          {.name = "state 2, k = 3",
           .given = {{state_byte, 2}, {byte_46, 6}},
           .holds = {halfword_0A, 0x700},
           .result = 0x700}});
}

TEST(RecordSteps, WordStopsAtZeroFromEitherSide) {
    // The word moves 8 towards zero and is stored as 0 when it would cross, but the answer is the
    // uncut result: 5 answers -3. Zero itself counts with the negative side and answers 8.
    const int cases[][3] = {{20, 12, 12}, {5, 0, -3}, {0, 0, 8}, {-3, 0, 5}, {-20, -12, -12}};
    for (const auto& [before, after, answer] : cases) {
        Machine machine("resident-02");
        EXPECT_EQ(machine.set(self.s32(0x34), before).call(0x8006E0B4, self), answer) << before;
        EXPECT_EQ(machine[self.s32(0x34)], after) << before;
    }
}

constexpr Place x = other.s16(0), y = other.s16(2), x_speed = other.s16(0x10), y_speed = other.s16(0x12),
                landing_count = other.u8(0x3E);

TEST(Bounce, LaunchSetsBothSpeedsAndTakesTheFirstStep) {
    // The speed is a third of x, cut towards zero, plus 5 away from zero: -3 gives -1 - 5 = -6,
    // and -1 gives -5. From -30000 the first step passes the halfword's range, so x wraps to
    // 25531.
    const int cases[][2] = {{0, 5}, {-1, -5}, {-3, -6}, {3, 6}, {-30000, -10005}};
    for (const auto& [from, speed] : cases) {
        Machine machine("resident-03");
        EXPECT_EQ(machine.set(x, from).call(0x8003A614, self, other), 1);
        EXPECT_THAT(
            machine,
            HoldsOnly({{landing_count, 1}, {x_speed, speed}, {x, s16(from + speed)}, {y_speed, -224}, {y, -16}}));
    }
}

TEST(Bounce, EachStepHasItsOwnGravityFloorAndRebound) {
    struct Step {
        Address start;
        int gravity, floor, speed_on_landing;
    };
    // y moves by the speed it had before gravity is added: -1 lifts it from floor to floor - 1.
    // Landing happens once the moved y reaches the floor, so floor + 1 lands. The first two steps
    // then throw the body up again, but the third keeps 15, which is just 16 - 1.
    for (const char* module : {"resident-03", "resident-04"}) {
        for (const Step step :
             {Step{0x8003A678, 32, 257, -192}, {0x8003A6D4, 24, 193, -128}, {0x8003A724, 16, 129, 15}}) {
            if (step.start == 0x8003A678 && module == std::string("resident-03")) continue;
            play({module, step.start, {self, other}, {{x_speed, 3}, {y_speed, -1}, {landing_count, 255}}},
                 {{.name = "in the air",
                   .given = {y, step.floor},
                   .result = 1,
                   .stores = {{x, 3}, {y_speed, step.gravity - 1}, {y, step.floor - 1}}},
                  {.name = "landing",
                   .given = {y, step.floor + 1},
                   .holds = {{y_speed, step.speed_on_landing}, {landing_count, 0}},
                   .result = 256}});
        }
    }
}

TEST(Bounce, FlagTestStoresTwoUnlessTheFlagIsSet) {
    // The answer is 2 in both rows, so a caller can learn the outcome only from byte 4.
    play({"resident-04", 0x8003A774, {self, other}},
         {{.name = "flag clear", .result = 2, .stores = {self.u8(4), 2}},
          {.name = "flag set", .given = {other.u8(0x3F), 1}, .holds = only(), .result = 2}});
}

}  // namespace
}  // namespace test
