/*
 * Drives the routine at 0x8012FCE4 through its states, one frame per case. State 0 waits for a
 * gate byte, installs a state table and waits for +0x70 to reach 255; state 1 pulses three bytes
 * until the sequence byte reads 21; state 2 makes one record when the reference x is low enough.
 * The cases do not feed each other: each plants the state it starts from. Whatever the state, the
 * frame sets the shown flag and calls 0x800517F8 with the prop.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part = record(1), made = record(2);
constexpr Place shown_flag = self.u8(1), state = self.u8(5), sub_state = self.u8(6), flags = self.u8(0x0D),
                pulse = self.u8(0x18), pulse_counter = self.s16(0x60), byte_70 = self.u8(0x70);
constexpr Place progress_800BF9EB = mem.u8(0x800BF9EB), sequence_progress_byte = mem.u8(0x800BF9C6),
                reference_x = mem.s16(0x1F800160);
constexpr Address resident_800517F8 = 0x800517F8, resident_object_set_state_table = 0x80040CDC,
                  resident_80041098 = 0x80041098, resident_80070698 = 0x80070698, resident_80051B04 = 0x80051B04,
                  resident_actor_alloc = 0x80072DDC;

const Calls closing{{resident_800517F8, self}};
const Values shown_flag_set{shown_flag, 1};

TEST(GatedPulse, WaitsForItsStateTable) {
    // The gate byte at 0x800BF9EB lets the work start at 1 but not at 2, and is cleared to 0 on
    // leaving for state 1. That exit also turns flags 0x11 into 0x13, setting bit 1, which the end
    // of the pulse takes away again.
    play({"stage-z-02", 0x8012FCE4, {self}, {{progress_800BF9EB, 1}, {flags, 0x11}}},
         {{"byte 0x800BF9EB at 2", {progress_800BF9EB, 2}, {}, closing, only(shown_flag_set), 1},
          {"installs the state table",
           {},
           {},
           {{resident_object_set_state_table, self, 0, 0x8013F3A4}, {resident_800517F8, self}},
           only({shown_flag_set, {byte_70, 2}, {sub_state, 1}}),
           1},
          {"calls resident_80041098 while +0x70 is not 255",
           {{sub_state, 1}, {byte_70, 2}},
           {},
           {{resident_80041098, self}, {resident_800517F8, self}},
           only(shown_flag_set),
           1},
          {"+0x70 at 255",
           {{sub_state, 1}, {byte_70, 255}, {pulse_counter, 9}},
           {},
           {{resident_80041098, self}, {resident_800517F8, self}},
           only({shown_flag_set,
                 {pulse, {127, 127, 127}},
                 {pulse_counter, 0},
                 {flags, 0x13},
                 {progress_800BF9EB, 0},
                 {state, 1}}),
           1},
          {"later sub-states", {sub_state, 2}, {}, closing, only(shown_flag_set), 1},
          {"done", {state, 200}, {}, closing, only(shown_flag_set), 1}});
}

TEST(GatedPulse, PulsesFrom14To21) {
    const Calls offsets{{resident_80070698, 8}, {resident_80070698, 8}, {resident_80070698, 8}};
    const Values placed{{self.s16(0x2E), 12416}, {self.s16(0x32), -12096}, {self.s16(0x36), 17792}};
    // The counter moves by 2 before the pulse is worked out. From 0 it becomes 2 and gives 128 - 2
    // = 126; from 48 it becomes 50 and gives 32 + 50 = 82. Either sum would give 80 at 48, but
    // 127, 127, 96 is expected there, so the middle is a case of its own. 94 becomes 96, which is
    // stored as 0. The frame that sees 21 still pulses before it moves to state 2.
    play({"stage-z-02",
          0x8012FCE4,
          {self},
          {{state, 1}, {sequence_progress_byte, 14}, {self.u32(0xC0), part}, {flags, 0x13}}},
         {{"0x800BF9C6 at 13", {sequence_progress_byte, 13}, {}, closing, only(shown_flag_set), 1},
          {"below the middle",
           {pulse_counter, 0},
           {},
           offsets + closing,
           only({shown_flag_set, placed, {pulse_counter, 2}, {pulse, {126, 126, 126}}}),
           1},
          {"at the middle",
           {pulse_counter, 46},
           {},
           offsets + closing,
           only({shown_flag_set, placed, {pulse_counter, 48}, {pulse, {127, 127, 96}}}),
           1},
          {"past the middle",
           {pulse_counter, 48},
           {},
           offsets + closing,
           only({shown_flag_set, placed, {pulse_counter, 50}, {pulse, {82, 82, 82}}}),
           1},
          {"back to 0 at 96",
           {pulse_counter, 94},
           {},
           offsets + closing,
           only({shown_flag_set, placed, {pulse_counter, 0}, {pulse, {128, 128, 128}}}),
           1},
          {"0x800BF9C6 at 21",
           {{pulse_counter, 0}, {sequence_progress_byte, 21}},
           {},
           offsets + Calls{{resident_80051B04, part, 12, 44}, {resident_800517F8, self}},
           only({shown_flag_set, placed, {pulse_counter, 2}, {pulse, {126, 126, 126}}, {flags, 0x11}, {state, 2}}),
           1}});
}

TEST(GatedPulse, MakesARecordOfVariant5) {
    // The x test is signed and strict: 12761 waits, while 12760 and -5 go on. State 3 is entered
    // even when the allocator answers 0, so a failed request is not tried again. Byte +0x28 keeps
    // its old bits and gains 0x80: 3 becomes 0x83.
    play({"stage-z-02", 0x8012FCE4, {self}, {{state, 2}, {made.u8(0x28), 3}}},
         {{"ref_position x at 12761", {reference_x, 12761}, {}, closing, only(shown_flag_set), 1},
          {"ref_position x below it",
           {reference_x, -5},
           {resident_actor_alloc, made},
           {{resident_actor_alloc, 0, 1, 3, 16}, {resident_800517F8, self}},
           only({shown_flag_set,
                 {state, 3},
                 {made.u32(0x1C), 0x801300F4},
                 {made.u8(3), 5},
                 {made.u8(0x5E), 0},
                 {made.u32(0x10), self},
                 {made.u8(0x28), 0x83}}),
           1},
          {"no record",
           {reference_x, 12760},
           {resident_actor_alloc, 0},
           {resident_actor_alloc, resident_800517F8},
           only({shown_flag_set, {state, 3}}),
           1}});
}

}  // namespace
}  // namespace test
