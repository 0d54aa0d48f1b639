/*
 * Checks the routine at 0x80117D6C, which the first contest object calls in its phase 1 to draw
 * contest_choice and play two sequences. sub_state separates drawing from playing,
 * second_sub_state says which sequence is running, and the end of the second one moves phase on to
 * 2.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place phase = self.u8(5), sub_state = self.u8(6), second_sub_state = self.u8(7), status = self.u8(0x70);
constexpr Place contest_choice = mem.u8(0x800BF9BC), signal_byte = mem.u8(0x800BF9EB),
                shared_counter = mem.u8(0x800BFA15);
constexpr Address resident_rand = 0x8009A450, resident_80040D68 = 0x80040D68, resident_80041098 = 0x80041098,
                  resident_8004190C = 0x8004190C;
// These calls close a run in sub_state 1, even when no new sequence starts.
const Calls end_of_run{{resident_8004190C, self}, {resident_80041098, self}};

TEST(ContestRandomPick, DrawsTheChoiceAndPlaysTwoSequences) {
    const Values drawing{{shared_counter, 4}, {signal_byte, 9}, {second_sub_state, 5}, {contest_choice, 0xC0}};
    // The draw happens at a counter of exactly 4, not at 3 or 5. The first draw gives the count by
    // its low two bits and the second the pick by its remainder modulo 3: 7 and 5 give 3 and 2,
    // hence 0x23. With -1 and -4 the count is still 3 but the pick is -1, hence 0xF3.
    play({"stage-z-01", 0x80117D6C, {self}},
         {
             {"the counter short of 4", {shared_counter, 3}, {}, {}, only()},
             {"the counter past 4", {shared_counter, 5}, {}, {}, only()},
             {"draws",
              drawing,
              {resident_rand, {7, 5}},
              {resident_rand, resident_rand, {resident_80040D68, self, 0x8013D37C}},
              only({{contest_choice, 0x23}, {signal_byte, 0}, {second_sub_state, 0}, {status, 2}, {sub_state, 1}})},
             {"a large draw", drawing, {resident_rand, {0, 0x7FFF}}, {etc}, {contest_choice, 0x10}},
             {"a negative draw", drawing, {resident_rand, {-1, -4}}, {etc}, {contest_choice, 0xF3}},
             {"playing", {{sub_state, 1}, {status, 2}}, {}, end_of_run, only()},
             {"the first ended",
              {{sub_state, 1}, {status, 255}},
              {},
              {{resident_80040D68, self, 0x8013D39C}, end_of_run},
              only({{status, 2}, {second_sub_state, 1}})},
             {"the second sequence, 0x800BF92A set",
              {{sub_state, 1}, {status, 255}, {mem.u8(0x800BF92A), 1}},
              {},
              {{resident_80040D68, self, 0x8013D424}, end_of_run},
              {{status, 2}, {second_sub_state, 1}}},
             {"finished",
              {{sub_state, 1}, {status, 255}, {second_sub_state, 1}, {phase, 1}},
              {},
              end_of_run,
              only({{sub_state, 0}, {second_sub_state, 0}, {phase, 2}})},
             {"a second sub-state past them",
              {{sub_state, 1}, {status, 255}, {second_sub_state, 2}},
              {},
              end_of_run,
              only()},
             {"past the steps", {sub_state, 2}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
