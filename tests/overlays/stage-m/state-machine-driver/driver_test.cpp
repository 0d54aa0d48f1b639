/*
 * Drives the machine actor's per-frame routine and checks its dispatch on the mode byte: 0 sets
 * the record up in two steps, 1 runs a frame, and 2 and 3 make a single call each. A running frame
 * marks the tail as wanted, refreshes the extents, and then either counts down a hold or goes
 * through a jump table to the current state. It finishes with two shared calls unless the state
 * has withdrawn the mark. States 0 and 4 have tests of their own because the driver does their
 * work itself, while the others are reached by a call.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), child = record(1), machine_child = record(2);
constexpr Record main_actor{0x800E7E80};
constexpr Address state_machine_driver = 0x8010FC1C, resident_800519E0 = 0x800519E0,
                  resident_actor_alloc_alt = 0x8007A980, resident_object_set_state_table = 0x80040CDC,
                  resident_80041718 = 0x80041718, resident_80041768 = 0x80041768, resident_800782B0 = 0x800782B0,
                  resident_angle_approach = 0x800776F8, resident_rand = 0x8009A450, resident_8004190C = 0x8004190C,
                  resident_80077E7C = 0x80077E7C, resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624,
                  choose_state = 0x8010CA34, proximity_test = 0x8010C948, spawn_rolling_object = 0x801175B8,
                  reaction_dispatch = 0x8010E22C;
// The state byte serves two modes: in mode 0 it counts set-up steps, in mode 1 it indexes the jump
// table. The progress byte at 0x800BF80D is read signed, so a stored 0xFF is -1.
constexpr Place status_byte = self.u8(0), tail_flag = self.u8(1), mode = self.u8(4), state = self.u8(5),
                sub_state = self.u8(6), work_byte = self.u8(7), hold_counter = self.u8(0x2B), timer = self.u16(0x40),
                heading = self.u16(0x56), action_kind = self.s16(0x64), hold_flag_byte = mem.u8(0x800BF809),
                progress_800BF80D = mem.s8(0x800BF80D), progress_800BFA1A = mem.u8(0x800BFA1A),
                state_jump_table = mem.u32(0x80109190);
constexpr Place ref_x = mem.s16(0x1F800160), ref_z = mem.s16(0x1F800164);

// Four consecutive halfwords, 0x80 to 0x86. Set-up writes them once and each running frame writes
// them again, even while the record is held.
const Values extents{self.s16(0x80), {90, 180, 170, 270}};
const Calls tail{{resident_80077E7C, self}, {resident_800518FC, self}};
// These three bytes are cleared at the end of a running frame even when the tail's two calls are
// skipped.
const Values tail_cleared{{self.u8(0x5F), 0}, {self.u8(0x5E), 0}, {self.u8(0x29), 0}};

TEST(MachineActorDriver, SetUpWaitsForResident800519E0ThenHandsTheRecordToThePathSequenceOrGoesOn) {
    // The 0xEE fill lets a stored zero be told from an untouched byte. Bytes 0x0D of the record
    // and 0x28 of the child start with a bit already set, to show that set-up adds a bit and keeps
    // the rest: 0x40 becomes 0x41 and 1 becomes 0x81.
    const Values set_up{fill(self, 0x100, 0xEE),
                        {mode, 0},
                        {state, 0},
                        {mem.u32(0x800ECFA0), 0x80140000},
                        {mem.u32(0x800ECFA4), 0x80150000},
                        {mem.u16(0x801197E0), {0x1234, 0xFF00, 0x8001}},
                        {self.u8(0x0D), 0x40},
                        {child.u8(0x28), 1}};
    // Written on both paths once resident_800519E0 has answered zero. The word for 0x3C comes from
    // 0x800ECFA4, the one after the word passed to resident_800519E0. The heading at 0x56 is
    // zeroed here with its two neighbours and gets its real value in set-up step 1.
    const Values common{extents,
                        {self.u8(0x1B), 0},
                        {self.s16(0x54), {0, 0, 0}},
                        {self.u8(0x47), 0},
                        {timer, 0},
                        {self.u8(0x29), 0},
                        {self.u8(0x5E), 0},
                        {tail_flag, 0},
                        {self.u8(0x18), {128, 128, 128}},
                        {self.u8(0x0D), 0x41},
                        {self.u32(0x3C), 0x80150000},
                        {mem.u32(0x1F80024C), self}};
    // Expected only when the allocator returns a record. The child keeps a pointer back to its
    // parent at 0x10.
    const Values child_set_up{{child.u32(0x1C), 0x8010EF30},
                              {child.u8(0x0B), 32},
                              {child.u32(0x10), self},
                              {child.u32(0x18), 0x8002AB5C},
                              {child.u8(0x28), 0x81}};
    // Applies when bit 0x02 of the progress byte at 0x800BFA1A is clear. Three consecutive
    // halfwords from 0x801197E0 go to the position fields at 0x2E, 0x32 and 0x36, which lie four
    // bytes apart. The state stays 0 instead of moving on to step 1.
    const Values handed{{status_byte, 8},
                        {self.u8(0xBE), 0},
                        {self.u8(0x7B), 0},
                        {self.u32(0x1C), 0x80110118},
                        {state, 0},
                        {self.u16(0x2E), 0x1234},
                        {self.u16(0x32), 0xFF00},
                        {self.u16(0x36), 0x8001},
                        {mem.u32(0x1F800254), machine_child}};
    // The progress values 0xFD and 0xFF differ in bit 0x02 alone, which proves that no other bit
    // decides the path. On the played path the table address 0x80124F20 is stored at 0x7C by the
    // driver itself; on the other path it is passed to resident_object_set_state_table. When both
    // allocations answer 0, the child's fields are not touched and the cell at 0x1F800254 receives
    // 0, the later entry in that list replacing the one from the handed values.
    play({"stage-m-01", state_machine_driver, {self}, set_up},
         {
             {"resident_800519E0 answers nonzero: nothing written, with the resource table in s1",
              {},
              {resident_800519E0, 1},
              {{resident_800519E0, self, 17, 0x80140000, 0x8011A634, with({s1, 0x800ECF58})}},
              only()},
             {"path sequence played: the state table, and on to set-up step 1",
              {progress_800BFA1A, 0xFD | 0x02},
              {resident_actor_alloc_alt, child},
              {resident_800519E0, {resident_actor_alloc_alt, 0, 6, 1}},
              only(common + child_set_up + Values{{self.u32(0x7C), 0x80124F20}, {state, 1}})},
             {"path sequence not played: handed to it, placed at the path's start, with machine_child_ptr set",
              {progress_800BFA1A, 0xFD},
              {{resident_actor_alloc_alt, child}, {spawn_rolling_object, machine_child}},
              {resident_800519E0,
               resident_actor_alloc_alt,
               {resident_object_set_state_table, self, 0x80124F20, 0x8011A574},
               {resident_80041718, self, 0, 0},
               {spawn_rolling_object, self, 1, 0, with({ra, 0x8010FE1C})}},
              only(common + child_set_up + handed)},
             {"no child: the set-up goes on without it",
              {progress_800BFA1A, 0},
              {{resident_actor_alloc_alt, 0}, {spawn_rolling_object, 0}},
              {resident_800519E0, resident_actor_alloc_alt, resident_object_set_state_table, resident_80041718,
               spawn_rolling_object},
              only(common + handed + Values{{mem.u32(0x1F800254), 0}})},
             {.name = "the path sequence's stores follow the position and come before the child's cell",
              .given = {progress_800BFA1A, 0},
              .answers = {{resident_actor_alloc_alt, 0}, {spawn_rolling_object, machine_child}},
              .stores = {{self.u16(0x80), 90},
                         {self.u16(0x82), 180},
                         {self.u16(0x84), 170},
                         {self.u16(0x86), 270},
                         {self.u8(0x1B), 0},
                         {self.u16(0x58), 0},
                         {self.u16(0x56), 0},
                         {self.u16(0x54), 0},
                         {self.u8(0x47), 0},
                         {self.u16(0x40), 0},
                         {self.u8(0x29), 0},
                         {self.u8(0x5E), 0},
                         {tail_flag, 0},
                         {self.u8(0x1A), 128},
                         {self.u8(0x19), 128},
                         {self.u8(0x18), 128},
                         {self.u8(0x0D), 0x41},
                         {self.u32(0x3C), 0x80150000},
                         {mem.u32(0x1F80024C), self},
                         {status_byte, 8},
                         {self.u8(0xBE), 0},
                         {self.u8(0x7B), 0},
                         {self.u32(0x1C), 0x80110118},
                         {state, 0},
                         {self.u16(0x2E), 0x1234},
                         {self.u16(0x32), 0xFF00},
                         {self.u16(0x36), 0x8001},
                         {mem.u32(0x1F800254), machine_child}}},
             {"set-up steps from 2 do nothing", {state, 2}, {}, {}, only()},
         });
}

// This step moves the record to mode 1, so it runs once. The six halfwords from 0x64 include the
// chooser's index at 0x66, which restarts at 0, and its level at 0x6E, which starts at 3 and so is
// not below either of the chooser's limits. The heading keeps the low 16 bits of the answer:
// 0x12345 is stored as 0x2345.
TEST(MachineActorDriver, SetUpStep1StartsStateZeroFacingTheReferencePoint) {
    play({"stage-m-01",
          state_machine_driver,
          {self},
          {fill(self, 0x100, 0xEE), {mode, 0}, {state, 1}, {ref_x, -300}, {ref_z, 500}}},
         {{"running",
           {},
           {resident_800782B0, 0x12345},
           {{resident_80041718, self, 0, 0}, {resident_800782B0, self + 0x2C, -300, 500}},
           only({{mode, 1},
                 {state, 0},
                 {sub_state, 0},
                 {work_byte, 0},
                 {self.s16(0x64), {0, 0, 0, 0, 0, 3}},
                 {self.u8(0x2A), 0},
                 {status_byte, 2},
                 {heading, 0x2345}})}});
}

// The order within a frame matters. The tail flag is set to 1 first, so a state can clear it and
// suppress the two tail calls. A nonzero hold counter is checked ahead of the state and skips it,
// along with resident_8004190C; 3 becomes 2 and the tail still runs. The hold flag skips the same
// work without counting. A state of 7 or more has no table entry, yet resident_8004190C and the
// tail are still called.
TEST(MachineActorDriver, RunningFrameHoldsOrRunsTheStateThenTheTail) {
    // One word for each state from 0 to 6. The words for 0 and 4 lead to code inside the driver,
    // covered by the two tests further down.
    const Values table{state_jump_table,
                       {0x8010FF10, 0x8010FFA0, 0x8010FFB0, 0x8010FFC0, 0x8010FFD0, 0x801100A4, 0x801100B4}};
    // The three bytes start at 1 so that clearing them is visible.
    play({"stage-m-01",
          state_machine_driver,
          {self},
          table + Values{{mode, 1}, {self.u8(0x29), 1}, {self.u8(0x5E), 1}, {self.u8(0x5F), 1}}},
         {
             {"the hold counter only counts down, hold flag or not",
              {{hold_counter, 3}, {hold_flag_byte, 0}, {state, 1}},
              {},
              tail,
              only(extents + tail_cleared + Values{{tail_flag, 1}, {hold_counter, 2}})},
             {.name = "the hold counter is read after the four extents are written",
              .given = {hold_counter, 1},
              .accesses = {etc, store(tail_flag, 1), store(self.u16(0x80), 90), store(self.u16(0x82), 180),
                           store(self.u16(0x84), 170), store(self.u16(0x86), 270), load(hold_counter),
                           store(hold_counter, 0), etc}},
             {"no state from 7", {state, 7}, {}, Calls{{resident_8004190C, self}} + tail, {{tail_flag, 1}}},
             {"the hold flag: no resident_8004190C", {{state, 200}, {hold_flag_byte, 1}}, {}, tail},
             {"state 1", {state, 1}, {}, Calls{resident_8004190C, {0x8010D1F0, self}} + tail},
             {"state 2", {state, 2}, {}, Calls{resident_8004190C, {0x8010D884, self}} + tail},
             {"state 3", {state, 3}, {}, Calls{resident_8004190C, {0x8010E0E8, self}} + tail},
             {"state 5", {state, 5}, {}, Calls{resident_8004190C, {0x8010F544, self}} + tail},
             {"state 6", {state, 6}, {}, Calls{resident_8004190C, {0x8010F9D8, self, with({ra, 0x801100BC})}} + tail},
             {"a state that clears the tail flag skips the tail's calls",
              {state, 3},
              {0x8010E0E8, sets({tail_flag, 0}, 0)},
              {resident_8004190C, 0x8010E0E8},
              tail_cleared},
             {.name = "a word of its own leaves to the host",
              .given = {{state, 0}, {state_jump_table, 0x80109000}},
              .exit = 0x80109000},
         });
}

// Sub-states 0 and 1 choose an action and then test for contact, in that order, so that contact
// can replace the state just chosen: the chooser sets 2 and the record ends in state 1. Turning
// follows in either case, and is all that is left from sub-state 2 on. A progress byte of -1 stops
// the choice and the turn but not resident_8004190C, whereas the hold flag stops that call too.
TEST(MachineActorDriver, StateZeroChoosesTestsContactWithTheMainActorAndTurns) {
    // The work byte starts at 9, a value the routine does not write here, so a case can tell a
    // reset to 0 from no store at all.
    const Values given{{mode, 1},    {state, 0},    {state_jump_table, 0x8010FF10}, {heading, 0x100}, {ref_x, 40},
                       {ref_z, -40}, {work_byte, 9}};
    // The answer 0x107FF is cut to 16 bits and reaches the approach as 0x7FF, with the current
    // heading 0x100 and a step of 128. Both angles are sign-extended: 0x1F000 becomes -4096 and
    // heading 0x9000 becomes -28672.
    const Calls turn{{resident_800782B0, self + 0x2C, 40, -40}, {resident_angle_approach, 0x7FF, 0x100, 128}};
    play({"stage-m-01",
          state_machine_driver,
          {self},
          given,
          {{resident_800782B0, 0x107FF}, {resident_angle_approach, 0x180}}},
         {
             {"sub-state 0, no contact",
              {sub_state, 0},
              {},
              Calls{resident_8004190C, {choose_state, self}, {proximity_test, self}} + turn + tail,
              {{sub_state, 1}, {work_byte, 0}, {heading, 0x180}}},
             {"contact overrides the chosen state with state 1",
              {sub_state, 1},
              {{choose_state, sets({state, 2}, 2)}, {proximity_test, 1}},
              Calls{resident_8004190C, choose_state, proximity_test, {resident_80041768, self, 3, 4}} + turn + tail,
              {{tail_flag, 1}, {status_byte, 2}, {state, 1}, {sub_state, 1}, {work_byte, 0}, {heading, 0x180}}},
             {"later sub-states only turn",
              {sub_state, 2},
              {},
              Calls{resident_8004190C} + turn + tail,
              {{work_byte, 9}}},
             {"the angle and the heading go to the approach signed",
              {{sub_state, 2}, {heading, 0x9000}},
              {resident_800782B0, 0x1F000},
              Calls{resident_8004190C,
                    {resident_800782B0, self + 0x2C, 40, -40},
                    {resident_angle_approach, -4096, -28672, 128}}
                  + tail,
              {{heading, 0x180}}},
             {"held by the progress byte",
              {{sub_state, 1}, {progress_800BF80D, -1}},
              {},
              Calls{resident_8004190C} + tail,
              {{work_byte, 9}}},
             {"the hold flag", {{sub_state, 1}, {hold_flag_byte, 1}}, {}, tail, {{work_byte, 9}, {sub_state, 1}}},
         });
}

// Sub-state 0 sets the timer to 40 plus bits 4 and 5 of the random value, so there are four
// lengths: 0x1F adds 16 for 56, 0xEF adds 32 for 72, and 0xFFFF adds 48 for 88. Sub-state 1 counts
// down and turns, and the frame that brings the timer from 1 to 0 already returns the record to
// state 0. Sub-state 2 is inert, with no way back to state 0 from there.
TEST(MachineActorDriver, StateFourPausesARandomTimeThenReturnsToStateZero) {
    // Words 0 to 3 are zero because just the word for state 4 is read.
    const Values given{{mode, 1}, {state, 4}, {state_jump_table, {0, 0, 0, 0, 0x8010FFD0}}, {ref_x, 1}, {ref_z, 2}};
    const Calls turn{{resident_800782B0, self + 0x2C, 1, 2}, resident_angle_approach};
    // The frame that starts the pause does not turn the record; turning begins with the first
    // counted frame.
    const Calls pause_start_calls{resident_8004190C, {resident_80041768, self, 10, 4}, resident_rand};
    play({"stage-m-01", state_machine_driver, {self}, given},
         {
             {"the timer runs and the record turns",
              {{sub_state, 1}, {timer, 2}},
              {},
              Calls{resident_8004190C} + turn + tail,
              {{timer, 1}, {sub_state, 1}}},
             {"the time is up: back to state 0, still turning",
              {{sub_state, 1}, {timer, 1}, {action_kind, 3}},
              {},
              Calls{resident_8004190C, {resident_80041768, self, 0, 10}} + turn + tail,
              {{timer, 0}, {state, 0}, {sub_state, 0}, {action_kind, 0}}},
             {"then nothing", {sub_state, 2}, {}, Calls{resident_8004190C} + tail},
             {"the hold flag", {{sub_state, 0}, {hold_flag_byte, 1}}, {}, tail, {{sub_state, 0}}},
             {"a pause of 40, no turn",
              {sub_state, 0},
              {resident_rand, 0x00},
              pause_start_calls + tail,
              {{timer, 40}, {sub_state, 1}}},
             {"56", {sub_state, 0}, {resident_rand, 0x1F}, pause_start_calls + tail, {{timer, 56}}},
             {"72", {sub_state, 0}, {resident_rand, 0xEF}, pause_start_calls + tail, {{timer, 72}}},
             {"88", {sub_state, 0}, {resident_rand, 0xFFFF}, pause_start_calls + tail, {{timer, 88}}},
         });
}

// Neither mode runs the tail, although the fill leaves the tail flag nonzero: the tail belongs to
// running frames. Mode 2 passes the main actor as a second argument, mode 3 just the record. The
// expected return address pins each call to its place in the driver.
TEST(MachineActorDriver, ModesTwoAndThreeMakeTheirOneCall) {
    play({"stage-m-01", state_machine_driver, {self}, {fill(self, 0x100, 0xEE)}},
         {
             {"mode 2 calls func_8010E22C with the main actor",
              {mode, 2},
              {},
              {{reaction_dispatch, self, main_actor, with({ra, 0x801100F4})}},
              only()},
             {"mode 3 calls resident_8007A624",
              {mode, 3},
              {},
              {{resident_8007A624, self, with({ra, 0x80110104})}},
              only()},
             {"nothing from 4", {mode, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
