/*
 * Checks a record's main-state routine and the six-step sequence it runs in main state 1. The main
 * routine chooses by byte +4, the sequence by byte +5 through a table of code addresses. The steps
 * wait on the main actor, on the answers of resident routines and on a bit in a progress byte. The
 * last step sets byte +4 to 3, the state in which the main routine hands the record to 0x8007A624.
 * A further entry point leads straight into that last step.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), word_DC = record(1), word_D0 = record(2), main_actor{0x800E7E80};
// fixed_entry lies four bytes, one instruction, before the state 5 address in the table, so its
// store runs on into that block.
constexpr Address behave = 0x801126C0, run_sequence_step = 0x801124FC, fixed_entry = 0x80112660;
constexpr Address resident_8004BD64 = 0x8004BD64, resident_80077EFC = 0x80077EFC, resident_80041438 = 0x80041438,
                  resident_80042728 = 0x80042728, resident_8004B528 = 0x8004B528;
constexpr Place main_state = self.u8(4), sequence_state = self.u8(5), progress_800BF9BF = mem.u8(0x800BF9BF);

const Values steps{{mem.u32(0x801097FC), {0x80112544, 0x80112598, 0x801125E0, 0x80112600, 0x80112624, 0x80112664}},
                   {main_actor.u32(0xDC), word_DC},
                   {main_actor.u32(0xD0), word_D0}};
// Follows states 1 to 5 and also states past the table, but not state 0. The third and fourth
// arguments come from the main actor's +0xDC and +0xD0.
const Calls tail{{resident_8004BD64, self, 0, word_DC, word_D0, 0}, {resident_80077EFC, self}};
const Values byte_01_set{self.u8(1), 1};

// Byte +3 holds back the work but not the state change: with it set, main state still goes from 0
// to 1, only without the call to 0x8004BEF4, and state 1 then does nothing.
TEST(SixStepSequence, SetsUpAndRunsWhileByte3IsZero) {
    play({"stage-z", behave, {self}},
         {{"set up", {}, {}, {{0x8004BEF4, self}}, only({main_state, 1})},
          {"set up with byte +3 set", {self.u8(3), 5}, {}, {}, only({main_state, 1})},
          {"runs", {main_state, 1}, {}, {{run_sequence_step, self}}, only()},
          {"byte +3 set", {{main_state, 1}, {self.u8(3), 1}}, {}, {}, only()},
          {"main state 2", {main_state, 2}, {}, {}, only()},
          {"handed to resident_8007A624", {main_state, 3}, {}, {{0x8007A624, self}}, only()},
          {"main state 4", {main_state, 4}, {}, {}, only()}});
}

// State 0 begins only when the main actor's byte +5 is 18. State 1 copies the actor's +0x56
// whether or not it is done; when done it raises bit 0x80, 1 becoming 0x81, and state 2 holds
// until that bit is clear. States 4 and 5 ask the same routine but wait for different answers, 1
// and then 2, so the other answer leaves the state as it is.
TEST(SixStepSequence, StepsThroughTheSequence) {
    constexpr Place main_byte_5 = main_actor.u8(5);
    play({"stage-z", run_sequence_step, {self}, steps},
         {{"main actor in state 17", {main_byte_5, 17}, {}, {}, only()},
          {"main actor in state 19", {main_byte_5, 19}, {}, {}, only()},
          {.name = "begins",
           .given = {main_byte_5, 18},
           .calls = {{0x80042354, 1, 1}, {0x80054198, main_actor}},
           .holds = only({{sequence_state, 1}, {progress_800BF9BF, 1}, {self.s16(0x60), {15086, -6975, 5157}}})},
          {.name = "state 1, resident_80041438 answering 0",
           .given = {{sequence_state, 1}, {main_actor.u16(0x56), 0x123}},
           .calls = {{resident_80041438, main_actor, 2048, 256}, tail},
           .holds = only({byte_01_set, {self.u16(0x56), 0x123}})},
          {.name = "state 1 done",
           .given = {{sequence_state, 1}, {main_actor.u16(0x56), 0x800}, {progress_800BF9BF, 1}},
           .answers = {resident_80041438, 1},
           .holds = only({byte_01_set, {self.u16(0x56), 0x800}, {progress_800BF9BF, 0x81}, {sequence_state, 2}})},
          {"bit 0x80 still set", {{sequence_state, 2}, {progress_800BF9BF, 0x81}}, {}, tail, only(byte_01_set)},
          {"bit 0x80 clear again",
           {{sequence_state, 2}, {progress_800BF9BF, 1}},
           {},
           tail,
           only({byte_01_set, {sequence_state, 3}})},
          {"state 3, resident_80042728 answering 0",
           {sequence_state, 3},
           {},
           {resident_80042728, tail},
           only(byte_01_set)},
          {"state 3, resident_80042728 answering 1",
           {sequence_state, 3},
           {{resident_80042728, 1}},
           {resident_80042728, tail},
           only({byte_01_set, {sequence_state, 4}})},
          {.name = "state 4, resident_8004B528 answering 1",
           .given = {sequence_state, 4},
           .answers = {resident_8004B528, 1},
           .calls = {{resident_8004B528, self, 0}, {0x8004ED94, 54, 65, with({sequence_state, 5})}, tail},
           .holds = only({byte_01_set, {sequence_state, 5}, {progress_800BF9BF, 2}})},
          {"state 4, resident_8004B528 answering 2",
           {sequence_state, 4},
           {{resident_8004B528, 2}},
           {{resident_8004B528, self, 0}, tail},
           only(byte_01_set)},
          {"state 5, resident_8004B528 answering 1",
           {sequence_state, 5},
           {{resident_8004B528, 1}},
           {{resident_8004B528, self, 0}, tail},
           only(byte_01_set)},
          {"state 5, resident_8004B528 answering 2",
           {sequence_state, 5},
           {{resident_8004B528, 2}},
           {{resident_8004B528, self, 0}, tail},
           only({byte_01_set, {main_state, 3}})},
          {"past the steps", {sequence_state, 6}, {}, tail, only(byte_01_set)},
          {"far past", {sequence_state, 255}, {}, tail, only(byte_01_set)}});
}

TEST(SixStepSequence, TheFlowControllerEntersTheLastStep) {
    // Entering in the middle of the step routine means that s0, s1 and the return address at stack
    // + 32 must already be in place. The store goes to 0x800C0010 - 0x641 = 0x800BF9CF and keeps
    // only the low byte of 0x1234, 0x34.
    play({"stage-z-01", fixed_entry, {}, steps},
         {{.name = "stores v0 at v1 - 0x641, then the state 5 block",
           .given = {{v0, 0x1234}, {v1, 0x800C0010}, {s0, self}, {s1, main_actor}, {stack.u32(32), caller}},
           .answers = {resident_8004B528, 2},
           .calls = {{resident_8004B528, self, 0}, tail},
           .holds = only({{mem.u8(0x800BF9CF), 0x34}, byte_01_set, {main_state, 3}})}});
}

}  // namespace
}  // namespace test
