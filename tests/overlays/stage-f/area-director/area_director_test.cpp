/*
 * Checks a director that picks its work by the state byte at +4, and the transition sequence that
 * it runs in state 1. The first frame places list 0 and moves to state 1; from then on the
 * sequence advances through the step byte at +5 and answers 1 when the list numbered in +3 is to
 * be placed. The two also meet in the phase byte 0x800BF818, where the sequence looks for values
 * such as 1 and writes back 2 and 4. The director's tests supply the sequence's answer themselves,
 * so each routine is checked apart from the other.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), mode = record(1);
constexpr Address direct_area = 0x80114294, transition_sequence = 0x80113720, spawn_list = 0x801138D0,
                  cycle_colour_rows = 0x80113C20, grey_out_colour_areas = 0x8012E2A0;
constexpr Address resident_8004D8D8 = 0x8004D8D8, resident_800752B4 = 0x800752B4, resident_80075D24 = 0x80075D24,
                  resident_80026A68 = 0x80026A68, resident_8007ADD0 = 0x8007ADD0, resident_800269BC = 0x800269BC,
                  resident_800269EC = 0x800269EC, resident_800269FC = 0x800269FC, resident_80026A1C = 0x80026A1C;
constexpr Place director_state = self.u8(4), spawn_list_index = self.u8(3), transition_step = self.u8(5),
                byte_07 = self.u8(7);
// The mode record is reached through the pointer at 0x1F800138, so a test that expects a change at
// its +0x4E has to store that pointer first.
constexpr Place progress_gate = mem.u8(0x800BF816), step_number = mem.u8(0x800BF817),
                sequence_phase = mem.u8(0x800BF818), busy_byte = mem.u8(0x800BF80F),
                progress_800BF850 = mem.u32(0x800BF850), mode_record_ptr = mem.u32(0x1F800138),
                mode_level_4E = mode.u16(0x4E);

TEST(AreaDirector, FirstFrame) {
    const Calls closing{{resident_800752B4, 2}, {resident_80075D24, 0x00011FFC}};
    // State 1 has to be stored before list 0 is placed, because spawn_list is expected to see it
    // already set.
    const Calls opening{{spawn_list, self, 0, with({director_state, 1})},
                        {cycle_colour_rows, 0},
                        grey_out_colour_areas,
                        {resident_8004D8D8, 22, 0}};
    // The second list needs both the gate byte and step number 12, and two of the rows hold just
    // one of them. List number 13 is in +3 before spawn_list is called with it. The transition is
    // left at step 3, beyond step 1, which is the one that asks for a spawn.
    play({"stage-f-01 stage-f-02", direct_area, {self}},
         {
             {"with byte 0x800BF816 clear", {}, {}, opening + closing, only({director_state, 1})},
             {"progress byte 0x800BF817 at 12 with byte 0x800BF816 set",
              {{progress_gate, 1}, {step_number, 12}},
              {},
              opening + Calls{{spawn_list, self, 13, with({spawn_list_index, 13})}} + closing,
              only({{director_state, 1}, {spawn_list_index, 13}, {transition_step, 3}, {byte_07, 2}})},
             {"another value of progress byte 0x800BF817",
              {{progress_gate, 1}, {step_number, 11}},
              {},
              opening + closing,
              only({director_state, 1})},
             {"progress byte 0x800BF817 at 12 with byte 0x800BF816 clear",
              {{step_number, 12}},
              {},
              opening + closing,
              only({director_state, 1})},
         });
}

TEST(AreaDirector, LaterFrames) {
    // The 9 in +3 shows where the list number comes from: spawn_list gets it only when the
    // sequence answers 1, and before the colour rows are cycled. State 3 makes one call and skips
    // the sequence; state 2 and states from 4 up do nothing.
    play({"stage-f-01", direct_area, {self}, {{director_state, 1}, {spawn_list_index, 9}}},
         {
             {"no spawn asked",
              {},
              {},
              {{transition_sequence, self}, {cycle_colour_rows, 1}, {resident_80026A68, self}},
              only()},
             {"the sequence asks for the list",
              {},
              {{transition_sequence, 1}},
              {transition_sequence, {spawn_list, self, 9}, {cycle_colour_rows, 1}, resident_80026A68},
              only()},
             {"handed to resident_8007ADD0", {director_state, 3}, {}, {{resident_8007ADD0, self}}, only()},
             {"idle", {director_state, 2}, {}, {}, only()},
             {"beyond", {director_state, 4}, {}, {}, only()},
             {"far beyond", {director_state, 255}, {}, {}, only()},
         });
}

TEST(TransitionSequence, StepsByTheTable) {
    // One code address for each of the steps 0 to 5. Step 6 is past the end and answers 0 with no
    // change.
    const Values table{{mem.u32(0x8010946C), {0x80113764, 0x80113798, 0x801137E0, 0x80113804, 0x80113828, 0x80113898}},
                       {mode_record_ptr, mode}};
    // Values added later replace earlier ones. The last row relies on this: it overwrites the word
    // for step 2, at 0x8010946C + 4 * 2 = 0x80109474, and expects control to leave through the new
    // address.
    auto at = [&](int n, Values more) { return Values{table} + Values{{transition_step, n}} + more; };
    // Step 0 stores the step number plus one in +3 as a byte, so 255 becomes 0, and does so before
    // its resident call. Step 4 chooses mode level 4, or 5 while the word at 0x800BF850 is
    // nonzero. Step 5 puts the step back to 0 before its call, which leaves the sequence ready to
    // wait for phase 1 again.
    play({"stage-f-01", transition_sequence, {self}},
         {
             {"phase 1 starts it",
              at(0, {{sequence_phase, 1}, {step_number, 255}}),
              {},
              {{resident_800269BC, self, with({spawn_list_index, 0})}},
              only({{spawn_list_index, 0}, {transition_step, 1}}),
              0},
             {"waiting for phase 1", at(0, {}), {}, {}, only(), 0},
             {"phase 2 and mode level 2, with the spawn asked",
              at(1, {}),
              {},
              {{resident_800269EC, self}},
              only({{mode_level_4E, 2}, {transition_step, 2}, {sequence_phase, 2}}),
              1},
             {"the busy byte set", at(1, {{busy_byte, 1}}), {}, {}, only(), 0},
             {"then", at(2, {}), {}, {{resident_800269FC, self}}, only({transition_step, 3}), 0},
             {"phase 3", at(3, {{sequence_phase, 3}}), {}, {{resident_800269BC, self}}, only({transition_step, 4}), 0},
             {"phase 4 and mode level 4",
              at(4, {}),
              {},
              {{resident_80026A1C, self}, {resident_800269EC, self}},
              only({{mode_level_4E, 4}, {sequence_phase, 4}, {transition_step, 5}}),
              0},
             {"mode level 5 while the word at 0x800BF850 is set",
              at(4, {{progress_800BF850, 0x100}}),
              {},
              {resident_80026A1C, resident_800269EC},
              only({{mode_level_4E, 5}, {sequence_phase, 4}, {transition_step, 5}}),
              0},
             {"and again",
              at(5, {}),
              {},
              {{resident_800269FC, self, with({transition_step, 0})}},
              only({transition_step, 0}),
              0},
             {"past the table", at(6, {}), {}, {}, only(), 0},
             {.name = "a foreign word", .given = at(2, {{mem.u32(0x80109474), 0x80100000}}), .exit = 0x80100000},
         });
}

}  // namespace
}  // namespace test
