/*
 * Checks a routine that steps a small sequence held in the record's byte 7, one step a call at
 * most. Step 0 raises one progress byte and step 1 raises another; each following step waits until
 * that byte reads 0 again, which something outside the routine has to bring about. Step 2 then
 * resets the mode record and several progress values and returns 1. Every other call checked here
 * returns 0, so the 1 is a signal given once.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), mode = record(1);
constexpr Address hand_over = 0x80113C50, resident_80042310 = 0x80042310;
constexpr Place sequence_step = self.u8(7), progress_800BF818 = mem.u8(0x800BF818),
                progress_800BF80F = mem.u8(0x800BF80F), progress_800BF8FA = mem.u8(0x800BF8FA),
                progress_800BF850 = mem.u32(0x800BF850), item_count = mem.u16(0x800BFA26),
                outcome_flag_byte = mem.u8(0x800BF9C3), progress_800BF871 = mem.u8(0x800BF871),
                progress_800BF880 = mem.u8(0x800BF880), object_gate_byte = mem.u8(0x1F800137),
                mode_record_ptr = mem.u32(0x1F800138), main_actor_half_16E = mem.u16(0x800E7FEE),
                half_16E_copy = mem.u16(0x1F800194);

TEST(StageIHandOver, StepsOneACall) {
    // The values that the last step clears or replaces start out different from their results, so
    // a missing store would show: item_count goes from 57 to 0 and the mode's halfword at 0x4E
    // from 9 to 0.
    const Values given{{mode_record_ptr, mode},
                       {item_count, 57},
                       {main_actor_half_16E, 0x1F3},
                       {mode.u16(0x4C), 2},
                       {mode.u16(0x4E), 9}};
    const Values raised{{sequence_step, 1}, {object_gate_byte, 2}, {progress_800BF818, 1}};
    // The rows at 255, 254 and 0 show that progress_800BF850 becomes 2 for exactly 255 and 1 for
    // the lower values tried. A waiting call changes nothing at all, so it can be repeated for any
    // number of frames. Step 3 is the resting step, and a step far out of range, 200, rests the
    // same way.
    play({"stage-i-01", hand_over, {self}, given},
         {
             {.name = "raises 0x800BF818, 0x800BF8FA at 255",
              .given = {{sequence_step, 0}, {progress_800BF8FA, 255}},
              .calls = {{resident_80042310, with({a0, self})}},
              .result = 0,
              .stores = raised + Values{{progress_800BF850, 2}}},
             {.name = "raises 0x800BF818, 0x800BF8FA below 255",
              .given = {{sequence_step, 0}, {progress_800BF8FA, 254}},
              .calls = {resident_80042310},
              .result = 0,
              .stores = raised + Values{{progress_800BF850, 1}}},
             {.name = "0x800BF8FA at 0 too",
              .given = {{sequence_step, 0}, {progress_800BF8FA, 0}},
              .holds = {progress_800BF850, 1},
              .result = 0},
             {.name = "waits while 0x800BF818 is not 0",
              .given = {{sequence_step, 1}, {progress_800BF818, 1}},
              .calls = {},
              .holds = only(),
              .result = 0},
             {.name = "0x800BF818 at 0: raises 0x800BF80F even if it reads 0 already",
              .given = {{sequence_step, 1}, {progress_800BF818, 0}, {progress_800BF80F, 0}},
              .calls = {},
              .result = 0,
              .stores = {{sequence_step, 2}, {progress_800BF80F, 2}}},
             {.name = "waits while 0x800BF80F is not 0",
              .given = {{sequence_step, 2}, {progress_800BF80F, 2}},
              .calls = {},
              .holds = only(),
              .result = 0},
             {.name = "hands the game on",
              .given = {{sequence_step, 2}, {progress_800BF80F, 0}},
              .calls = {},
              .result = 1,
              .stores = {{sequence_step, 3},
                         {item_count, 0},
                         {mode.u16(0x4C), 6},
                         {mode.u16(0x4E), 0},
                         {outcome_flag_byte, 128},
                         {progress_800BF871, 4},
                         {progress_800BF880, 1},
                         {half_16E_copy, 0x1F3}}},
             {"done", {sequence_step, 3}, {}, {}, only(), 0},
             {"step 200", {sequence_step, 200}, {}, {}, only(), 0},
         });
}

// One machine is kept across the calls, so each call starts from what the one before stored. Steps
// 0, 1 and 2 need a call each; the extra call in the middle is a wait.
TEST(StageIHandOver, TakesThreeCallsAndAnswersOnce) {
    Machine m("stage-i-01");
    m.given({{mode_record_ptr, mode}});
    EXPECT_EQ(m.call(hand_over, self), 0);
    // Step 0 has just set this byte to 1, and without clearing it the next call would only wait.
    m.set(progress_800BF818, 0);
    EXPECT_EQ(m.call(hand_over, self), 0);
    EXPECT_EQ(m.call(hand_over, self), 0);  // step 1 has just raised 0x800BF80F
    m.set(progress_800BF80F, 0);
    EXPECT_EQ(m.call(hand_over, self), 1);
    // The step is now 3, so a further call must not hand over a second time.
    EXPECT_EQ(m.call(hand_over, self), 0);
    EXPECT_EQ(m[sequence_step], 3);
}

}  // namespace
}  // namespace test
