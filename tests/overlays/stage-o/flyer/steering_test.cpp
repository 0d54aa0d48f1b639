/*
 * Runs three flyer routines by address and checks what they leave in the record: whether to turn
 * toward the reference, a half turn spread over many calls, and the factors of a dash. The math
 * and resident calls are answered with values the test supplies, so every expected number follows
 * from the row itself. The half turn keeps its state, step and target in the record between calls,
 * which is why its step tests drive one Machine through the whole turn.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_turn_direction = 0x80077768, resident_80077CFC = 0x80077CFC, flyer_table = 0x801270BC;
constexpr Place x = self.u16(0x2E), y = self.u16(0x32), z = self.u16(0x36), heading = self.u16(0x56);
// turn_state is 0 to start a half turn, 1 while it runs and -1 once it is over. The target is
// signed and the heading is not, so a target of -1792 and a heading of 0xF900 are the same 16
// bits.
constexpr Place facing_flag = self.u8(0xBE), turn_state = self.s16(0x6E), turn_step = self.s16(0x50),
                turn_target = self.s16(0x6C);
constexpr Place ref_x = mem.u16(0x1F800160), ref_y = mem.u16(0x1F800162), ref_z = mem.u16(0x1F800164);

// The unnamed fields are given, answers, calls, holds and result. atan2 takes dz before dx (500 -
// 800 = -300, 1000 - 200 = 800); its answer 0x300 is negated before it goes on with the heading.
// Directions of -1 and 2 both give 1.
const Rows facing_rows = {
    {"a negative turn direction",
     {},
     {resident_turn_direction, -1},
     {{{math::atan2, -300, 800}, {resident_turn_direction, -0x300, 0x345, 0}}},
     only(),
     1},
    {"a positive turn direction", {}, {resident_turn_direction, 2}, {etc, {resident_turn_direction}}, only(), 1},
    {"a turn direction of 0", {}, {resident_turn_direction, 0}, {etc, {resident_turn_direction}}, only(), 0},
    // The differences are taken in 16 bits: 30000 - -30000 arrives as -5536; the heading arrives sign-extended.
    {"differences that wrap in 16 bits",
     {{ref_x, 30000}, {x, -30000}, {heading, 0xF900}},
     {resident_turn_direction, 0},
     {{{math::atan2, -300, -5536}, {resident_turn_direction, -0x300, -0x700, 0}}},
     only(),
     0},
};

TEST(FlyerFacingTest, AsksWhetherTheHeadingMustTurnTowardTheReference) {
    const Values given = {{ref_x, 1000}, {ref_z, 500}, {x, 200}, {z, 800}, {heading, 0x345}};
    play({"stage-o-08", 0x80117B84, {self}, given, {{math::atan2, 0x300}}}, facing_rows);
    play({"stage-o-06", 0x80117B84, {self}, given, {{math::atan2, 0x300}}}, facing_rows);
}

TEST(FlyerHalfTurn, WithoutATurnStartedItDoesNothing) {
    play({"stage-o-08", 0x8011787C, {self}}, {
                                                 {"no turn", {turn_state, -1}, {}, {}, only(), 0},
                                                 {"another value", {turn_state, 2}, {}, {}, only(), 0},
                                             });
}

/// Calls the half turn until it answers 1, and gives the number of calls.
int turn_until_done(Machine& machine) {
    // The bound stops a turn that never ends from hanging the test. A count starts at 1, so 0 can
    // stand for failure.
    for (int calls = 1; calls <= 40; ++calls) {
        if (machine.call(0x8011787C, self) == 1) return calls;
    }
    return 0;
}

// The starting call already takes a step: 0x100 + 0x80 = 0x180, with the target at 0x100 + 0x800 =
// 0x900. The remaining 0x780 needs 15 calls, and the flag flips with the last.
TEST(FlyerHalfTurn, TurnsHalfACircleInSixteenStepsAndFlipsTheFlag) {
    Machine machine("stage-o-08");
    machine.given({{heading, 0x100}, {turn_state, 0}, {facing_flag, 0}});
    EXPECT_EQ(machine.call(0x8011787C, self), 0);
    EXPECT_THAT(machine,
                Holds({{heading, 0x180}, {turn_step, 0x80}, {turn_target, 0x900}, {turn_state, 1}, {facing_flag, 0}}));
    EXPECT_THAT(machine, Accessed({etc, load(turn_step), load(facing_flag), store(heading, 0x180), load(turn_target)}));
    EXPECT_EQ(turn_until_done(machine), 15);
    EXPECT_THAT(machine, Holds({{heading, 0x900}, {turn_state, -1}, {facing_flag, 1}}));
}

// Three calls take the heading from 0x100 to -0x80, stored as 0xFF80. The target is 0x100 - 0x800
// = -0x700, so 0x680 / 0x80 = 13 calls remain.
TEST(FlyerHalfTurn, TurningDownWrapsTheHeadingAsAHalfword) {
    Machine machine("stage-o-08");
    machine.given({{heading, 0x100}, {turn_state, 0}, {facing_flag, 1}});
    EXPECT_EQ(machine.call(0x8011787C, self), 0);
    EXPECT_EQ(machine.call(0x8011787C, self), 0);
    EXPECT_THAT(machine, Holds({{heading, 0}, {turn_step, -0x80}, {turn_target, -1792}}));
    EXPECT_EQ(machine.call(0x8011787C, self), 0);
    EXPECT_THAT(machine, Holds({heading, 0xFF80}));
    EXPECT_EQ(turn_until_done(machine), 13);
    EXPECT_THAT(machine, Holds({{heading, 0xF900}, {turn_state, -1}, {facing_flag, 0}}));
}

// 0xC00 + 0x800 passes the full circle of 0x1000. If the heading alone were masked to 12 bits, it
// could never reach 0x1400.
TEST(FlyerHalfTurn, TheTargetIsNotWrappedToTheCircle) {
    Machine machine("stage-o-08");
    machine.given({{heading, 0xC00}, {turn_state, 0}, {facing_flag, 0}});
    EXPECT_EQ(turn_until_done(machine), 16);
    EXPECT_THAT(machine, Holds({{heading, 0x1400}, {turn_target, 0x1400}}));
}

TEST(FlyerHalfTurn, ASecondModuleHoldsTheUpwardEndAlone) {
    // Entered at the upward test with the stepped heading in v1; the finish lies outside this body.
    play({"stage-o-06", 0x80117938, {0, self}, {{turn_target, 0x900}, {heading, 0x880}}},
         {
             {.name = "short", .given = {v1, 0x880}, .holds = only(), .result = 0},
             {.name = "reached",
              .given = {{v1, 0x900}, {heading, 0x900}},
              .holds = only({heading, 0x900}),
              .exit = 0x80117924},
         });
}

// The root 0x9000 is 36864, or -28672 as a signed halfword. The angle 0x100 reaches cos and sin a
// quarter circle further on, as 0x500. The cosine 1000 is stored negated at +0x4A, the sine 2000
// at +0x44.
const Rows aim_rows = {
    {"facing flag 0",
     {facing_flag, 0},
     {},
     {{{math::isqrt, 800 * 800 + 300 * 300},
       {math::atan2, -300, -28672},
       {math::cos, 0x500},
       {math::sin, 0x500},
       {resident_80077CFC, self, flyer_table, 1, 4}}},
     only({{self.s16(0x4A), -1000}, {self.s16(0x44), 2000}})},
    // The flag turns only the speed factor.
    {"facing flag 1", {facing_flag, 1}, {}, {etc}, only({{self.s16(0x4A), -1000}, {self.s16(0x44), -2000}})},
};

TEST(FlyerDashAim, SetsTheDashFactorsFromTheElevationOfTheReference) {
    // dx = 800, dz = -300, dy = -300; a distance above 32767 reaches the angle routine as its low half, negative.
    const Values given = {{ref_x, 1000}, {ref_y, 100}, {ref_z, 500}, {x, 200}, {y, 400}, {z, 800}};
    const Answers answers = {{math::isqrt, 0x9000}, {math::atan2, 0x100}, {math::cos, 1000}, {math::sin, 2000}};
    play({"stage-o-08", 0x80117788, {self}, given, answers}, aim_rows);
    play({"stage-o-11", 0x80117788, {self}, given, answers}, aim_rows);
}

}  // namespace
}  // namespace test
