/*
 * Replays the handlers of variants 1 and 2, each a state machine on the byte at +5. In the states
 * that watch the flag byte at +0x2B, a handler first calls resident_8007778C and gives up the pass
 * if it answers 0. Variant 1 goes from state 1 to closing_sequence in state 2 or to wander in
 * state 3, and comes back; variant 2 plays two sequence records in turn and then waits again.
 * Callees are canned, so a row that needs a callee's effect, such as +0x70 reaching 255, has to
 * give it as a starting value.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_8007778C = 0x8007778C, resident_80076D68 = 0x80076D68, resident_80042354 = 0x80042354,
                  closing_sequence = 0x8011CD14, wander = 0x8011CE8C, resident_80041768 = 0x80041768,
                  resident_rand = 0x8009A450, resident_80077E7C = 0x80077E7C, resident_80041098 = 0x80041098,
                  resident_8004190C = 0x8004190C, resident_80040D68 = 0x80040D68;
// The last three places lie outside the object. progress_800BF816 at 0 retires variant 1, a
// nonzero object_gate_byte cuts a pass short after its opening calls, and scratch_1F80017C limits
// how often a random draw is made.
constexpr Place life = self.u8(4), state = self.u8(5), sub_state = self.u8(6), run_mark = self.u8(1),
                flag_byte = self.u8(0x2B), sequence_status = self.u8(0x70), number = self.u8(0x7A),
                byte_7B = self.u8(0x7B), byte_46 = self.u8(0x46), progress_800BF816 = mem.u8(0x800BF816),
                object_gate_byte = mem.u8(0x1F800137), scratch_1F80017C = mem.u16(0x1F80017C);

TEST(ThreeVariantSequenceObject, Variant1TakesItsHomeAndActsOnItsFlagByte) {
    // resident_8007778C acts as a gate for the second call: an answer of 0 leaves
    // resident_80076D68 out and the state as it was.
    const Calls state_1_calls{{resident_8007778C, self}, {resident_80076D68, self}};
    // The progress byte is tested before anything else, so a retired object makes no calls even in
    // state 1. A flag byte of 0 leads to state 3, 3 leads to state 2 by way of resident_80042354,
    // and 2 or 6 changes nothing. The home-record row therefore gives a flag of 2: state 1 runs on
    // the same pass, and a flag of 0 would move it on to state 3. Leaving state 1 clears +6, so
    // the next state starts at its first step.
    play({"stage-g-01 stage-g-02",
          0x80122404,
          {self},
          {{progress_800BF816, 1}, {mem.u8(0x8012C67C), 0x13}},
          {resident_8007778C, 1}},
         {
             {"with byte 0x800BF816 clear it retires the object",
              {{progress_800BF816, 0}, {state, 1}},
              {},
              {},
              only({life, 3})},
             {"takes its home record and runs state 1 on the same pass",
              {flag_byte, 2},
              {},
              state_1_calls,
              only({{self.u32(0x14), 0x8012C67C}, {byte_7B, 15}, {self.u8(0x5F), 0x13}, {state, 1}})},
             {"resident_8007778C answers 0", {state, 1}, {resident_8007778C, 0}, {{resident_8007778C, self}}, only()},
             {"a nonzero gate byte returns", {{state, 1}, {object_gate_byte, 1}}, {}, state_1_calls, only()},
             {"with bit 1 of the flag byte clear, it goes to state 3",
              {{state, 1}, {sub_state, 5}},
              {},
              state_1_calls,
              only({{sub_state, 0}, {state, 3}})},
             {"a flag byte of 3 sends it to state 2",
              {{state, 1}, {flag_byte, 3}, {sub_state, 5}},
              {},
              state_1_calls + Calls{{resident_80042354, 1, 1}},
              only({{sub_state, 0}, {state, 2}})},
             {"another flag with bit 1 keeps it in state 1", {{state, 1}, {flag_byte, 6}}, {}, state_1_calls, only()},
             {"state 2 stays while closing_sequence answers 0",
              {state, 2},
              {closing_sequence, 0},
              {{closing_sequence, self}},
              only()},
             {"a nonzero answer returns it to state 1",
              {state, 2},
              {closing_sequence, 1},
              {{closing_sequence, self}},
              only({state, 1})},
             {"no state 4", {state, 4}, {}, {}, only()},
         });
}

TEST(ThreeVariantSequenceObject, Variant1State3ReturnsToState1AndCallsWith20AtTimes) {
    // State 3 opens with the same gate and the same two calls as state 1; the checks on the flag
    // byte and the gate byte come after them.
    const Calls state_3_calls{{resident_8007778C, self}, {resident_80076D68, self}};
    // Either bit 1 of the flag byte or a nonzero gate byte ends state 3, and wander is not called
    // on that pass. Otherwise wander runs, and a random draw follows when +6 is 3 and the low five
    // bits of 0x1F80017C are 0: 0x40 & 0x1F = 0 draws, 0x41 & 0x1F = 1 does not. The draws 0x104
    // and 0x101 differ in bits 0 and 2 alone, so the choice to call resident_80041768 with 20
    // rests on those bits.
    play({"stage-g-01 stage-g-02",
          0x80122404,
          {self},
          {{progress_800BF816, 1}, {state, 3}, {byte_7B, 15}},
          {resident_8007778C, 1}},
         {
             {"resident_8007778C answers 0", {}, {resident_8007778C, 0}, {{resident_8007778C, self}}, only()},
             {"bit 1 of its flag byte set returns it to state 1",
              {flag_byte, 2},
              {},
              state_3_calls + Calls{{resident_80041768, self, 15, 4}},
              only({state, 1})},
             {"a nonzero gate byte with 20 in +0x46, no call",
              {{object_gate_byte, 1}, {byte_46, 20}},
              {},
              state_3_calls,
              only({state, 1})},
             {"calls func_8011CE8C", {{sub_state, 1}}, {}, state_3_calls + Calls{{wander, self}}, only()},
             {"with +6 at 3, the low five bits of 0x1F80017C 0, it may call resident_80041768 with 20",
              {{sub_state, 3}, {scratch_1F80017C, 0x40}},
              {resident_rand, 0x104},
              state_3_calls + Calls{{wander, self}, {resident_rand}, {resident_80041768, self, 20, 4}},
              only()},
             {"or not",
              {{sub_state, 3}, {scratch_1F80017C, 0x40}},
              {resident_rand, 0x101},
              state_3_calls + Calls{{wander, self}, {resident_rand}},
              only()},
             {"only while those bits are 0",
              {{sub_state, 3}, {scratch_1F80017C, 0x41}},
              {},
              state_3_calls + Calls{{wander, self}},
              only()},
         });
}

TEST(ThreeVariantSequenceObject, Variant2RunsTwoSequenceRecords) {
    // Starting the second sequence puts +0x70 back to 2. Left at 255, it would make the next pass
    // take the second sequence for finished. +6 at 1 records that the second one is playing.
    const Values after_start{{sequence_status, 2}, {sub_state, 1}};
    // State 0 wants a flag byte of 3; 2 is not enough, although variant 1 reacts to bit 1 by
    // itself. State 1 makes no call to resident_8007778C, so a started sequence runs on whatever
    // that would answer. At 255, +6 decides what follows: 0 starts the second record and 1 returns
    // to state 0. The number at +0x7A is 30, becomes 31 when 0x800BF925 reads 255, and 33 when
    // 0x800BF8C7 reads 255 as well.
    play({"stage-g-01 stage-g-02", 0x801225EC, {self}, {}, {resident_8007778C, 1}},
         {
             {"resident_8007778C answers 0",
              {flag_byte, 3},
              {resident_8007778C, 0},
              {{resident_8007778C, self}},
              only()},
             {"waits for a flag byte of 3", {flag_byte, 2}, {}, {{resident_8007778C, self}}, only()},
             {"starts the sequence 0x800A3D18",
              {{flag_byte, 3}, {sub_state, 4}, {run_mark, 1}},
              {},
              {{resident_8007778C, self},
               {resident_80042354, 1, 1},
               {resident_80040D68, self, 0x800A3D18},
               {resident_8004190C, self}},
              only({{sequence_status, 2}, {sub_state, 0}, {state, 1}})},
             {"waits for +0x70 to read 255",
              {{state, 1}, {sequence_status, 2}},
              {},
              {{resident_80077E7C, self}, {resident_80041098, self}, {resident_8004190C, self}},
              only({run_mark, 1})},
             {"then the number 30",
              {{state, 1}, {sequence_status, 255}},
              {},
              {resident_80077E7C, resident_80041098, {resident_80040D68, self, 0x8012C690}, resident_8004190C},
              only(after_start + Values{{run_mark, 1}, {number, 30}})},
             {"31 once byte 0x800BF925 reads 255",
              {{state, 1}, {sequence_status, 255}, {mem.u8(0x800BF925), 255}},
              {},
              {resident_80077E7C, resident_80041098, resident_80040D68, resident_8004190C},
              only(after_start + Values{{run_mark, 1}, {number, 31}})},
             {"33 when both read 255",
              {{state, 1}, {sequence_status, 255}, {mem.u8(0x800BF925), 255}, {mem.u8(0x800BF8C7), 255}},
              {},
              {resident_80077E7C, resident_80041098, resident_80040D68, resident_8004190C},
              only(after_start + Values{{run_mark, 1}, {number, 33}})},
             {"after the second sequence it waits again",
              {{state, 1}, {sequence_status, 255}, {sub_state, 1}},
              {},
              {resident_80077E7C, resident_80041098, resident_8004190C},
              only({{run_mark, 1}, {state, 0}})},
             {"no state 2", {state, 2}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
