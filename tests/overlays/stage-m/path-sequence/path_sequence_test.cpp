/*
 * Checks a scripted sequence that moves one record along a table of points and through seven
 * sub-states. State 0 hands the record to the set-up script, which spawns a helper record and
 * starts the path; state 1 first takes a path entry, if the path is still running, and then runs
 * the sub-state's own step. The sub-states follow the path, launch an arc, approach a target, wait
 * for the path's end, settle, and hand the record back. The set-up script and the sequence both
 * dispatch on the sub-state byte, each through its own table of addresses in memory.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), child = record(1), spawned = record(2);
constexpr Record main_actor{0x800E7E80};
constexpr Address run_path_sequence = 0x80110118, play_script = 0x8010F144, resident_8006CBD0 = 0x8006CBD0,
                  resident_800782B0 = 0x800782B0, resident_cos = 0x80083F50, resident_sin = 0x80083E80,
                  resident_8006CEC4 = 0x8006CEC4, resident_80041098 = 0x80041098, resident_8006E1E4 = 0x8006E1E4,
                  resident_80042310 = 0x80042310, resident_8007778C = 0x8007778C, resident_8004190C = 0x8004190C,
                  resident_800518FC = 0x800518FC, resident_object_change_state = 0x80054D14,
                  resident_actor_alloc = 0x80072DDC, resident_8004D604 = 0x8004D604, resident_8006E1C0 = 0x8006E1C0;
constexpr Place status_byte = self.u8(0), tail_flag = self.u8(1), state = self.u8(5), sub_state = self.u8(6),
                timer = self.u16(0x40), speed = self.s16(0x44), vertical_speed = self.s16(0x4A),
                heading = self.u16(0x56), path_index = self.s16(0x6A), byte_70 = self.s8(0x70),
                machine_child_ptr = mem.u32(0x1F800254), progress_800BFA1A = mem.u8(0x800BFA1A),
                ref_x = mem.s16(0x1F800160), ref_z = mem.s16(0x1F800164);
// A path entry is 12 bytes and its point 6 bytes, three halfwords, and one index serves both
// tables. The test offsets below are therefore 12 * i and 6 * i.
constexpr Address path_entry_table = 0x801182BC, path_point_table = 0x801197E0, sub_state_table = 0x801091B0;

// The dispatch reads its targets from memory, so a case that reaches it needs these seven words,
// for sub-states 0 to 6.
const Values sub_state_table_words{
    mem.u32(sub_state_table), {0x80110238, 0x80110284, 0x801102B8, 0x801103B0, 0x80110444, 0x80110478, 0x801104A4}};
// The position is three 32-bit fixed-point words from +0x2C, and these halfwords are their upper,
// whole parts. Writing them leaves the fractions below untouched.
Values integer_position(int x, int y, int z) { return {{self.u16(0x2E), x}, {self.u16(0x32), y}, {self.u16(0x36), z}}; }
// The saved copy holds whole units only, packed in six bytes right before the path index at +0x6A.
Values saved(int x, int y, int z) { return {self.u16(0x64), {x, y, z}}; }
const Calls tail_calls{{resident_8007778C, self}, {resident_8004190C, self}, {resident_800518FC, self}};
// An index of -1 means that the path has ended, so these values exercise a sub-state without a
// path step in front of it.
const Values path_state =
    sub_state_table_words + Values{{state, 1}, {path_index, -1}, {machine_child_ptr, child}, {ref_x, 7}, {ref_z, -7}};

TEST(PathSequence, TheStateChoosesSetUpPathOrNothing) {
    // Sub-state 7 lies one past the table. With the path ended too, what remains of a run in state
    // 1 is the three closing calls.
    play({"stage-m-01", run_path_sequence, {self}, sub_state_table_words},
         {
             {"the set-up, without the tail calls", {state, 0}, {}, {{play_script, self}}, only()},
             {"nothing in any other state", {state, 2}, {}, {}, only()},
             {"a sub-state beyond the table only makes the tail calls",
              path_state + Values{sub_state, 7},
              {},
              tail_calls,
              only()},
         });
}

TEST(PathSequence, ThePathTakesAnEntryAFrameUntilItsEnd) {
    // Sub-state 7 has no step of its own, so what changes here comes from the path step alone. The
    // next entry's first halfword decides whether the path goes on: after entry 3 it reads 1 from
    // entry 4 and the index becomes 4, and after entry 4 it reads 0 from entry 5 and the index
    // becomes -1.
    const Values path = path_state
                        + Values{{sub_state, 7},
                                 {mem.u16(path_point_table + 6 * 3), {40, 50, 60}},
                                 {mem.s16(path_entry_table + 12 * 4), 1},
                                 {mem.s16(path_entry_table + 12 * 5), 0}};
    play({"stage-m-01", run_path_sequence, {self}, path},
         {
             {"entry 3",
              {path_index, 3},
              {},
              Calls{{resident_8006CBD0, 0x800E8008, path_entry_table + 36}} + tail_calls,
              only(integer_position(40, 50, 60) + Values{path_index, 4})},
             {"the entry before the end ends the path",
              {path_index, 4},
              {},
              Calls{{resident_8006CBD0, 0x800E8008, path_entry_table + 48}} + tail_calls,
              {path_index, -1}},
             {"an ended path takes none", {}, {}, tail_calls, only()},
             // Read for the test and the call, and once more after it.
             {.name = "the index is read twice",
              .given = {path_index, 3},
              .accesses = {load(state), load(path_index), resident_8006CBD0, load(path_index),
                           load(mem.u16(path_point_table + 18)), etc}},
         });
}

TEST(PathSequence, TheFollowCopiesThePositionToTheChildUntilEntry360) {
    const Values follow = path_state + Values{{sub_state, 0}, {self.s32(0x2C), {0x10008000, -0x20000, 0x30001}}};
    const Values copied{child.s32(0x2C), {0x10008000, -0x20000, 0x30001}};
    // Entry 360 holds the same integer position, and entry 361 goes on.
    const Values at_360{{path_index, 360},
                        {mem.u16(path_point_table + 6 * 360), {0x1000, 0xFFFE, 3}},
                        {mem.s16(path_entry_table + 12 * 361), 1}};
    // This sub-state makes none of the three closing calls. The index is tested after the path
    // step has run, so the record moves on to sub-state 1 in the same run that takes entry 360,
    // with the index already at 361. A null child pointer skips the copy and the child's state
    // byte, but not the change of sub-state.
    play({"stage-m-01", run_path_sequence, {self}, follow},
         {
             {"before 360", {path_index, -1}, {}, {}, only(copied + Values{tail_flag, 2})},
             {"at 360",
              at_360,
              {},
              {resident_8006CBD0},
              {copied + Values{{tail_flag, 2}, {sub_state, 1}, {child.u8(4), 2}}}},
             {"without a child nothing is written through it",
              at_360 + Values{machine_child_ptr, 0},
              {},
              {resident_8006CBD0},
              only({{tail_flag, 2}, {sub_state, 1}, {path_index, 361}})},
         });
}

TEST(PathSequence, TheLaunchRunsTheFirstArcFrameAtOnce) {
    // Heading 0x400 with cosine 2048 and sine -1024 at speed 0x3000: x grows by 24 units and z by 12.
    const Values launch = path_state + integer_position(100, 200, 300) + Values{sub_state, 1};
    // Speeds count 256 to a unit. The horizontal speed is 0x3000 / 256 = 48, and a cosine of 2048
    // out of 4096 halves it to 24 for x. For z the sine is subtracted, so -1024 gives +12. The
    // vertical speed of -0x4000 is -64 units, taking y from 200 to 136. The position uses the
    // speeds as launched; the changes of 512 and -128 come after it. The answered angle of 0x10400
    // is cut to 0x400 before the cosine and sine calls.
    play({"stage-m-01",
          run_path_sequence,
          {self},
          launch,
          {{resident_800782B0, 0x10400}, {resident_cos, 2048}, {resident_sin, -1024}}},
         {{"launch",
           {},
           {},
           Calls{{resident_800782B0, self + 0x2C, 7, -7}, {resident_cos, 0x400}, {resident_sin, 0x400}} + tail_calls,
           only({{vertical_speed, -0x4000 + 512},
                 {speed, 0x3000 - 128},
                 {sub_state, 2},
                 {heading, 0x400},
                 {self.s32(0x2C), {124 << 16, 136 << 16, 312 << 16}},
                 saved(124, 136, 312)})}});
}

TEST(PathSequence, TheArcEndsWhenItsVerticalSpeedTurnsPositive) {
    Machine machine("stage-m-01");
    machine.given(path_state + integer_position(100, 200, 300) + Values{sub_state, 1})
        .ignore(
            {resident_800782B0, resident_cos, resident_sin, resident_8007778C, resident_8004190C, resident_800518FC});
    int runs = 0;
    // The launch counts as the first arc frame. After 32 frames the vertical speed is -0x4000 + 32
    // * 512 = 0, which does not yet end the arc; the 33rd makes it 512. The limit of 100 keeps the
    // test from hanging if the sub-state is not reached.
    while (machine[sub_state] != 3 && runs < 100) {
        machine.call(run_path_sequence, self);
        ++runs;
    }
    EXPECT_EQ(runs, 33);
    EXPECT_EQ(machine[speed], 0x3000 - 33 * 128);
    EXPECT_EQ(machine[vertical_speed], -0x4000 + 33 * 512);
    // The clamp: a subtraction that goes below 0 leaves 0.
    play({"stage-m-01",
          run_path_sequence,
          {self},
          path_state + Values{{sub_state, 2}, {speed, 100}, {vertical_speed, -0x4000}},
          {},
          {resident_800782B0, resident_cos, resident_sin}},
         {{"clamped", {}, {}, tail_calls, {{speed, 0}, {sub_state, 2}}}});
}

TEST(PathSequence, TheApproachEndsOnANonzeroAnswerOfResident8006CEC4) {
    // The 99s stand where the saved position must come back: the step restores the saved copy
    // before it makes the approach call, whatever the answer will be.
    const Values approach = path_state + saved(10, 20, 30) + integer_position(99, 99, 99) + Values{sub_state, 3};
    // The target's coordinates are fixed-point words, and the test pins down their upper halves
    // while accepting whatever lies in the lower ones.
    const Calls approach_calls{
        {resident_8006CEC4, self + 0x2C, halves({any, 11390, any, -8449, any, 8209}), 224, with({a3, 30})},
        {resident_800782B0, self + 0x2C, 7, -7}};
    play({"stage-m-01", run_path_sequence, {self}, approach, {{resident_800782B0, 0x123}}},
         {
             {"an answer of 0",
              {},
              {resident_8006CEC4, 0},
              approach_calls + tail_calls,
              only(integer_position(10, 20, 30) + Values{heading, 0x123})},
             {"a nonzero answer",
              {},
              {resident_8006CEC4, 1},
              approach_calls + tail_calls,
              {{sub_state, 4}, {heading, 0x123}}},
         });
}

TEST(PathSequence, ItWaitsForThePathEndThenSettlesOnByte70) {
    // The path step still writes the position from its point here, but the saved position is what
    // remains, so the restore has to come after that step. Without it the record would jump along
    // the path while it waits.
    play({"stage-m-01", run_path_sequence, {self}, path_state + saved(10, 20, 30) + Values{sub_state, 4}},
         {
             {"the path goes on",
              {{path_index, 5}, {mem.s16(path_entry_table + 12 * 6), 1}},
              {},
              Calls{resident_8006CBD0} + tail_calls,
              only(integer_position(10, 20, 30) + Values{path_index, 6})},
             {"the path has ended",
              {},
              {},
              tail_calls,
              only(integer_position(10, 20, 30) + Values{{byte_70, 2}, {sub_state, 5}})},
         });
    // The byte at +0x70 is read signed, so -1 moves on just as 0 does. The resident call is made
    // in each of the three cases, including the one that leaves this sub-state.
    play({"stage-m-01", run_path_sequence, {self}, path_state + Values{sub_state, 5}},
         {
             {"+0x70 above 0",
              {byte_70, 1},
              {},
              Calls{{resident_80041098, self, with({a1, child})}} + tail_calls,
              only()},
             {"+0x70 at 0", {byte_70, 0}, {}, Calls{{resident_80041098, self}} + tail_calls, only({sub_state, 6})},
             {"or below", {byte_70, -1}, {}, Calls{resident_80041098} + tail_calls, only({sub_state, 6})},
         });
}

TEST(PathSequence, TheHandBackReturnsTheRecordToTheDriver) {
    // The hand-back sets bit 1 of the progress byte and keeps the others: 0x81 becomes 0x83. The
    // position is replaced by fixed coordinates, and the three closing calls still follow in this
    // run.
    play({"stage-m-01",
          run_path_sequence,
          {self},
          path_state + Values{{sub_state, 6}, {self.u16(0x58), 9}, {progress_800BFA1A, 0x81}}},
         {{"handed back",
           {},
           {},
           Calls{resident_8006E1E4, resident_80042310} + tail_calls,
           only(integer_position(2496, -1400, 3821)
                + Values{{status_byte, 1},
                         {self.u32(0x1C), 0x8010FC1C},
                         {state, 1},
                         {sub_state, 0},
                         {self.u16(0x58), 0},
                         {progress_800BFA1A, 0x83}})}});
}

TEST(PathSequence, TheSetUpSpawnsARecordAndStartsThePath) {
    // The set-up script has nine steps, 0 to 8, and counts them in the same sub-state byte as the
    // sequence. That is why its last step puts the byte back to 0 when it sets state 1; a leftover
    // 8 would lie outside the sequence's table.
    const Values table{
        mem.u32(0x80109138),
        {0x8010F18C, 0x8010F1E8, 0x8010F23C, 0x8010F270, 0x8010F2A8, 0x8010F2E8, 0x8010F31C, 0x8010F360, 0x8010F3A4}};
    // A failed allocation does not stop the script: the link at +0x14 becomes 0 and a later step
    // checks it before writing through it. The area byte of 12 selects the word at +8 of its
    // table. The last step takes path entry 0 itself and leaves the index at 1, so the sequence
    // begins with entry 1. It waits without a call or a store while the main actor's byte at
    // +0x1EC is 7.
    play({"stage-m-01", play_script, {self}, table},
         {
             {"the spawned record",
              {sub_state, 0},
              {resident_actor_alloc, spawned},
              {{resident_object_change_state, main_actor, 115, 0}, {resident_actor_alloc, 0, 1, 3, 33}},
              only({{main_actor.u8(5), 34},
                    {main_actor.u8(6), 2},
                    {spawned.u32(0x1C), 0x8010C778},
                    {self.u32(0x14), spawned},
                    {sub_state, 1}})},
             {"resident_actor_alloc returns 0",
              {sub_state, 0},
              {resident_actor_alloc, 0},
              {resident_object_change_state, resident_actor_alloc},
              {{self.u32(0x14), 0}, {sub_state, 1}}},
             {"the area's word",
              {{sub_state, 1}, {mem.u8(0x800BF870), 12}, {mem.u32(0x8011A544 + 8), 0x4711}},
              {},
              {{resident_8004D604, 0x4711, 1}},
              {sub_state, 2}},
             {"no spawned record: nothing is written through it",
              {{sub_state, 3}, {mem.u8(0x800BF80E), 1}},
              {},
              {},
              only({{sub_state, 4}, {timer, 10}})},
             {"the path's first entry",
              {{sub_state, 8}, {state, 0}, {mem.u16(path_point_table), {5, 6, 7}}},
              {},
              {{resident_8006CBD0, 0x800E8008, path_entry_table}, {resident_8006E1C0, 7}},
              only(integer_position(5, 6, 7) + Values{{state, 1}, {sub_state, 0}, {path_index, 1}})},
             {"while main_actor +0x1EC is 7", {{sub_state, 8}, {mem.u8(0x800E806C), 7}}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
