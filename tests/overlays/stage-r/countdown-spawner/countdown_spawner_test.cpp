/*
 * Checks a routine that spawns an actor on its first call and then counts down once per call,
 * returning 1 when the count passes zero. The step byte at +0x78 separates the first call from the
 * rest, and the count lives in the half at +0x40. Each new count decides which resident routine is
 * called: one for odd counts, another for multiples of 20. The last test follows a whole run on
 * one machine.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), spawned = record(1);
// The routine builds this vector in its own 40-byte stack frame, 16 bytes in, so the constant
// holds only while that frame keeps its layout. It takes 12 bytes: three words, each with its
// fraction half first.
constexpr Record position_vector = frame(40) + 16;
constexpr Place step_byte = self.u8(0x78), countdown = self.u16(0x40);
constexpr Address resident_actor_alloc = 0x80072DDC, resident_8003116C = 0x8003116C, resident_80074590 = 0x80074590,
                  resident_8004D4C4 = 0x8004D4C4, resident_8004B2E8 = 0x8004B2E8;

const Values ref_position{{mem.s16(0x1F800160), {300, 100, -400}}};
const Call odd_count_call{resident_8003116C, 44, position_vector, -32};
const Call count_call{resident_80074590, 56, 30, 0};

// The first call does not stop at the set-up: it stores 60 and counts at once, so it ends at 59
// and already makes the call for an odd count. Without an actor the countdown runs just the same;
// only the two writes to the new record drop out.
TEST(StageRCountdownSpawner, FirstCallSpawnsVariant3AndStartsCounting) {
    play({"stage-r", 0x8010B98C, {self}, {ref_position, {step_byte, 0}, {countdown, 0x1234}}},
         {
             {"spawned",
              {},
              {resident_actor_alloc, spawned},
              {{resident_actor_alloc, self, 0, 3, 16}, odd_count_call},
              only({{step_byte, 1}, {countdown, 59}, {spawned.u32(0x1C), 0x8010CA1C}, {spawned.u8(3), 3}}),
              0,
              // The step and the count are set before the allocation, the behaviour word before the variant.
              {{step_byte, 1}, {countdown, 60}, {spawned.u32(0x1C), 0x8010CA1C}, {spawned.u8(3), 3}, {countdown, 59}}},
             {"no actor",
              {},
              {resident_actor_alloc, 0},
              {{resident_actor_alloc, self, 0, 3, 16}, odd_count_call},
              only({{step_byte, 1}, {countdown, 59}}),
              0},
         });
}

// The subtraction is done in 16 bits: -32700 - 200 is -32900, which wraps to 32636.
TEST(StageRCountdownSpawner, OddCountsCallAt200LessThanTheReferenceY) {
    // Only the integer halves of the vector are written: the fraction halves keep whatever the stack held.
    play({"stage-r",
          0x8010B98C,
          {self},
          {ref_position, fill(position_vector, 12, 0xEE), {step_byte, 1}, {countdown, 60}}},
         {
             {"the vector",
              {},
              {},
              {{resident_8003116C, 44, halves({0xEEEE, 300, 0xEEEE, -100, 0xEEEE, -400}), -32}},
              only({countdown, 59}),
              0},
             {"y wraps in 16 bits",
              {mem.s16(0x1F800162), -32700},
              {},
              {{resident_8003116C, 44, halves({0xEEEE, 300, 0xEEEE, 32636}), -32}}},
         });
}

// The count is lowered first and the new value is tested. -1 is odd, yet the call for odd counts
// is not made there, and only that step returns 1. The multiple of 20 is judged on the signed
// half: 0xFFEC is -20, whereas 65516 would not divide by 20.
TEST(StageRCountdownSpawner, CountsDownAndReportsWhenTheCountPassesZero) {
    play({"stage-r", 0x8010B98C, {self}, {ref_position, {step_byte, 1}}},
         {
             {"even, no multiple of 20", {countdown, 3}, {}, {}, only({countdown, 2}), 0},
             {"odd", {countdown, 2}, {}, {odd_count_call}, only({countdown, 1}), 0},
             {"a multiple of 20", {countdown, 41}, {}, {count_call}, only({countdown, 40}), 0},
             {"zero is a multiple of 20", {countdown, 1}, {}, {count_call}, only({countdown, 0}), 0},
             {"passing zero",
              {countdown, 0},
              {},
              {{resident_8004D4C4, 88, 1}, resident_8004B2E8},
              only({countdown, 0xFFFF}),
              1},
             {"on below zero", {countdown, 0xFFFF}, {}, {}, only({countdown, 0xFFFE}), 0},
             {"odd below zero", {countdown, 0xFFEE}, {}, {odd_count_call}, only({countdown, 0xFFED}), 0},
             {"-20 as a signed half", {countdown, 0xFFED}, {}, {count_call}, only({countdown, 0xFFEC}), 0},
             {"the lowest half wraps", {countdown, 0x8000}, {}, {odd_count_call}, only({countdown, 0x7FFF}), 0},
         });
}

TEST(StageRCountdownSpawner, AnyOtherStepDoesNothing) {
    // A count of 1 would drop to 0 and make a call if either step were taken for a counting one.
    for (int step : {2, 255}) {
        SCOPED_TRACE(step);
        play({"stage-r", 0x8010B98C, {self}, {{step_byte, step}, {countdown, 1}}},
             {{"nothing", {}, {}, {}, only(), 0}});
    }
}

// Call n leaves the count at 60 - n, so call 61 reaches -1.
TEST(StageRCountdownSpawner, AFullRunIsSixtyOneCalls) {
    Machine machine("stage-r");
    const Record record = machine.record(), actor = machine.record();
    machine.answer(resident_actor_alloc, actor);
    int calls_8003116C = 0, calls_80074590 = 0;
    for (int call = 1; call <= 61; ++call) {
        SCOPED_TRACE(call);
        EXPECT_EQ(machine.call(0x8010B98C, record), call == 61 ? 1 : 0);
        // The count covers the latest machine.call alone, hence the running sum.
        calls_8003116C += machine.count(resident_8003116C);
        calls_80074590 += machine.count(resident_80074590);
        EXPECT_EQ(machine.count(resident_8004D4C4), call == 61 ? 1 : 0);
    }
    // The odd counts from 59 down to 1.
    EXPECT_EQ(calls_8003116C, 30);
    // These are 40, 20 and 0; the starting 60 is lowered before it is tested.
    EXPECT_EQ(calls_80074590, 3);
    EXPECT_EQ(machine[record.u16(0x40)], 0xFFFFu);
    // The routine does not retire itself: the step stays 1, and a further call would go on to
    // 0xFFFE.
    EXPECT_EQ(machine[record.u8(0x78)], 1u);
}

}  // namespace
}  // namespace test
