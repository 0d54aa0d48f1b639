/*
 * Runs three behaviour functions of overlay stage-e-20 on a prepared record and checks the calls
 * they make and the values they leave. `play` takes a scene, meaning overlay, function, arguments,
 * start values and answers, then rows that add to or replace those values. A row lists its name,
 * start values, answers, expected calls and expected values, in that order. The byte at +4 picks
 * the branch, so a row that gives none runs the set-up, which does the first frame's work in the
 * same call. Expectations wrapped in `only` also fail on a change that is not listed.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1);
constexpr Address drift = 0x8012E014, size_roll = 0x8012E1B4, colour_ramp = 0x8012E370;
constexpr Address resident_rand = 0x8009A450, resident_8002B278 = 0x8002B278, resident_80031708 = 0x80031708,
                  resident_8007A624 = 0x8007A624;
// The two words work as a pair: a frame copies +0x40 into +0x3C, and a zero in +0x40 marks the end
// of the sequence. Drift then moves to state 2, while the size roll writes its start address back
// into both.
constexpr Place main_state = self.u8(4), sub_state_05 = self.u8(5), frame = self.u32(0x3C),
                frame_sequence = self.u32(0x40);

TEST(EffectBehaviours, DriftMovesThenWaitsForItsSequenceToEnd) {
    // The three halves at 0x1F8000F0 come back negated at +0x48: 0, 1, 5 gives 0, -1, -5. When
    // resident_8002B278 answers 0, resident_80031708 follows; when it answers 1, it does not. The
    // height limit is tested with -6671, one below -6670, and only raises sub_state_05; the wait
    // for the sequence starts on a later call.
    play({"stage-e-20", drift, {self}, {{mem.s16(0x1F8000F0), {0, 1, 5}}}},
         {
             {"sets up and moves at once",
              {},
              {{resident_rand, {64, 160, 2048, 4096}}, {resident_8002B278, 1}},
              {resident_rand, resident_rand, resident_rand, resident_rand, {resident_8002B278, self}},
              only({{frame_sequence, 0x801387C0},
                    {frame, 0x801387C0},
                    {self.u32(0x50), 0x80138160},
                    {main_state, 1},
                    {self.s16(0x2C), {19965, -6026, 7996, 160}},
                    {self.s16(0x48), {0, -1, -5}}})},
             {"+0x2E below -6670",
              {{main_state, 1}, {self.s16(0x2E), -6671}},
              {resident_8002B278, 0},
              {{resident_8002B278, self}, {resident_80031708, self}},
              only({sub_state_05, 1})},
             {"its sequence ended",
              {{main_state, 1}, {sub_state_05, 1}, {frame, 9}},
              {resident_8002B278, 0},
              {{resident_8002B278, self}, {resident_80031708, self}},
              only({{frame, 0}, {main_state, 2}})},
             {"a sub-state beyond",
              {{main_state, 1}, {sub_state_05, 2}},
              {resident_8002B278, 0},
              {{resident_8002B278, self}, {resident_80031708, self}},
              only()},
             {"state 3 hands the actor to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"state 4", {main_state, 4}, {}, {}, only()},
         });
}

TEST(EffectBehaviours, SizeRollRerollsItsSize) {
    // The random answer 0x45 counts as 5, because the roll drops bit 0x40. The size sits in the
    // high half of +0x34 as base plus roll: variant 0 gives 256 + 5 = 0x0105, variant 1 gives 384
    // + 5 = 0x0185 and variant 4 gives 512 + 5 = 0x0205. State 2 takes 32 off, so 300 becomes 268.
    // From 108 the result would be 76, but 96 is stored and main_state becomes 3. The low half is
    // written as 0x0100 each time.
    play({"stage-e-20",
          size_roll,
          {self},
          {{self.u32(0x10), parent}, {parent.u8(1), 1}, {self.u8(7), 1}},
          {resident_rand, 5 | 0x40}},
         {
             {"sets up and rolls",
              {},
              {},
              {resident_rand},
              only({{frame_sequence, 0x8013881C},
                    {frame, 0x8013881C},
                    {self.u32(0x50), 0x801387FC},
                    {main_state, 1},
                    {self.s16(0x32), -50},
                    {self.u8(1), 1},
                    {self.u32(0x34), 0x01850100}})},
             {"variant 4",
              {{main_state, 1}, {self.u8(7), 4}, {frame_sequence, 7}},
              {},
              {resident_rand},
              {{self.u32(0x34), 0x02050100}, {frame, 7}}},
             {"variant 0 takes the smaller base",
              {self.u8(7), 0},
              {},
              {resident_rand},
              {{self.u32(0x50), 0x801387DC}, {self.u32(0x34), 0x01050100}}},
             {"byte +3 of 131 stops the roll",
              {{main_state, 1}, {frame_sequence, 7}, {self.u8(3), 131}},
              {},
              {},
              only({{frame, 7}, {self.u8(1), 1}})},
             {"parent's +1 clear", {{main_state, 1}, {frame_sequence, 7}, {parent.u8(1), 0}}, {}, {}, only({frame, 7})},
             {"sequence ended",
              {{main_state, 1}, {parent.u8(1), 0}},
              {},
              {},
              only({{frame, 0x8013881C}, {frame_sequence, 0x8013881C}})},
             {"shrinks",
              {{main_state, 2}, {frame_sequence, 7}, {self.u32(0x34), 300 << 16}},
              {},
              {},
              only({{frame, 7}, {self.u8(1), 1}, {self.u32(0x34), 0x010C0100}})},
             {"shrunk",
              {{main_state, 2}, {frame_sequence, 7}, {self.u32(0x34), 108 << 16}},
              {},
              {},
              {{self.u32(0x34), 0x00600100}, {main_state, 3}}},
             {"state 3 hands the actor to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
         });
}

TEST(EffectBehaviours, ColourRampRaisesItsColourWord) {
    constexpr Place colour = self.u32(0x54), colour_step = self.u32(0x58), top_byte_source = self.s32(0x5C);
    // Each step builds the new top byte from the old +0x5C and then lowers +0x5C by 18: 73 becomes
    // 0x49 and leaves 55. The byte below it grows by the step, 0x1D + 0x06 = 0x23. That result,
    // 0x49232020, is the start value of the next row, where the ramp ends without touching the
    // colour or +1. The set-up points the frame word at +0x54 of the record itself, so the frame
    // data is the colour word being changed.
    play({"stage-e-20", colour_ramp, {self}, {{self.u8(0x29), 3}}},
         {
             {"sets up and ramps",
              {},
              {},
              {},
              only({{self.u32(0x50), 0x801382C8},
                    {frame, self + 0x54},
                    {self.s16(0x2C), {6847, -6727, 9380, -140}},
                    {self.s16(0x48), {0, 0, 0}},
                    {self.u8(0x29), 0},
                    {main_state, 1},
                    {self.u8(1), 1},
                    {colour, 0x7F0E2020},
                    {colour_step, 0x00090000},
                    {top_byte_source, 109}})},
             {"keeps its smallest step",
              {{main_state, 1}, {colour, 0x5B1D2020}, {colour_step, 0x00060000}, {top_byte_source, 73}},
              {},
              {},
              only({{colour, 0x49232020}, {top_byte_source, 55}, {self.u8(1), 1}})},
             {"past the end of the ramp", {{main_state, 1}, {colour, 0x49232020}}, {}, {}, only({main_state, 2})},
             {.name = "the colour is read once for the test and the step, which stores 1 in +1 first",
              .given = {{main_state, 1}, {colour, 0x5B1D2020}},
              .accesses = {etc, load(main_state), load(colour), store(self.u8(1), 1), load(colour_step),
                           load(top_byte_source), etc}},
             {"state 2 hands the actor to resident_8007A624", {main_state, 2}, {}, {{resident_8007A624, self}}, only()},
         });
}

}  // namespace
}  // namespace test
