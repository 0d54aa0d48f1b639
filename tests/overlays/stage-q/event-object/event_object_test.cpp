/*
 * Checks an event object in two layers, its per-frame driver and the event sequence that the
 * driver calls in main state 4. The driver picks a case by main_state, uses byte_05 for the steps
 * of set-up, and settles in main state 1, where mode decides the work. The sequence moves through
 * phase and step and returns 0 until it is finished; a 1 makes the driver go back to main state 1.
 * In the driver's rows the sequence is only a canned reply, so its phases are tested on their own.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// self points to the two sub-objects at +0xC4 and +0xC8. spawned_record is what the spawn call
// returns, and its address must end up in spawned_object_ptr_a.
constexpr Record self = record(0), second_sub_object = record(1), third_sub_object = record(2),
                 spawned_record = record(3);
constexpr Address drive_event_object = 0x8010B664, event_sequence = 0x8010B4C8, check_activation = 0x8010A9F8,
                  pull_sequence = 0x8010AD9C, step_colour_stream = 0x8010B3A8, resident_80077EBC = 0x80077EBC,
                  resident_80051844 = 0x80051844, resident_8007A624 = 0x8007A624, resident_8003116C = 0x8003116C,
                  resident_80054198 = 0x80054198, resident_object_change_state = 0x80054D14,
                  resident_80042354 = 0x80042354, resident_object_set_state_table = 0x80040CDC,
                  resident_80041098 = 0x80041098, resident_80042310 = 0x80042310;
constexpr Address main_actor = 0x800E7E80;
// phase and step are shared: the driver clears phase when it leaves set-up and when the event
// ends, so the sequence starts from phase 0.
constexpr Place flags = self.u8(0), byte_01 = self.u8(1), kind = self.u8(2), main_state = self.u8(4),
                byte_05 = self.u8(5), phase = self.u8(6), step = self.u8(7), byte_29 = self.u8(0x29),
                mode = self.u8(0x5E), table_status = self.u8(0x70), second_half_0A = second_sub_object.u16(0x0A),
                third_half_0A = third_sub_object.u16(0x0A), progress_800BFA41 = mem.u8(0x800BFA41),
                indexed_bits = mem.u8(0x800BFA3D), spawned_object_ptr_a = mem.u32(0x800BF860),
                progress_800BF80E = mem.u8(0x800BF80E), progress_800BF80F = mem.u8(0x800BF80F),
                gate = mem.u8(0x1F800137), progress_800BF873 = mem.u8(0x800BF873),
                progress_800BF9DB = mem.u8(0x800BF9DB);

/// The case blocks by main state; state 2's word is the epilogue here.
const Values cases{{mem.u32(0x80109048), {0x8010B6A8, 0x8010B7E8, 0x8010B8A0, 0x8010B854, 0x8010B864}},
                   {self.u32(0xC4), second_sub_object},
                   {self.u32(0xC8), third_sub_object}};
// Main states 1 and 4 end with these calls and with byte_01 at 1. State 1 also clears byte_29,
// which state 4 leaves alone.
const Calls common_tail{{step_colour_stream, 1}, {resident_80077EBC, self}, {resident_80051844, self}};

// Set-up step 0 runs on into the check of step 1 within one frame. Step 2 picks the way on:
// progress_800BFA41 at 0 starts the event in main state 4, otherwise indexed_bits chooses the
// mode. All of the low five bits must be set for mode 1, so 0x3F and 0xFF qualify and 0x1E does
// not. Mode 0 leaves the sub-objects alone, while the other two ways write 2048 to their +0x0A.
// The spawn's z is 300 - 800 = -500, which is 0xFE0C as a half.
const Rows driving{
    {"a main state beyond the table does nothing", {main_state, 5}, {}, {}, only()},
    {"nor does 255", {main_state, 255}, {}, {}, only()},
    {"set-up prepares the object and checks it in the same frame",
     {byte_05, 0},
     {},
     {{step_colour_stream, 0}, {check_activation, self, 0x8010E26C}},
     {},
     any,
     {{self.u8(0xBF), 240},
      {self.u16(0x7E), 28},
      {self.u16(0x7C), 1024},
      {flags, 1},
      {self.u16(0x7A), 99},
      {byte_05, 1}}},
    {"checking only checks", {byte_05, 1}, {}, {{check_activation, self, 0x8010E26C}}, only()},
    {"an unknown set-up step does nothing", {byte_05, 3}, {}, {}, only()},
    {"with progress_800BFA41 at 0 main state 4, with a spawn at z - 800",
     {{byte_05, 2},
      {phase, 7},
      {self.u16(0x2E), 0x1234},
      {self.u16(0x32), 0xFF00},
      {self.u16(0x36), 300},
      {frame(48).u16(16), 0xBEEF},
      {frame(48).u16(20), 0xCAFE}},
     {resident_8003116C, spawned_record},
     {{resident_8003116C, 2563, halves({0xBEEF, 0x1234, 0xCAFE, 0xFF00, any, 0xFE0C}), -60}},
     only({{main_state, 4},
           {byte_05, 0},
           {phase, 0},
           {second_half_0A, 2048},
           {third_half_0A, 2048},
           {spawned_object_ptr_a, spawned_record}})},
    {"with the low five bits set it takes mode 1",
     {{byte_05, 2}, {progress_800BFA41, 1}, {indexed_bits, 0x3F}},
     {},
     {},
     only({{main_state, 1}, {byte_05, 0}, {mode, 1}, {phase, 0}, {second_half_0A, 2048}, {third_half_0A, 2048}})},
    {"only the low five bits count", {{byte_05, 2}, {progress_800BFA41, 1}, {indexed_bits, 0xFF}}, {}, {}, {{mode, 1}}},
    {"otherwise it takes mode 0",
     {{byte_05, 2}, {progress_800BFA41, 1}, {indexed_bits, 0x1E}, {mode, 9}, {phase, 3}},
     {},
     {},
     only({{main_state, 1}, {byte_05, 0}, {mode, 0}, {phase, 0}})},
    {"mode 1 calls pull_sequence",
     {{main_state, 1}, {mode, 1}, {byte_29, 1}},
     {},
     Calls{{pull_sequence, self}} + common_tail,
     only({{byte_01, 1}, {byte_29, 0}})},
    {"mode 0 with +5 at 0",
     {{main_state, 1}, {mode, 0}, {byte_05, 0}, {byte_29, 1}},
     {},
     common_tail,
     only({{byte_05, 1}, {kind, 31}, {byte_01, 1}, {byte_29, 0}})},
    {"mode 0 with +5 at 1", {{main_state, 1}, {mode, 0}, {byte_05, 1}}, {}, common_tail, only({{byte_01, 1}})},
    {"another mode runs only the common tail",
     {{main_state, 1}, {mode, 2}, {byte_29, 1}},
     {},
     common_tail,
     only({{byte_01, 1}, {byte_29, 0}})},
    {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
    {"the event goes on, byte +0x29 stays",
     {{main_state, 4}, {byte_29, 1}},
     {event_sequence, 0},
     Calls{{event_sequence, self}} + common_tail,
     only({{byte_01, 1}})},
    {"the event ends",
     {{main_state, 4}, {byte_05, 5}, {phase, 6}},
     {event_sequence, 1},
     Calls{{event_sequence, self}} + common_tail,
     only({{main_state, 1}, {byte_05, 0}, {phase, 0}, {byte_01, 1}})},
};

TEST(EventObject, DrivesItsStates) {
    // Both modules hold the driver at the same address, so one set of rows has to pass in each.
    for (const char* module : {"stage-q-01", "stage-q-04"}) play({module, drive_event_object, {self}, cases}, driving);
}

// The number after the memory list is the return value. In phase 1, step 0 clears
// progress_800BF80E before step 1 waits for it, so a value left from earlier cannot end the wait.
// Phase 2 already stores 3 in phase before its first call. Phase 3 runs the state table on every
// call until table_status reads 255, then sets progress_800BF873 ahead of resident_80042310. It
// also sets the bits 0x1E in progress_800BF9DB, so 0x41 becomes 0x5F, and returns to phase 0 for
// the next event.
const Rows event_phases{
    {"waits while 0x800BF80F is set", {{phase, 0}, {progress_800BF80F, 1}}, {}, {}, only(), 0},
    {"then gates the objects", {{phase, 0}, {step, 9}}, {}, {}, only({{phase, 1}, {step, 0}, {gate, 2}}), 0},
    {"takes the main actor",
     {{phase, 1}, {step, 0}, {progress_800BF80E, 1}},
     {},
     {{resident_80054198, main_actor}, {resident_object_change_state, main_actor, 2, 5}},
     {},
     0,
     {{progress_800BF80E, 0},
      {mem.u8(main_actor + 4), 4},
      {mem.u8(main_actor + 5), 59},
      {mem.u8(main_actor + 6), 0},
      {mem.u8(main_actor + 7), 0},
      {step, 1}}},
    {"waits for it", {{phase, 1}, {step, 1}}, {}, {}, only(), 0},
    {"until 0x800BF80E is set",
     {{phase, 1}, {step, 1}, {progress_800BF80E, 1}},
     {},
     {},
     only({{phase, 2}, {step, 0}}),
     0},
    {"an unknown step does nothing", {{phase, 1}, {step, 2}, {progress_800BF80E, 1}}, {}, {}, only(), 0},
    {"installs the state table",
     {phase, 2},
     {},
     {{resident_80042354, 1, 4, with({{phase, 3}})}, {resident_object_set_state_table, self, 0, 0x8010E28C}},
     only({{phase, 3}, {table_status, 1}}),
     0},
    {"runs it", {{phase, 3}, {table_status, 1}}, {}, {{resident_80041098, self}}, only(), 0},
    {"and ends with it",
     {{phase, 3}, {progress_800BF9DB, 0x41}},
     {resident_80041098, sets({table_status, 255}, 0)},
     {resident_80041098, {resident_80042310, with({{progress_800BF873, 1}})}},
     only({{table_status, 255}, {progress_800BF873, 1}, {phase, 0}, {progress_800BF9DB, 0x5F}}),
     1},
    {"an unknown phase does nothing", {phase, 4}, {}, {}, only(), 0},
};

TEST(EventObject, RunsItsEventSequence) {
    // The sequence is called directly with only self, so the driver's case table and sub-objects
    // are not seeded here.
    for (const char* module : {"stage-q-01", "stage-q-04"}) play({module, event_sequence, {self}}, event_phases);
}

}  // namespace
}  // namespace test
