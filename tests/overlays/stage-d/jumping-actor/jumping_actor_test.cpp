/*
 * Runs the actor routine at 0x80127D1C against a prepared record and checks the calls it makes and
 * the values it leaves. Main state 0 sets the actor up in mid-fall. In main state 1 the phase byte
 * leads from rest (0) through the wait for a signal (1) to the jump (2), whose landing returns to
 * rest, while phase 3 runs a timeout. Main state 2 holds an event that clears the progress byte,
 * and main state 3 hands the record to 0x8007A624. All state between calls lives in the record and
 * a few global bytes, so a row can start at any step.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
// Rate is in 1/256 units of y per call. The rest countdown is unsigned, which decides how a count
// of 0 behaves, while the timeout count is signed and may go to -1.
constexpr Place main_state = self.u8(4), phase = self.u8(5), jump_sub_phase = self.u8(6), y = self.s16(0x32),
                rate = self.s16(0x4A), rest_countdown = self.u16(0x40), signal = self.u16(0x64),
                step_counter = self.s16(0x66), flag_29 = self.u8(0x29), timeout_sub_state = self.s16(0x60),
                timeout_count = self.s16(0x62), progress_800BF9D4 = mem.u8(0x800BF9D4);
constexpr Address resident_80077B5C = 0x80077B5C, resident_8004766C = 0x8004766C, resident_80049250 = 0x80049250,
                  resident_rand = 0x8009A450, resident_8007778C = 0x8007778C;

// Jump sub-phase 1 is the fall and 0 the rise. The 256 at +0x50 equals the amount by which rate
// grows per call. Rows override single entries of this base.
const Values jumping = {{main_state, 1}, {phase, 2}, {jump_sub_phase, 1}, {self.s16(0x50), 256}, {self.u8(1), 1}};

// Setup leaves phase 2 with sub-phase 1, so a new actor first falls to the ground and rests before
// it ever jumps. The value list at +0x80 fills four consecutive halfwords, and flag +0x29 starts
// at 1 so that its clearing is visible.
TEST(JumpingActor, SetsUpFalling) {
    play({"stage-d-27 stage-d-52", 0x80127D1C, {self}, {mem.u32(0x800ECF80), 0xABCD}},
         {
             {"starts falling",
              {flag_29, 1},
              {},
              {{0x80077B38, self, 0x8014C808, 24}, {resident_8004766C, self}},
              {{{main_state, 1},
                {self.u8(11), 16},
                {self.u8(3), 1},
                {self.u32(0x3C), 0xABCD},
                {self.u16(0x80), {30, 60, 60, 90}},
                {self.s16(0x50), 256},
                {self.u8(0), 1},
                {phase, 2},
                {jump_sub_phase, 1},
                {flag_29, 0}}},
              any},
             {"the final state", {main_state, 3}, {}, {{0x8007A624, self}}, only()},
             {"state 4 does nothing", {main_state, 4}, {}, {}, only()},
         });
}

// Y moves by the old rate before the rate grows: -5120 / 256 = -20 takes y from -100 to -120, and
// the rate then becomes -4864. The rise ends when the rate reaches 0, and the fall is capped at
// 8192, so 9000 comes down to it.
TEST(JumpingActor, Jumps) {
    // The rest is decremented before it is tested, so 1 ends it at once while 0 wraps to 0xFFFF
    // and stays in phase 0. Starting a jump loads the step counter with +0x0E minus 1, as in 5 to
    // 4. Only an answer of 1 from the ground test lands the actor; 0 and 2 both fail, and then the
    // sign of y decides between falling on and ending. The new rest is 30 plus low bits of the
    // random number: 0x47 adds 7, giving 37. With +0x29 set, the ground test is skipped.
    play({"stage-d-27 stage-d-52", 0x80127D1C, {self}, jumping},
         {
             {"rest counts down",
              {{phase, 0}, {rest_countdown, 1}},
              {},
              {resident_8004766C, resident_8007778C},
              {{phase, 1}, {rest_countdown, 0}}},
             {"rest of 0 wraps", {{phase, 0}, {rest_countdown, 0}}, {}, {etc}, {{phase, 0}, {rest_countdown, 0xFFFF}}},
             {"signal starts the jump",
              {{phase, 1}, {signal, 1}, {self.s16(0x0E), 5}},
              {},
              {etc},
              {{phase, 2}, {rate, -5120}, {jump_sub_phase, 0}, {step_counter, 4}}},
             {"the animation signals",
              {{phase, 1}, {step_counter, 2}, {self.s16(0x0E), 7}},
              {},
              {{resident_80077B5C, self}, resident_8004766C, resident_8007778C},
              {{signal, 1}, {phase, 2}, {step_counter, 6}}},
             {"first rising call",
              {{jump_sub_phase, 0}, {rate, -5120}, {y, -100}},
              {},
              {resident_8004766C, resident_8007778C},
              {{y, -120}, {rate, -4864}, {jump_sub_phase, 0}}},
             {"the rise turns to the fall",
              {{jump_sub_phase, 0}, {rate, -256}},
              {},
              {etc},
              {{rate, 0}, {jump_sub_phase, 1}}},
             {"lands",
              {{rate, 9000}, {y, -5}},
              {{resident_80049250, 1}, {resident_rand, 0x47}},
              {resident_8004766C, {resident_80049250, self, 0, 30}, resident_rand, resident_8007778C},
              {{phase, 0}, {rest_countdown, 37}, {step_counter, 1}, {rate, 8192}}},
             {"lands while +0x29 is set",
              {flag_29, 1},
              {{resident_rand, 0}},
              {resident_8004766C, resident_rand, resident_8007778C},
              {{phase, 0}, {rest_countdown, 30}, {flag_29, 0}}},
             {"a failed ground test with y below 0",
              {y, -4},
              {{resident_80049250, 2}},
              {resident_8004766C, resident_80049250, resident_8007778C},
              {{phase, 2}, {main_state, 1}, {rate, 256}}},
             {"a failed ground test with y above 0 ends it",
              {{y, 4}, {progress_800BF9D4, 1}, {rate, 9000}},
              {{resident_80049250, 0}},
              {resident_8004766C, resident_80049250, resident_8007778C},
              {{main_state, 3}, {progress_800BF9D4, 0}, {rate, 8192}, {timeout_sub_state, 0}}},
         });
}

// Byte +1 must be 0 for the timeout to arm and to keep counting. When it is set again the
// sub-state drops to 0 but the old count of 5 stays, which does no harm because arming reloads 90.
// Counting from 0 to -1 moves to main state 3 and clears the progress byte.
TEST(JumpingActor, TimesOut) {
    play({"stage-d-27 stage-d-52",
          0x80127D1C,
          {self},
          jumping + Values{{phase, 3}, {self.u8(1), 0}, {progress_800BF9D4, 1}}},
         {
             {"arms", {}, {}, {resident_8004766C, resident_8007778C}, {{timeout_sub_state, 1}, {timeout_count, 90}}},
             {"stays armed while byte +1 is set",
              {self.u8(1), 1},
              {},
              {etc},
              {{timeout_sub_state, 0}, {timeout_count, 0}}},
             {"counts",
              {{timeout_sub_state, 1}, {timeout_count, 0}},
              {},
              {etc},
              {{timeout_count, -1}, {main_state, 3}, {progress_800BF9D4, 0}}},
             {"re-arms while byte +1 is set",
              {{timeout_sub_state, 1}, {timeout_count, 5}, {self.u8(1), 1}},
              {},
              {etc},
              {{timeout_sub_state, 0}, {timeout_count, 5}, {main_state, 1}}},
         });
}

// The event sets bit 1 of 0x800BF936 and keeps the other bits, so 0x81 becomes 0x83. It moves on
// to main state 3, so a following call does not repeat it. Phase 4 leaves everything as it was.
TEST(JumpingActor, RunsTheProgressEvent) {
    play({"stage-d-27 stage-d-52",
          0x80127D1C,
          {self},
          {{main_state, 2}, {progress_800BF9D4, 1}, {mem.u8(0x800BF936), 0x81}}},
         {
             {"runs",
              {phase, 3},
              {},
              {{0x8004D4C4, 64, 1}, {0x8004B0D8, self}, {resident_8007778C, self}},
              only({{progress_800BF9D4, 0}, {mem.u8(0x800BF936), 0x83}, {main_state, 3}})},
             {"stays in state 2 in another phase", {phase, 4}, {}, {resident_8007778C}, only()},
         });
}

// These rows enter the routine at inner addresses, past the code that would load its registers, so
// s0 must already hold the record and s1 the value 1.
TEST(JumpingActor, SecondaryEntries) {
    play({"stage-d-27", 0x80127D1C, {self}, jumping + Values{{phase, 7}, {s0, self}, {s1, 1}}},
         {
             {"toggle",
              {signal, 3},
              {},
              {resident_8004766C, resident_8007778C},
              {{signal, 2}},
              any,
              any_stores(),
              {etc},
              caller,
              0x80127E34},
             {"to the event",
              {{main_state, 2}, {phase, 2}},
              {},
              {0x8004D4C4, 0x8004B0D8, resident_8007778C},
              {{main_state, 3}},
              any,
              any_stores(),
              {etc},
              caller,
              0x8012807C},
         });
}

}  // namespace
}  // namespace test
