/*
 * Checks a stage L routine that steps one record through six phases, and the floor check it uses.
 * Phase 0 prepares, phase 1 waits for a follow mode, and phase 2 follows, pauses into phase 3 or
 * starts the path in phase 4. Phase 3 returns to phase 1 when its timer ends, and phase 4 leads
 * through phase 5 back to phase 1. The phases share one timer at +0x68 and the follow point in low
 * memory, while the sequence word decides when the path starts and when it may end.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), boundary = record(1), start = record(2), main_actor{0x800E7E80};
constexpr Address run_follow_point_sequence = 0x8010B78C, check_follow_floor = 0x8010BCC8,
                  move_follow_point = 0x8010B568, resident_8006E3F4 = 0x8006E3F4, resident_8006E3B0 = 0x8006E3B0,
                  resident_8006CEC4 = 0x8006CEC4, resident_object_change_state = 0x80054D14,
                  resident_80053D90 = 0x80053D90, resident_80054198 = 0x80054198, resident_8006EA00 = 0x8006EA00;
// The timer is unsigned, so counting down from 0 gives 0xFFFF. Phases 3 and 5 do exactly that,
// while phase 4 leaves a timer of 0 alone.
constexpr Place phase = self.u8(3), heading = self.u16(0x56), byte_64 = self.u8(0x64), byte_66 = self.u8(0x66),
                timer_68 = self.u16(0x68);
// The sequence word is both input and output: 1 starts the path from phase 2, 2 lets phase 4
// finish, and phase 5 writes 0x80 at its end.
constexpr Place sequence_word = mem.u32(0x800BF850), progress_800BF821 = mem.u8(0x800BF821),
                progress_800BF809 = mem.u8(0x800BF809), progress_800BF841 = mem.u8(0x800BF841),
                progress_800BFA5B = mem.u8(0x800BFA5B), area_number = mem.u8(0x800BF870),
                pad_buttons = mem.u16(0x800E7E68), follow_mode_byte = mem.u8(0x1F800246),
                negated_follow_distance = mem.s16(0x1F8000EE), object_gate_byte = mem.u8(0x1F800137),
                boundary_record_ptr = mem.u32(0x1F800260), follow_point_x = mem.s16(0x1F8000D2);
constexpr Place byte_2A = main_actor.u8(0x2A);

// One word for each of phases 0 to 5. A larger phase must return before the table is read, which
// the rows for 6 and 255 check.
const Values phase_table{mem.u32(0x80108FF8), {0x8010B7D4, 0x8010B7FC, 0x8010B86C, 0x8010BAB4, 0x8010BB60, 0x8010BC08}};
/// The floor check applies and moves the follow point.
const Values floor_low{{sequence_word, 0x80}, {byte_2A, 6}, {follow_point_x, 12000}};
// The check raises x from 12000 to 12600 and sets +0x66; a row that expects these values thereby
// shows that its phase ran the check.
const Values floor_held{{follow_point_x, 12600}, {byte_66, 1}};
const Values boundary_point{{boundary_record_ptr, boundary}, {boundary.s16(0x2C), {700, 800, 900}}};
// The target is the boundary record's position with 500 taken from y: 800 - 500 = 300, while x and
// z are copied as they are.
const Values target_from_boundary{{self.s16(0x3A), 700}, {self.s16(0x3E), 300}, {self.s16(0x42), 900}};
// The follow point's integer halves lie four bytes apart, at 0x1F8000D2, 0x1F8000D6 and
// 0x1F8000DA. Phase 4 passes this point to resident_8006CEC4 as a goal, whereas phase 5 writes it
// straight into the follow point.
const Values path_held{{follow_point_x, 15851}, {mem.s16(0x1F8000D6), -4314}, {mem.s16(0x1F8000DA), 11158}};

TEST(FollowPointSequence, PreparesThenWaitsForAFollowMode) {
    // A row that gives no phase runs phase 0. In phase 1 a nonzero mode moves the record to phase
    // 2 and sets bit 0x80 of +0x64 before move_follow_point is called. Where the floor check
    // applies, its result is in place by the time resident_8006E3F4 runs. The jump goes through
    // the table in memory, so replacing the word at +8 changes where phase 2 leaves to.
    play({"stage-l", run_follow_point_sequence, {self}, phase_table},
         {
             {"phase 6 only returns", {phase, 6}, {}, {}, only()},
             {"phase 255 only returns", {phase, 255}, {}, {}, only()},
             {.name = "a table word outside the phases leaves to it",
              .given = {{phase, 2}, {mem.u32(0x80108FF8 + 8), 0x80001234}},
              .calls = {},
              .holds = only(),
              .exit = 0x80001234},
             {"phase 0 prepares the record",
              {heading, 0x1234},
              {},
              {},
              only({{progress_800BF821, 2}, {heading, 0}, {negated_follow_distance, -2250}, {phase, 1}})},
             {"phase 1 without a mode: the floor check alone", {{phase, 1}, floor_low}, {}, {}, only({floor_held})},
             {"phase 1 with a mode: marks, follows, calls resident_8006E3F4",
              {{phase, 1}, {follow_mode_byte, 2}},
              {},
              {{move_follow_point, self, main_actor, 0, with({{phase, 2}, {byte_64, 0x80}})},
               {resident_8006E3F4, self, self + 0x38}},
              only({{phase, 2}, {byte_64, 0x80}})},
             {"phase 1 with a mode and the floor check",
              {{phase, 1}, {follow_mode_byte, 1}, floor_low},
              {},
              {move_follow_point, {resident_8006E3F4, self, self + 0x38, with(floor_held)}},
              {floor_held}},
         });
}

TEST(FollowPointSequence, PhaseTwoFollowsPausesOrStarts) {
    // Area 3 selects the pointer at 0x800A54A8 + 3 * 4, which leads to the start record. No follow
    // mode is given, yet the path starts instead of pausing, so a sequence word of 1 takes
    // precedence over mode 0.
    const Values starting{{phase, 2},
                          {sequence_word, 1},
                          {area_number, 3},
                          {mem.u32(0x800A54A8 + 12), start},
                          {start.s16(0x10), {-100, 200, 300}},
                          {start.u8(0x16), 0x85},
                          boundary_point};
    // The start halves become 16.16 words, so 300 is stored as 300 << 16. Byte +0x16 is 0x85 but
    // +0x2A becomes 5, which shows that its top bit is left out. These values must be in place
    // before the state change is called.
    const Values main_actor_placed{{main_actor.s32(0x2C), -100 * 65536},
                                   {main_actor.s32(0x34), 300 << 16},
                                   {main_actor.u8(4), {4, 33, 0, 0}},
                                   {byte_2A, 5}};
    // Checked at the call of resident_80053D90, the one after the state change; +0x145 starts at 7
    // in the first start row, so its clear can be seen.
    const Values main_actor_turned{{main_actor.u16(0x56), 2048}, {main_actor.u8(0x145), 0}};
    // The start sets the follow point to fixed coordinates and the timer to 15, and enters phase 4
    // in the same run.
    const Values started{
        {phase, 4},           {follow_point_x, 12095}, {mem.s16(0x1F8000D6), -3668}, {mem.s16(0x1F8000DA), 9674},
        target_from_boundary, {timer_68, 15},          {progress_800BF821, 2},       {negated_follow_distance, -2250}};
    // A pause clears just bit 0x80 of +0x64, so 0xFF becomes 0x7F, and it has done so and entered
    // phase 3 before resident_8006EA00 runs. Its timer starts at 12. In the start rows y is 200 <<
    // 16, or 270 << 16 when +0x17E is negative.
    play({"stage-l", run_follow_point_sequence, {self}, phase_table},
         {
             {"mode 1 follows",
              {{phase, 2}, {follow_mode_byte, 1}},
              {},
              {{move_follow_point, self, main_actor, 0}, {resident_8006E3F4, self, self + 0x38}},
              only()},
             {"mode 2 only calls resident_8006E3F4",
              {{phase, 2}, {follow_mode_byte, 2}, floor_low},
              {},
              {{resident_8006E3F4, self, self + 0x38}},
              only(floor_held)},
             {"mode 0 pauses",
              {{phase, 2}, {byte_64, 0xFF}, {heading, 9}},
              {},
              {{resident_8006EA00, with({{phase, 3}, {byte_64, 0x7F}})}},
              only({{phase, 3},
                    {byte_64, 0x7F},
                    {heading, 0},
                    {negated_follow_distance, -2250},
                    {progress_800BF821, 2},
                    {timer_68, 12}})},
             {"the start places the main actor",
              starting + Values{{main_actor.s16(0x17E), 0}, {main_actor.u8(0x145), 7}},
              {},
              {{resident_object_change_state, main_actor, 2, 0, with(main_actor_placed)},
               {resident_80053D90, main_actor, with(main_actor_turned)},
               {resident_80054198, main_actor}},
              only(started + main_actor_placed + main_actor_turned + Values{{main_actor.s32(0x30), 200 << 16}})},
             {"a negative +0x17E raises the half of y by 70",
              starting + Values{{main_actor.s16(0x17E), -1}},
              {},
              {resident_object_change_state, resident_80053D90, resident_80054198},
              {{main_actor.s32(0x30), (200 + 70) << 16}}},
             {"the start path clears both progress bytes",
              starting + Values{{progress_800BF841, 1}, {progress_800BF809, 1}},
              {},
              {resident_object_change_state, resident_80053D90, resident_80054198},
              {{progress_800BF841, 0}, {progress_800BF809, 0}}},
         });
}

TEST(FollowPointSequence, PauseAndPathRunOnTheirTimers) {
    // Phases 3 and 5 count down first and then test for 0, so a timer of 1 ends the phase and a
    // timer of 0 wraps and stays in it. Phase 4 needs both a timer at 0 and sequence word 2; the
    // pad button supplies that word itself, but only while 0x800BFA5B is set. Phase 5 sets that
    // byte when it ends, so the button can work on a later pass. Phase 5 also writes the follow
    // point and the target before its call.
    play({"stage-l", run_follow_point_sequence, {self}, phase_table + boundary_point},
         {
             {"the pause counts down",
              {{phase, 3}, {timer_68, 5}, floor_low},
              {},
              {},
              only({{timer_68, 4}, floor_held})},
             {"the pause ends",
              {{phase, 3}, {timer_68, 1}, {progress_800BF841, 1}, {progress_800BF809, 1}},
              {},
              {},
              only({{timer_68, 0}, {phase, 1}, {progress_800BF841, 0}, {progress_800BF809, 0}})},
             {"a pause of 0 wraps", {{phase, 3}, {timer_68, 0}}, {}, {}, only({timer_68, 0xFFFF})},
             {"the path waits out its timer",
              {{phase, 4}, {timer_68, 3}, {sequence_word, 2}},
              {},
              {{resident_8006E3B0, self, self + 0x38},
               {resident_8006CEC4, 0x1F8000D0, halves({any, 15851, any, -4314, any, 11158}), 240}},
              only({timer_68, 2})},
             {"then moves on with sequence word 2",
              {{phase, 4}, {sequence_word, 2}},
              {},
              {resident_8006E3B0, resident_8006CEC4},
              only({{timer_68, 12}, {phase, 5}})},
             {"or on pad button 0x4000 while 0x800BFA5B is set",
              {{phase, 4}, {progress_800BFA5B, 1}, {pad_buttons, 0x4000}},
              {},
              {resident_8006E3B0, resident_8006CEC4},
              only({{sequence_word, 2}, {timer_68, 12}, {phase, 5}})},
             {"the button does nothing while 0x800BFA5B is 0",
              {{phase, 4}, {pad_buttons, 0x4000}},
              {},
              {resident_8006E3B0, resident_8006CEC4},
              only()},
             {"phase 5 holds the follow point at (15851, -4314, 11158)",
              {{phase, 5}, {timer_68, 3}},
              {},
              {{resident_8006E3B0, self, self + 0x38, with(path_held + target_from_boundary)}},
              only(path_held + target_from_boundary + Values{{timer_68, 2}})},
             {"and at the timer's end goes back to phase 1 with sequence word 0x80",
              {{phase, 5}, {timer_68, 1}, {byte_64, 0xFF}, {object_gate_byte, 1}, {sequence_word, 2}},
              {},
              {resident_8006E3B0},
              {{progress_800BFA5B, 1},
               {sequence_word, 0x80},
               {object_gate_byte, 0},
               {phase, 1},
               {byte_64, 0x7F},
               {timer_68, 0}}},
             {"a phase 5 timer of 0 wraps",
              {{phase, 5}, {timer_68, 0}},
              {},
              {resident_8006E3B0},
              {{timer_68, 0xFFFF}, {phase, 5}}},
         });
}

TEST(FollowPointSequence, FloorCheck) {
    // The base row meets every condition and each later row changes one value. The mark at +0x2A
    // blocks the check at both 7 and 18 but not at 6 or 19. The x comparison is signed: -5 is
    // raised to 12600, though as an unsigned half it would read 65531 and be left alone. At 12600
    // itself nothing is stored, so +0x66 stays clear too.
    play({"stage-l", check_follow_floor, {self}, floor_low},
         {
             {"holds the point and marks", {}, {}, {}, only(floor_held)},
             {"+0x2A of 19 too", {byte_2A, 19}, {}, {}, only(floor_held)},
             {"a negative x too", {follow_point_x, -5}, {}, {}, only(floor_held)},
             {"not with +0x2A of 7", {byte_2A, 7}, {}, {}, only()},
             {"nor with +0x2A of 18", {byte_2A, 18}, {}, {}, only()},
             {"nor at 12600", {follow_point_x, 12600}, {}, {}, only()},
             {"nor with sequence word 1", {sequence_word, 1}, {}, {}, only()},
             {"nor with sequence word 2", {sequence_word, 2}, {}, {}, only()},
         });
}

TEST(FollowPointSequence, SecondaryEntriesFindTheFrameOpen) {
    // The two start addresses are the table's words for phases 0 and 1. Entering there skips the
    // start of the routine, so s0 and s1 must already hold the record and the main actor.
    play({"stage-l", run_follow_point_sequence, {self}, phase_table + Values{{s0, self}, {s1, main_actor}}},
         {
             {.name = "at phase 0",
              .holds = only({{progress_800BF821, 2}, {negated_follow_distance, -2250}, {phase, 1}}),
              .start = 0x8010B7D4},
             {.name = "at phase 1",
              .given = {follow_mode_byte, 1},
              .calls = {move_follow_point, resident_8006E3F4},
              .start = 0x8010B7FC},
         });
}

}  // namespace
}  // namespace test
