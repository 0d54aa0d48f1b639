/*
 * Checks two small effect routines in the stage M overlay, both run by the state byte at +4 of
 * their record. In each, state 0 sets up and goes on into the work of state 1 within the same
 * call, states 2 and 3 hand the record to resident_8007A624, and the higher states tried do
 * nothing. The first effect lasts as long as its link word is nonzero. The second counts down and,
 * at zero, makes a call with a random argument and draws a new random interval.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_rand = 0x8009A450, resident_8002B278 = 0x8002B278, resident_80031780 = 0x80031780,
                  resident_80074590 = 0x80074590, resident_8007A624 = 0x8007A624;
constexpr Place byte_01 = self.u8(1), state = self.u8(4);

// ---- the link-word effect ----

constexpr Place link_copy = self.u32(0x34), link_word = self.u32(0x38), half_48 = self.u16(0x48),
                half_4A = self.u16(0x4A);

// The link word is copied to +0x34 before it is tested, so a link of 0 also overwrites the old
// copy, here 9, and then moves the state to 2. With a link set, resident_8002B278 is asked first,
// and resident_80031780 follows only on an answer of 0. The release belongs to a later call, which
// finds state 2.
TEST(LinkWordEffect, RunsWhileItsLinkWordIsSet) {
    play({"stage-m-01", 0x80112704, {self}, {{state, 1}, {link_word, 0x80123456}}},
         {
             {"resident_8002B278 answers nonzero",
              {},
              {resident_8002B278, 1},
              {{resident_8002B278, self}},
              only({link_copy, 0x80123456})},
             {"resident_8002B278 answers 0",
              {},
              {resident_8002B278, 0},
              {{resident_8002B278, self}, {resident_80031780, self}},
              only({link_copy, 0x80123456})},
             {"a link word of 0 ends it", {{link_word, 0}, {link_copy, 9}}, {}, {}, only({{link_copy, 0}, {state, 2}})},
             {"handed to resident_8007A624", {state, 2}, {}, {{resident_8007A624, self}}, only()},
             {"so at 3", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"another state does nothing", {state, 4}, {}, {}, only()},
         });
}

// A single random draw fills both halfwords. The results fit the low nine bits plus 384: 0xFFFF
// gives 511 + 384 = 895, and 0x200 has none of those bits set and gives 384. The state goes to 1
// before the link is looked at, so a missing link can still raise it to 2 in the same call.
TEST(LinkWordEffect, SetUpGivesBothHalfwordsOneValueAndRunsAtOnce) {
    play({"stage-m-02", 0x80112704, {self}, {{state, 0}, {link_word, 0x80123456}}},
         {
             {"the largest",
              {},
              {{resident_rand, 0xFFFF}, {resident_8002B278, 1}},
              {resident_rand, {resident_8002B278, self}},
              only({{state, 1}, {half_48, 895}, {half_4A, 895}, {link_copy, 0x80123456}}),
              any,
              {{state, 1}, {half_4A, 895}, {half_48, 895}, {link_copy, 0x80123456}}},
             {"without a link it ends in the same call; the next releases it",
              {link_word, 0},
              {resident_rand, 0x200},
              {resident_rand},
              only({{state, 2}, {half_48, 384}, {half_4A, 384}, {link_copy, 0}})},
         });
}

// ---- the periodic trigger effect ----

constexpr Place half_2E = self.u16(0x2E), word_50 = self.u32(0x50), trigger_countdown = self.s32(0x54);

// Set-up stores a countdown of 1, and the step that follows at once takes it to 0 without
// triggering, as the list of stores shows. The halfword at +0x2E gains 8 in the same step and
// wraps at 16 bits: 0xFFFC + 8 leaves 4.
TEST(PeriodicTriggerEffect, SetUpRunsTheFirstStepWithoutATrigger) {
    play({"stage-m-01", 0x80112880, {self}, {{state, 0}, {half_2E, 0xFFFC}}},
         {{"set-up",
           {},
           {},
           {},
           only({{state, 1}, {word_50, 0x0FEDCBA7}, {trigger_countdown, 0}, {byte_01, 1}, {half_2E, 4}}),
           any,
           {{state, 1},
            {word_50, 0x0FEDCBA7},
            {trigger_countdown, 1},
            {byte_01, 1},
            {half_2E, 4},
            {trigger_countdown, 0}}}});
}

TEST(PeriodicTriggerEffect, TriggersWithARandomIntervalAndA1) {
    // A countdown of 0 on entry is what triggers. The halfword still gains its 8 in that step,
    // from 100 to 108.
    const Values due{{state, 1}, {trigger_countdown, 0}, {half_2E, 100}};
    // Builds the row for one trigger. The order of the two draws matters: the first sets the
    // interval and the second gives a1. The new interval is stored whole, without this step
    // counting against it.
    const auto fires = [](u32 interval_random, s32 a1, u32 a1_random, s32 interval) {
        return Row{"",
                   {},
                   {resident_rand, {interval_random, a1_random}},
                   {resident_rand, resident_rand, {resident_80074590, 139, a1, -10}},
                   only({{trigger_countdown, interval}, {byte_01, 1}, {half_2E, 108}})};
    };
    // k is bits 10 to 13 of the first draw, and the rows sit on both sides of its limits: 3 gives
    // 60, 4 and 9 give 120, 10 and 15 give 180. a1 is the low four bits of the second draw less 7,
    // so it runs from -7 to 8. For example, 8 gives 1, and 0x30 has low bits of 0 and gives -7.
    Row k3 = fires(3 << 10, -7, 0, 60), k4 = fires(4 << 10, 8, 15, 120), k9 = fires(9 << 10 | 0x3FF, -7, 0x30, 120),
        k10 = fires(10 << 10, 1, 8, 180), k15 = fires(0xFFFFFFFF, 8, 0xFFFFFFFF, 180);
    k3.name = "k = 3: 60, a1 -7";
    k4.name = "k = 4: 120, low bits 15 give 8";
    k9.name = "k = 9: 120, only the low four bits count";
    k10.name = "k = 10: 180";
    k15.name = "k = 15 from a negative draw: 180";
    play({"stage-m-01", 0x80112880, {self}, due}, {k3, k4, k9, k10, k15});
}

TEST(PeriodicTriggerEffect, CountsDownBetweenTriggersAndEnds) {
    play({"stage-m-01", 0x80112880, {self}, {{state, 1}, {half_2E, 0xFFFC}}},
         {
             {"counts down, +0x2E wraps",
              {trigger_countdown, 60},
              {},
              {},
              only({{trigger_countdown, 59}, {byte_01, 1}, {half_2E, 4}})},
             {"handed to resident_8007A624", {state, 2}, {}, {{resident_8007A624, self}}, only()},
             {"so at 3", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"another state does nothing", {state, 200}, {}, {}, only()},
         });
}

// Follows one record through its real sequence of calls instead of preparing each state. The
// machine's count covers the latest call alone: it is 1 after the trigger and 0 again after the
// next run.
TEST(PeriodicTriggerEffect, TriggersAgain61RunsLater) {
    Machine machine("stage-m-01");
    machine.answer({resident_rand, 0});  // k = 0: 60
    machine.call(0x80112880, self);
    EXPECT_EQ(machine.count(resident_80074590), 0u);
    // Set-up left the countdown at 0, so the second call is the first to trigger, and it stores
    // 60.
    machine.call(0x80112880, self);
    EXPECT_EQ(machine.count(resident_80074590), 1u);
    // These sixty runs take the countdown from 60 to 0. Reaching 0 does not trigger; finding 0 on
    // entry does, which puts the next trigger on run 61.
    for (int run = 1; run <= 60; ++run) {
        machine.call(0x80112880, self);
        EXPECT_EQ(machine.count(resident_80074590), 0u) << "run " << run;
    }
    machine.call(0x80112880, self);
    EXPECT_EQ(machine.count(resident_80074590), 1u);
}

TEST(PeriodicTriggerEffect, EnteredAfterTheTestForStates2And3) {
    // As the game flow controller comes in, calling a routine of another area's overlay: its own v0 and s0, and its
    // frame on the stack, from which the epilogue takes the caller's s0 and return address.
    const Values caller{{s0, self}, {state, 1}, {stack.u32(0x10), {0x80105550, 0x80109000}}};
    // The frame is 24 bytes, with s0 saved at 0x10 and the return address right after it. s0 must
    // still hold the record for the release call, so the epilogue may reload it only afterwards.
    play({"stage-m-01", 0x801128BC, {}, caller}, {
                                                     {.name = "v0 of 0: only the epilogue",
                                                      .given = {v0, 0},
                                                      .calls = {},
                                                      .holds = only({{s0, 0x80105550}, {sp, stack + 24}}),
                                                      .exit = 0x80109000},
                                                     {.name = "any other v0 releases s0's record first",
                                                      .given = {v0, 7},
                                                      .calls = {{resident_8007A624, self}},
                                                      .holds = only({{s0, 0x80105550}, {sp, stack + 24}}),
                                                      .exit = 0x80109000},
                                                 });
}

}  // namespace
}  // namespace test
