/*
 * Runs the routine at 0x8011A95C through the values of its state byte at +4: 0 sets the record up,
 * 1 runs one of four phase routines chosen by byte +5, 2 dispatches through a word table on that
 * same byte, and 3 ends the record. The phase routines are faked here, so a case checks which one
 * is reached, in what order the calls come and what the routine itself writes. The other tests of
 * this overlay start those phase routines directly.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), effect_record = record(1);
// `phase` is read in both state 1 and state 2 but picks from different sets: 2 means watch in the
// first and fly in the second. A change of main_state must therefore leave a phase that suits the
// new state.
constexpr Place main_state = self.u8(4), phase = self.u8(5), effect_countdown = self.u8(0x2B),
                post_step_flag = self.u8(1), contact_flags = self.u8(0x29), flag_byte_5F = self.u8(0x5F),
                listed_flag = self.s16(0x7C), step_event = self.s16(0x6A);
constexpr Place progress_800BF809 = mem.u8(0x800BF809), object_gate_byte = mem.u8(0x1F800137);
constexpr Address resident_800519E0 = 0x800519E0, resident_80077C40 = 0x80077C40, resident_8004766C = 0x8004766C,
                  resident_80048894 = 0x80048894, resident_8007778C = 0x8007778C, push_if_in_current_zone = 0x8012B118,
                  resident_8003116C = 0x8003116C, resident_80076D68 = 0x80076D68, resident_800518FC = 0x800518FC,
                  resident_8007A624 = 0x8007A624, resident_80080750 = 0x80080750;
constexpr Address idle = 0x8011ACC4, face_and_hop = 0x8011AE5C, watch = 0x8011B210, aimed_shots_phase = 0x8011B3E8,
                  launch_and_bounce = 0x8011C2E4, fly = 0x8011C790, hold = 0x8011CC1C;
// The first two calls of states 1 and 2, in this order. They are made even when the gate, the
// progress byte or the countdown keeps the phase from running.
const Calls per_step{{resident_8007778C, self}, {push_if_in_current_zone, self}};

// State 0 asks resident_800519E0 first. An answer of 1 leaves the record untouched, main_state
// included, so the next step asks again; 0 lets the set-up run through to main_state 1. The
// positions at +0x2E and +0x36 are copied to +0x62 and +0x64, where the home test in
// face_and_hop_test finds them.
TEST(MultiPhase, SetsUpAtHome) {
    const Values given{{mem.u32(0x800ECFBC), 0x80150000},
                       {mem.u32(0x800ECFC0), 0x80160000},
                       {mem.u16(0x1F8001A0), 0x321},
                       {self.s16(0x2E), 1200},
                       {self.s16(0x36), -300}};
    // Filling the record with 0xEE makes the fields that must become zero start out nonzero, so a
    // forgotten clear shows up. The explicit values follow the fill because it also covers
    // main_state, which must be 0 to reach the set-up, and the position.
    play({"stage-z-01", 0x8011A95C, {self}, given},
         {
             {"not yet", {}, {resident_800519E0, 1}, {{resident_800519E0, self, 8, 0x80150000, 0x8013B984}}, only()},
             {"set up",
              fill(self, 0xC0, 0xEE) + Values{{main_state, 0}, {self.s16(0x2E), 1200}, {self.s16(0x36), -300}},
              {resident_800519E0, 0},
              {{resident_800519E0, self, 8, 0x80150000, 0x8013B984},
               {resident_80077C40, self, 0x80141E14, 0},
               {resident_8004766C, self, 96},
               {resident_80048894, self}},
              only({{self.u32(0x3C), 0x80160000},
                    {self.u8(3), 0},
                    {self.u8(0), 1},
                    {self.s16(0x80), {96, 192, 96, 192}},
                    {main_state, 1},
                    {self.s16(0x70), 255},
                    {self.u16(0x54), 0},
                    {self.u16(0x58), 0},
                    {self.u8(0xBE), 0},
                    {effect_countdown, 0},
                    {contact_flags, 0},
                    {flag_byte_5F, 0},
                    {self.u8(0xBF), 0},
                    {self.s16(0x44), 0},
                    {self.u16(0x40), 1},
                    {self.s16(0x68), 0},
                    {self.s16(0x72), -1},
                    {self.u16(0x56), 0x321},
                    {self.s16(0x6C), 0x321},
                    {self.s16(0x62), 1200},
                    {self.s16(0x64), -300}})},
             {"past the states", {main_state, 4}, {}, {}, only()},
         });
}

// A running countdown takes the step before the progress byte matters: with the countdown at 9 and
// the progress byte set, the count still drops to 8 and the flags are cleared. With no countdown,
// a set progress byte or gate ends the step early and leaves the flags at 5 and 6.
TEST(MultiPhase, RunsItsPhases) {
    const Values running{{main_state, 1}, {contact_flags, 5}, {flag_byte_5F, 6}};
    // listed_flag takes the answer of push_if_in_current_zone, here 1, and step_event the answer
    // of resident_80076D68, here 7.
    const Values cleared{{contact_flags, 0}, {flag_byte_5F, 0}, {listed_flag, 1}, {step_event, 7}};
    // The effect belongs to the step on which the countdown goes from 10 to 9; going from 9 to 8
    // makes no such call. A nonzero answer from resident_8003116C is a record whose word at +0x10
    // gets self, while 0 must skip that store and still count down and clear the flags.
    play({"stage-z-01", 0x8011A95C, {self}, {}, {{push_if_in_current_zone, 1}, {resident_80076D68, 7}}},
         {
             {"idles", running, {}, per_step + Calls{{resident_80076D68, self}, {idle, self}}, only(cleared)},
             {"faces", running + Values{phase, 1}, {}, {etc, {face_and_hop, self}}, only(cleared)},
             {"watches", running + Values{phase, 2}, {}, {etc, {watch, self}}, only(cleared)},
             {"aimed shots", running + Values{phase, 3}, {}, {etc, {aimed_shots_phase, self}}, only(cleared)},
             {"no phase", running + Values{phase, 4}, {}, per_step + Calls{{resident_80076D68, self}}, only(cleared)},
             {"post-step flag set",
              running + Values{post_step_flag, 1},
              {},
              {etc, {idle, self}, {resident_800518FC, self}},
              only(cleared)},
             {"progress byte 0x800BF809 set",
              running + Values{progress_800BF809, 1},
              {},
              per_step,
              only({listed_flag, 1})},
             {"held by the gate", running + Values{object_gate_byte, 1}, {}, per_step, only({listed_flag, 1})},
             {"counting down",
              running + Values{{effect_countdown, 9}, {progress_800BF809, 1}},
              {},
              per_step,
              only({{effect_countdown, 8}, {contact_flags, 0}, {flag_byte_5F, 0}, {listed_flag, 1}})},
             {"the effect",
              running + Values{effect_countdown, 10},
              {resident_8003116C, effect_record},
              per_step + Calls{{resident_8003116C, 0x602, self + 0x2C, -50}},
              only({{effect_countdown, 9},
                    {effect_record.u32(0x10), self},
                    {contact_flags, 0},
                    {flag_byte_5F, 0},
                    {listed_flag, 1}})},
             {"no effect record",
              running + Values{effect_countdown, 10},
              {resident_8003116C, 0},
              {etc, resident_8003116C},
              only({{effect_countdown, 9}, {contact_flags, 0}, {flag_byte_5F, 0}, {listed_flag, 1}})},
         });
}

// State 2 zeroes the countdown along with the flags. Phase 3 asks resident_80080750: 1 moves to
// main_state 3 and leaves at once, with flags and countdown untouched, while 0 changes the phase
// to 2 and calls fly in the same step.
TEST(MultiPhase, RunsItsHandlersAndEnds) {
    // One code address per phase, 0 to 4. Phase 12 lies past the end and must be turned away
    // before the table is used; that step still clears the flags and makes the post-step call.
    Values table{mem.u32(0x801099D0), {0x8011ABDC, 0x8011AC18, 0x8011AC58, 0x8011AC30, 0x8011AC60}};
    const Values handled =
        table + Values{{main_state, 2}, {contact_flags, 5}, {flag_byte_5F, 6}, {effect_countdown, 4}};
    const Values cleared{{contact_flags, 0}, {flag_byte_5F, 0}, {effect_countdown, 0}, {listed_flag, 0}};
    // In state 3, bit 0x40 of byte +0x1B delays the end: 0x41 becomes 1 and resident_8007A624 is
    // not called on that step. The last case pins one load of that byte before the store, so the
    // test and the new value come from the same read.
    play({"stage-z-01", 0x8011A95C, {self}},
         {
             {"launched",
              handled,
              {},
              per_step + Calls{{resident_80076D68, self}, {launch_and_bounce, self}},
              only(cleared)},
             {"launched, progress_800BF809", handled + Values{progress_800BF809, 1}, {}, per_step, only(cleared)},
             {"held",
              handled + Values{phase, 1},
              {},
              per_step + Calls{{resident_80076D68, self}, {hold, self}},
              only(cleared)},
             {"flying", handled + Values{phase, 2}, {}, per_step + Calls{{fly, self}}, only(cleared)},
             {"ended by the test",
              handled + Values{phase, 3},
              {resident_80080750, 1},
              per_step + Calls{{resident_80080750, self, 0, 0}},
              only({main_state, 3})},
             {"not ended",
              handled + Values{phase, 3},
              {resident_80080750, 0},
              per_step + Calls{{resident_80080750, self, 0, 0}, {fly, self}},
              only(cleared + Values{phase, 2})},
             {"H5 only", handled + Values{phase, 4}, {}, per_step, only(cleared)},
             {"past the table",
              handled + Values{{phase, 12}, {post_step_flag, 1}},
              {},
              per_step + Calls{{resident_800518FC, self}},
              only(cleared)},
             {"ends", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"ends a step later", {{main_state, 3}, {self.u8(0x1B), 0x41}}, {}, {}, only({self.u8(0x1B), 1})},
             {.name = "reads its flags once",
              .given = {{main_state, 3}, {self.u8(0x1B), 0x41}},
              .accesses = {etc, load(main_state), load(self.u8(0x1B)), store(self.u8(0x1B), 1), etc}},
         });
}

}  // namespace
}  // namespace test
