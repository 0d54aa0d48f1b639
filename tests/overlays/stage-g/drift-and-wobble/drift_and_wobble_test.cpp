/*
 * Checks two object routines that are both led by the lifecycle byte at +0x04. Eased drift moves a
 * record along x with an easing velocity and cycling frames until its size comes to 0. Wobble
 * changes three angles by cosines of a scratchpad counter, and in lifecycle 2 shrinks for a set
 * number of calls. Both do their set-up and first step in a single call, and both pass the record
 * to resident_8007A624 in lifecycle 3.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address eased_drift = 0x80126D24, wobble = 0x80126EA8, resident_8007A624 = 0x8007A624;
constexpr Place lifecycle = self.u8(4), state_2_gate = self.u8(5), state_2_call_count = self.u8(6);

// Six frames of one byte each. Field +0x50 receives the byte itself and not its index, so 10 there
// means the first entry.
const Values frame_table = {mem.u8(0x8010A4A4), {10, 11, 12, 13, 14, 15}};

// The 0xEE fill catches a set-up that counts on a field being zero already. The move uses the
// velocity from before the easing, so x goes to 1000 - 2 = 998 while +0x58 ends at -14. In the
// last row the record is 1000 - 542 = 458 out, and d is the part beyond 200: 458 - 200 = 258. The
// size is settled before the move, so at 0 the record stays where it is.
TEST(EasedDrift, SetsUpAndTakesItsFirstStepInOneCall) {
    play({"stage-g-01 stage-g-02", eased_drift, {self}, frame_table},
         {
             {"from x = 1000: size 7, moved by -2, the velocity eased to -14",
              {{self.u16(0x2E), 1000}, fill(self + 0x48, 0x14, 0xEE)},
              {},
              {},
              only({{self.u32(0x48), 0x00440000},
                    {self.u32(0x4C), 0},
                    {self.u16(0x50), 10},
                    {self.s16(0x52), 1},
                    {self.s16(0x54), 1000},
                    {self.u16(0x56), 7},
                    {self.s16(0x58), -14},
                    {self.u16(0x2E), 998},
                    {self.u8(1), 1},
                    {lifecycle, 1}}),
              any},
             {"200 out the size is largest",
              {{lifecycle, 1}, {self.s16(0x54), 1000}, {self.u16(0x2E), 800}},
              {},
              {},
              {{self.u16(0x56), 17}},
              any},
             {"with d = 258 the size is 0: state 2, and it is not moved",
              {{lifecycle, 1}, {self.s16(0x54), 1000}, {self.u16(0x2E), 542}, {self.s16(0x58), -25}},
              {},
              {},
              only({{self.s16(0x56), 0}, {lifecycle, 2}}),
              any},
         });
}

// A size of 0 leads to lifecycle 2, so the record is handed over on the following call. In wobble
// the same number means shrinking instead.
TEST(EasedDrift, HandsItselfOverInStates2And3) {
    play({"stage-g-01 stage-g-02", eased_drift, {self}, frame_table},
         {
             {"state 2", {lifecycle, 2}, {}, {{resident_8007A624, self}}, only(), any},
             {"state 3", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only(), any},
             {"state 4 is idle", {lifecycle, 4}, {}, {}, only(), any},
         });
}

TEST(EasedDrift, EasesItsVelocityAndStepsItsFrames) {
    Machine machine("stage-g-01");
    machine.given(frame_table + Values{{self.u16(0x2E), 1000}});
    // Each value fits the mean of the one before it and -26, cut toward zero: (-14 - 26) / 2 =
    // -20, then -23, then -24.5 becomes -24. The cut also holds it at -25, since -25.5 becomes -25
    // again.
    const s16 velocities[] = {-14, -20, -23, -24, -25, -25, -25, -25, -25, -25, -25, -25};
    // A frame lasts two calls, timed by +0x52, and the sequence wraps after the sixth. The first
    // 10 shows once because the set-up call leaves the timer at 1, so the next call already moves
    // on.
    const u16 frames[] = {10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15, 10};
    for (int call = 0; call < 12; ++call) {
        machine.call(eased_drift, self);
        EXPECT_EQ(machine[self.s16(0x58)], velocities[call]) << call;
        EXPECT_EQ(machine[self.u16(0x50)], frames[call]) << call;
    }
    EXPECT_EQ(machine[self.s16(0x52)], 0);
    // The set-up call counts too: 68, the 0x44 seen in the first test, is added in each of the
    // twelve calls.
    EXPECT_EQ(machine[self.u16(0x4A)], 12 * 68);
}

// The three cosine arguments are the counter shifted right by 7, right by 4 and left by 1: 0x8100
// gives 0x102, 0x810 and 0x10200. The counter is read as unsigned, or 0x8100 would give negative
// arguments. A zero word at +0x38 means no source of its own, and +0x34 then gets the default
// address.
TEST(Wobble, SetsUpAndWobbles) {
    play({"stage-g-01 stage-g-02", wobble, {self}, {mem.u16(0x1F80017C), 0}},
         {
             {"the set-up runs on into the first wobble; with no source, the default data",
              {},
              {},
              {{math::cos, 0}, {math::cos, 0}, {math::cos, 0}},
              only({{self.s32(0x50), 256},
                    {self.s32(0x54), 256},
                    {self.u8(1), 1},
                    {lifecycle, 1},
                    {self.u16(0x48), 128},
                    {self.u16(0x4A), 32},
                    {self.u16(0x4C), 64},
                    {self.u16(0x4E), 120},
                    {self.u32(0x34), 0x80138990}}),
              any},
             {"the scratchpad counter taken three ways; its own source",
              {{lifecycle, 1}, {mem.u16(0x1F80017C), 0x8100}, {self.u32(0x38), 0x80150000}, {self.u16(0x48), 5}},
              {},
              {{math::cos, 0x102}, {math::cos, 0x810}, {math::cos, 0x10200}},
              {{self.u32(0x34), 0x80150000}, {self.u8(1), 1}},
              any},
             // Each angle goes back in the delay slot of the next call, after the counter is read for that call.
             {.name = "the scratchpad counter read for each call before the angle before it is stored",
              .given = {lifecycle, 1},
              .accesses = {etc, math::cos, load(self.u16(0x48)), load(mem.u16(0x1F80017C)), store(self.u16(0x48)),
                           math::cos, load(self.u16(0x4A)), load(mem.u16(0x1F80017C)), store(self.u16(0x4A)), math::cos,
                           store(self.u8(1), 1), load(self.u16(0x4C)), store(self.u16(0x4C)), etc}},
             {"state 3 hands it over", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only(), any},
             {"state 4 is idle", {lifecycle, 4}, {}, {}, only(), any},
         });
}

// The word +0x50 loses 16 a call and +0x54 gains 128, so 256 is used up after sixteen calls and
// the floor at 0 keeps the seventeenth from reaching -16. The call count is raised before it is
// compared: 16 becomes 17 and moves on to lifecycle 3, while 255 becomes 0 and stays. A gate of 0
// turns into 1 and the same call goes on to shrink.
TEST(Wobble, ShrinksForSeventeenCalls) {
    const Values shrinking = {{lifecycle, 2}, {self.s32(0x50), 256}, {self.s32(0x54), 256}};
    play(
        {"stage-g-01 stage-g-02", wobble, {self}, shrinking},
        {
            {"the gate is set to 1 on the first call",
             {},
             {},
             {},
             only({{state_2_gate, 1},
                   {self.s32(0x50), 240},
                   {state_2_call_count, 1},
                   {self.s32(0x54), 384},
                   {self.u8(1), 1}}),
             any},
            {"the seventeenth call moves it on",
             {{state_2_gate, 1}, {state_2_call_count, 16}},
             {},
             {},
             {{lifecycle, 3}},
             any},
            {"a count of 255 wraps and does not",
             {{state_2_gate, 1}, {state_2_call_count, 255}},
             {},
             {},
             {{lifecycle, 2}, {state_2_call_count, 0}},
             any},
            {"the word +0x50 stops at 0", {{state_2_gate, 1}, {self.s32(0x50), 8}}, {}, {}, {{self.s32(0x50), 0}}, any},
            {"a gate of 2 makes the call do nothing", {state_2_gate, 2}, {}, {}, only(), any},
        });
}

}  // namespace
}  // namespace test
