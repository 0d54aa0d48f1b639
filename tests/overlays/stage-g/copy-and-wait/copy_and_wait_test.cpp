/*
 * Checks a step that copies two values out of its record and answers 1 when done, either at once
 * or after a wait. The low byte of +0x74 goes to 0x800BF818, and bit 0 of the same field also asks
 * for the wait. The state byte tells a copy still to be made (0) from a running countdown (1).
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address copy_and_wait = 0x80126C94;
constexpr Place wait_countdown = self.u16(0x72), state = self.u8(0x78);
constexpr Place progress_800BF818 = mem.u8(0x800BF818), scratch_1F8001C6 = mem.u16(0x1F8001C6);

TEST(CopyAndWait, CopiesTheValuesAndReportsDone) {
    play({"stage-g-01 stage-g-02", copy_and_wait, {self}, {{self.u16(0x76), 0x1234}}},
         {
             {"without the wait bit it is done at once, and stays in its first state",
              {self.u16(0x74), 0x0306},
              {},
              {},
              only({{progress_800BF818, 6}, {scratch_1F8001C6, 0x1234}}),
              1},
             {"with it, the wait starts",
              {self.u16(0x74), 0x0107},
              {},
              {},
              only({{progress_800BF818, 7}, {scratch_1F8001C6, 0x1234}, {wait_countdown, 16}, {state, 1}}),
              0},
             {"a state of 2 or more is idle", {{state, 2}, {self.u16(0x74), 1}}, {}, {}, only(), 0},
             {"a countdown found at 0 wraps",
              {{state, 1}, {wait_countdown, 0}},
              {},
              {},
              only({wait_countdown, 0xFFFF}),
              0},
         });
}

TEST(CopyAndWait, WaitsSixteenCalls) {
    Machine machine("stage-g-01");
    machine.given({{self.u16(0x74), 1}});
    EXPECT_EQ(machine.call(copy_and_wait, self), 0);
    // The first call just starts the countdown. These fifteen take it from 16 to 1, and the one
    // after them reaches 0 and answers 1, seventeen calls in all.
    for (int call = 1; call < 16; ++call) EXPECT_EQ(machine.call(copy_and_wait, self), 0) << call;
    EXPECT_EQ(machine.call(copy_and_wait, self), 1);
    // Finishing does not change the state, so the caller has to stop at the first 1.
    EXPECT_EQ(machine[state], 1);
    // Past the end the countdown wraps and the wait goes on.
    EXPECT_EQ(machine.call(copy_and_wait, self), 0);
    EXPECT_EQ(machine[wait_countdown], 0xFFFF);
}

// On MIPS v0 carries the result; starting it at 7 tells the entry that clears it from the one that
// leaves it.
TEST(CopyAndWait, TheTailStubsClearOrKeepTheAnswer) {
    play({"stage-g-01 stage-g-02", 0x80126D18, {self}, {{v0, 7}}}, {{"clears", {}, {}, {}, only(), 0}});
    play({"stage-g-01 stage-g-02", 0x80126D1C, {self}, {{v0, 7}}}, {{"keeps", {}, {}, {}, only(), 7}});
}

}  // namespace
}  // namespace test
