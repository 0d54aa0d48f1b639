/*
 * Checks the stage event object and the sequence it runs. The object's first call spawns list 0
 * and resets the palette rows; later calls run event_sequence, spawn the list in list_number if it
 * answers 1, and step the palette rows. The sequence has six steps that wait in turn on
 * event_phase and wait_flag, and it starts over after the last. The two share the object record:
 * the sequence writes list_number and the object hands it to spawn_list.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), mode_record = record(1);
constexpr Address stage_event_behaviour = 0x80113824, event_sequence = 0x80112D08, spawn_list = 0x80112E98,
                  step_palette_rows = 0x8011321C;
constexpr Address resident_8004D8D8 = 0x8004D8D8, resident_80026A68 = 0x80026A68, resident_8007ADD0 = 0x8007ADD0,
                  resident_800269BC = 0x800269BC, resident_800269EC = 0x800269EC, resident_800269FC = 0x800269FC,
                  resident_80026A1C = 0x80026A1C;
constexpr Place main_state = self.u8(4), list_number = self.u8(3), sequence_step = self.u8(5);
// event_phase is written from two sides. The sequence waits for 1 and 3 and writes 2 and 4 itself,
// so 1 and 3 have to come from elsewhere.
constexpr Place progress_800BF817 = mem.u8(0x800BF817), event_phase = mem.u8(0x800BF818),
                wait_flag = mem.u8(0x800BF80F), mode_record_ptr = mem.u32(0x1F800138),
                mode_level = mode_record.u16(0x4E);

TEST(StageEventObject, SetUpSpawnsList0) {
    // main_state must already be 1 when spawn_list is called, as with(...) checks. The palette
    // call comes last and passes 0, the reset.
    play({"stage-g-01 stage-g-08", stage_event_behaviour, {self}},
         {{"set up",
           {},
           {},
           {{spawn_list, self, 0, with({main_state, 1})}, {resident_8004D8D8, 5, 0}, {step_palette_rows, 0}},
           only({main_state, 1})}});
}

TEST(StageEventObject, LaterFrames) {
    // The palette rows are stepped whether or not a list is spawned, and the spawn comes between
    // the sequence and resident_80026A68.
    play({"stage-g-01", stage_event_behaviour, {self}, {{main_state, 1}, {list_number, 9}}},
         {
             {"no spawn asked",
              {},
              {},
              {{event_sequence, self}, {resident_80026A68, self}, {step_palette_rows, 1}},
              only()},
             {"the sequence asks for the list",
              {},
              {{event_sequence, 1}},
              {event_sequence, {spawn_list, self, 9}, resident_80026A68, {step_palette_rows, 1}},
              only()},
             {"released", {main_state, 3}, {}, {{resident_8007ADD0, self}}, only()},
             {"main state 2 does nothing", {main_state, 2}, {}, {}, only()},
             {"beyond", {main_state, 4}, {}, {}, only()},
             {"far beyond", {main_state, 255}, {}, {}, only()},
         });
}

// The stores of step 1 follow its call, so entering here must still write all three and answer 1,
// which is what asks for the list.
TEST(EventSequence, EntersAfterTheCallOfStep1) {
    // The host comes back after resident_800269EC with the object in s0 and the progress base in s1.
    play({"stage-g-08",
          0x80112DA0,
          {},
          {{s0, self}, {s1, 0x800BF808}, {mode_record_ptr, mode_record}, {sequence_step, 1}}},
         {{"phase 2 written", {}, {}, {}, only({{mode_level, 2}, {sequence_step, 2}, {event_phase, 2}}), 1}});
}

TEST(EventSequence, StepsByTheTable) {
    // Six words, one for each step. A seventh would be read at 0x801093D0 + 24 = 0x801093E8,
    // outside the table, so steps 6 and 200 must end without a jump.
    const Values table{{mem.u32(0x801093D0), {0x80112D4C, 0x80112D80, 0x80112DC8, 0x80112DEC, 0x80112E10, 0x80112E60}},
                       {mode_record_ptr, mode_record}};
    auto at = [&](int n, Values more) { return Values{table} + Values{{sequence_step, n}} + more; };
    // Step 0 sets list_number to progress_800BF817 plus 1, so 4 gives list 5 and 0 would give list
    // 1, not the set-up list 0. Step 1 alone answers 1; step 4 writes its phase in a similar way
    // but answers 0. Step 5 puts sequence_step back to 0 before its call, while step 2 has no such
    // check on the order. wait_flag holds a step back at 1 and at 2 alike.
    const Rows rows{
        {"event phase 1 starts it",
         at(0, {{event_phase, 1}, {progress_800BF817, 4}}),
         {},
         {{resident_800269BC, self, with({list_number, 5})}},
         only({{list_number, 5}, {sequence_step, 1}}),
         0},
        {"waiting for event phase 1", at(0, {}), {}, {}, only(), 0},
        {"step 1 writes phase 2 and asks for the list",
         at(1, {}),
         {},
         {{resident_800269EC, self}},
         only({{mode_level, 2}, {sequence_step, 2}, {event_phase, 2}}),
         1,
         {{mode_level, 2}, {sequence_step, 2}, {event_phase, 2}}},
        {"step 1 waits while the wait flag is set", at(1, {{wait_flag, 1}}), {}, {}, only(), 0},
        {"step 2", at(2, {}), {}, {{resident_800269FC, self}}, only({sequence_step, 3}), 0},
        {"step 2 waits while the wait flag is set", at(2, {{wait_flag, 1}}), {}, {}, only(), 0},
        {"step 3 at event phase 3",
         at(3, {{event_phase, 3}}),
         {},
         {{resident_800269BC, self}},
         only({sequence_step, 4}),
         0},
        {"step 3 waits for event phase 3", at(3, {{event_phase, 2}}), {}, {}, only(), 0},
        {"step 4 writes phase 4",
         at(4, {}),
         {},
         {{resident_80026A1C, self}, {resident_800269EC, self}},
         only({{mode_level, 4}, {event_phase, 4}, {sequence_step, 5}}),
         0,
         {{mode_level, 4}, {event_phase, 4}, {sequence_step, 5}}},
        {"step 4 waits while the wait flag is set", at(4, {{wait_flag, 1}}), {}, {}, only(), 0},
        {"step 5 starts the sequence again",
         at(5, {}),
         {},
         {{resident_800269FC, self, with({sequence_step, 0})}},
         only({sequence_step, 0}),
         0},
        {"step 5 waits while the wait flag is set", at(5, {{wait_flag, 2}}), {}, {}, only(), 0},
        {"past the table", at(6, {}), {}, {}, only(), 0},
        {"far past the table", at(200, {}), {}, {}, only(), 0},
        {.name = "a foreign word", .given = at(2, {{mem.u32(0x801093D8), 0x80100000}}), .exit = 0x80100000},
    };
    play({"stage-g-01 stage-g-08", event_sequence, {self}}, rows);
}

TEST(EventSequence, TheListIsSpawnedInTheFrameThatTheWaitFlagClears) {
    Machine machine("stage-g-01");
    // Answering event_sequence with runs lets its real code execute, so its result reaches the
    // object's behaviour and sequence_step can move.
    machine
        .given({{mem.u32(0x801093D0), {0x80112D4C, 0x80112D80, 0x80112DC8, 0x80112DEC, 0x80112E10, 0x80112E60}},
                {mode_record_ptr, mode_record},
                {main_state, 1},
                {sequence_step, 1},
                {list_number, 6},
                {wait_flag, 1}})
        .answer(event_sequence, runs);
    machine.call(stage_event_behaviour, self);
    EXPECT_EQ(machine.count(spawn_list), 0u);
    EXPECT_EQ(machine[sequence_step], 1);
    // Clearing the flag between the two calls is the one change, so the spawn and the move to step
    // 2 both come from it, within a single call of the behaviour.
    machine.set(wait_flag, 0);
    machine.call(stage_event_behaviour, self);
    EXPECT_EQ(machine.count(spawn_list), 1u);
    EXPECT_EQ(machine[sequence_step], 2);
    EXPECT_EQ(machine[mode_level], 2);
}

}  // namespace
}  // namespace test
