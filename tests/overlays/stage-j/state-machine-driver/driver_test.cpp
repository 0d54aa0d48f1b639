/*
 * Checks the per-frame driver that picks its work from main_state: 0 sets the record up, 1 runs
 * the active frame, 2 and 3 pass the frame to other routines. Set-up uses the state byte as its
 * own stage counter, first building the record and then activating it, which moves main_state to
 * 1. An active frame writes the fixed sizes, then either counts down a hold or jumps through a
 * table by state, and ends in a shared tail. The frame update flag, raised before the state runs,
 * decides whether the tail makes its calls.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// child stands for what resident_actor_alloc_alt answers and returned_record for what
// resident_800310F4 answers; either answer can be 0.
constexpr Record self = record(0), child = record(1), returned_record = record(2);
constexpr Record main_actor{0x800E7E80};
// proximity_test (stage J): "the overlap test against the main actor"
constexpr Address state_machine_driver = 0x8010F238, resident_800519E0 = 0x800519E0, resident_800310F4 = 0x800310F4,
                  resident_actor_alloc_alt = 0x8007A980, resident_object_set_state_table = 0x80040CDC,
                  resident_80041718 = 0x80041718, resident_80041768 = 0x80041768, resident_800782B0 = 0x800782B0,
                  resident_angle_approach = 0x800776F8, resident_rand = 0x8009A450, resident_8004190C = 0x8004190C,
                  resident_80077E7C = 0x80077E7C, resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624,
                  choose_state = 0x8010C094, proximity_test = 0x8010BFA8, reaction_dispatch = 0x8010D88C;
// state has two uses: with main_state 0 it is the set-up stage, with main_state 1 it is the index
// into state_targets.
constexpr Place kind_active_byte = self.u8(0), frame_update_flag = self.u8(1), main_state = self.u8(4),
                state = self.u8(5), sub_state = self.u8(6), byte_07 = self.u8(7), hold_frames = self.u8(0x2B),
                state_timer = self.u16(0x40), heading = self.u16(0x56), progress_800BF809 = mem.u8(0x800BF809),
                progress_800BF80D = mem.s8(0x800BF80D), progress_800BFA1A = mem.u8(0x800BFA1A),
                state_targets = mem.u32(0x80109164);
constexpr Place ref_position_x = mem.s16(0x1F800160), ref_position_z = mem.s16(0x1F800164);

// Four halves from +0x80 to +0x86, written at set-up and again in active frames, held ones
// included.
const Values radii_and_heights{self.s16(0x80), {90, 180, 170, 270}};
// Made after the state has run, and just while frame_update_flag is still nonzero at that point.
const Calls tail_calls{{resident_80077E7C, self}, {resident_800518FC, self}};
// These are cleared even when a state has lowered the frame update flag and the tail's calls are
// skipped.
const Values tail_clears{{self.u8(0x5F), 0}, {self.u8(0x5E), 0}, {self.u8(0x29), 0}};

TEST(StateMachineDriver, SetUpWaitsForResident800519E0ThenChoosesTheEntrySequenceOrActivation) {
    // The 0xEE fill makes each clearing visible. +0x0D starts at 0x40 and the child's +0x28 at 1
    // because the routine must set one bit and keep the rest: they end as 0x41 and 0x81.
    const Values set_up{
        fill(self, 0x100, 0xEE),           {main_state, 0},       {state, 0},         {mem.u32(0x800ECFA0), 0x80140000},
        {mem.u32(0x800ECFA4), 0x80150000}, {self.u8(0x0D), 0x40}, {child.u8(0x28), 1}};
    // Written on both ways out of the first stage, whether or not the two records were obtained.
    // The word read from 0x800ECFA4 ends up at +0x3C, and the record publishes its own address at
    // 0x1F80024C.
    const Values common{radii_and_heights,
                        {self.u8(0x1B), 0},
                        {self.s16(0x54), {0, 0, 0}},
                        {self.u8(0x47), 0},
                        {state_timer, 0},
                        {self.u8(0x29), 0},
                        {self.u8(0x5E), 0},
                        {frame_update_flag, 0},
                        {self.u8(0x18), {128, 128, 128}},
                        {self.u8(0x0D), 0x41},
                        {self.u32(0x3C), 0x80150000},
                        {mem.u32(0x1F80024C), self}};
    // Expected just when the allocation gives a record. +0x10 links the child back to self.
    const Values child_set_up{{child.u32(0x1C), 0x8010E590},
                              {child.u8(0x0B), 32},
                              {child.u32(0x10), self},
                              {child.u32(0x18), 0x8002AB5C},
                              {child.u8(0x28), 0x81}};
    // The entry sequence way leaves state at 0, where the played way sets it to 1 so that the next
    // frame activates.
    const Values handed{
        {kind_active_byte, 8}, {self.u8(0xBE), 0}, {self.u32(0x1C), 0x8010F714}, {self.u8(0x7B), 0}, {state, 0}};
    // A nonzero answer from resident_800519E0 means try again next frame, so nothing may have been
    // written before that call. 0xFE takes the same way as 0, so a nonzero progress_800BFA1A is
    // not enough to count as played. With both answers 0 the stores through those pointers must be
    // skipped. The store order is checked separately because the final values alone can't show it.
    play({"stage-j-01", state_machine_driver, {self}, set_up},
         {
             {"resident_800519E0 answers nonzero: nothing written",
              {},
              {resident_800519E0, 1},
              {{resident_800519E0, self, 17, 0x80140000, 0x8011BDD8}},
              only()},
             {"played: on to activation, with resident_800310F4's record and the child",
              {progress_800BFA1A, 0xFF},
              {{resident_800310F4, returned_record}, {resident_actor_alloc_alt, child}},
              {resident_800519E0, {resident_800310F4, 2817, -30}, {resident_actor_alloc_alt, 0, 6, 1}},
              only(common + child_set_up
                   + Values{{returned_record.u32(0x10), self}, {self.u32(0x7C), 0x80127A84}, {state, 1}})},
             {"not played: handed to the entry sequence, with neither record",
              {progress_800BFA1A, 0xFE},
              {{resident_800310F4, 0}, {resident_actor_alloc_alt, 0}},
              {resident_800519E0,
               resident_800310F4,
               resident_actor_alloc_alt,
               {resident_object_set_state_table, self, 0x80127A84, 0x8011BCF8},
               {resident_80041718, self, 0, 0}},
              only(common + handed)},
             {.name = "the first stage's stores, in order",
              .given = {progress_800BFA1A, 0},
              .answers = {{resident_800310F4, returned_record}, {resident_actor_alloc_alt, child}},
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
                         {frame_update_flag, 0},
                         {self.u8(0x1A), 128},
                         {self.u8(0x19), 128},
                         {self.u8(0x18), 128},
                         {self.u8(0x0D), 0x41},
                         {returned_record.u32(0x10), self},
                         {child.u32(0x1C), 0x8010E590},
                         {child.u8(0x0B), 32},
                         {child.u32(0x10), self},
                         {child.u32(0x18), 0x8002AB5C},
                         {child.u8(0x28), 0x81},
                         {self.u32(0x3C), 0x80150000},
                         {mem.u32(0x1F80024C), self},
                         {kind_active_byte, 8},
                         {self.u8(0xBE), 0},
                         {self.u8(0x7B), 0},
                         {self.u32(0x1C), 0x8010F714},
                         {state, 0}}},
             {"state 2 and above do nothing, with the prologue's a0 and a1 left",
              {state, 2},
              {},
              {},
              only({{a0, 1}, {a1, main_actor}})},
             {"state 255 does nothing", {state, 255}, {}, {}, only()},
         });
}

TEST(StateMachineDriver, ActivationStartsStateZeroFacingTheReferencePoint) {
    // The heading is set at once to the low half of the answer, 0x12345 to 0x2345, with no
    // stepwise approach as in the active states. Of the six halves from +0x64 on, the last, at
    // +0x6E, starts at 3 and the others at 0. main_state 1 sends the next frame to the active
    // branch.
    play({"stage-j-01",
          state_machine_driver,
          {self},
          {fill(self, 0x100, 0xEE), {main_state, 0}, {state, 1}, {ref_position_x, -300}, {ref_position_z, 500}}},
         {{"active",
           {},
           {resident_800782B0, 0x12345},
           {{resident_80041718, self, 0, 0}, {resident_800782B0, self + 0x2C, -300, 500}},
           only({{main_state, 1},
                 {state, 0},
                 {sub_state, 0},
                 {byte_07, 0},
                 {self.s16(0x64), {0, 0, 0, 0, 0, 3}},
                 {self.u8(0x2A), 0},
                 {kind_active_byte, 2},
                 {heading, 0x2345}})}});
}

TEST(StateMachineDriver, ActiveFrameHoldsOrRunsTheStateThenTheTail) {
    // Seven jump targets, one for each state from 0 to 6. They are addresses inside the driver,
    // which then calls the state's own routine.
    const Values table{state_targets,
                       {0x8010F50C, 0x8010F59C, 0x8010F5AC, 0x8010F5BC, 0x8010F5CC, 0x8010F6A0, 0x8010F6B0}};
    // The three tail bytes start at 1 so that their clearing shows. A hold of 1 drops to 0 but
    // still skips the state in that frame, and a held frame leaves out resident_8004190C while
    // making the tail's calls. A state of 7 or more skips the table but not resident_8004190C;
    // progress_800BF809 skips both. The routine for state 5 can lower frame_update_flag, which
    // shows that the flag is read after the state returns.
    play({"stage-j-01",
          state_machine_driver,
          {self},
          table + Values{{main_state, 1}, {self.u8(0x29), 1}, {self.u8(0x5E), 1}, {self.u8(0x5F), 1}}},
         {
             {"hold frames skip the state, progress_800BF809 set or not",
              {{hold_frames, 3}, {progress_800BF809, 0}, {state, 1}},
              {},
              tail_calls,
              only(radii_and_heights + tail_clears + Values{{frame_update_flag, 1}, {hold_frames, 2}})},
             {.name = "the held frame's stores, in order",
              .given = {hold_frames, 1},
              .stores = {{frame_update_flag, 1},
                         {self.s16(0x80), 90},
                         {self.s16(0x82), 180},
                         {self.s16(0x84), 170},
                         {self.s16(0x86), 270},
                         {hold_frames, 0},
                         {self.u8(0x5F), 0},
                         {self.u8(0x5E), 0},
                         {self.u8(0x29), 0}}},
             {.name = "the hold is read amid the radii and heights, ahead of its test at the block's end",
              .given = {hold_frames, 1},
              .accesses = {etc, store(frame_update_flag, 1), store(self.s16(0x80), 90), store(self.s16(0x82), 180),
                           load(hold_frames, 1), store(self.s16(0x84), 170), store(self.s16(0x86), 270),
                           store(hold_frames, 0), etc}},
             {"no state from 7",
              {state, 7},
              {},
              Calls{{resident_8004190C, self}} + tail_calls,
              {{frame_update_flag, 1}}},
             {"progress_800BF809 set: no resident_8004190C", {{state, 200}, {progress_800BF809, 1}}, {}, tail_calls},
             {"state 1", {state, 1}, {}, Calls{resident_8004190C, {0x8010C850, self}} + tail_calls},
             {"state 2", {state, 2}, {}, Calls{resident_8004190C, {0x8010CEE4, self}} + tail_calls},
             {"state 3", {state, 3}, {}, Calls{resident_8004190C, {0x8010D748, self}} + tail_calls},
             {"state 5", {state, 5}, {}, Calls{resident_8004190C, {0x8010EA9C, self}} + tail_calls},
             {"state 6", {state, 6}, {}, Calls{resident_8004190C, {0x8010ECF0, self}} + tail_calls},
             {"a state that clears the frame update flag skips the frame tail's calls",
              {state, 5},
              {0x8010EA9C, sets({frame_update_flag, 0}, 0)},
              {resident_8004190C, 0x8010EA9C},
              tail_clears},
             {.name = "any other table word leaves the routine",
              .given = {{state, 0}, {state_targets, 0x80109000}},
              .exit = 0x80109000},
         });
}

TEST(StateMachineDriver, OverlapStateChoosesTestsTheOverlapAndTurns) {
    // One table word is enough here, as state 0 reads the first entry. byte_07 starts at 9, so a
    // row that ends with 9 shows that the choosing step was not reached.
    const Values given{{main_state, 1},  {state, 0},           {state_targets, 0x8010F50C},
                       {heading, 0x100}, {ref_position_x, 40}, {ref_position_z, -40},
                       {byte_07, 9}};
    // The answer 0x107FF loses its bit above the low half before the approach call, which gets
    // 0x7FF.
    const Calls turn{{resident_800782B0, self + 0x2C, 40, -40}, {resident_angle_approach, 0x7FF, 0x100, 128}};
    // Sub-state 0 moves to 1 and does that sub-state's work in the same frame. The chooser runs
    // before the overlap test, so with overlap the state 3 it wrote is replaced by 1. Unlike
    // contact in state 5, overlap here doesn't cancel the turn. progress_800BF80D is given as -1
    // to show that a negative value blocks as well.
    play({"stage-j-01",
          state_machine_driver,
          {self},
          given,
          {{resident_800782B0, 0x107FF}, {resident_angle_approach, 0x180}}},
         {
             {"sub-state 0, no overlap",
              {sub_state, 0},
              {},
              Calls{resident_8004190C, {choose_state, self}, {proximity_test, self}} + turn + tail_calls,
              {{sub_state, 1}, {byte_07, 0}, {heading, 0x180}}},
             {"overlap overrides the chosen state with state 1",
              {sub_state, 1},
              {{choose_state, sets({state, 3}, 3)}, {proximity_test, 1}},
              Calls{resident_8004190C, choose_state, proximity_test, {resident_80041768, self, 3, 4}} + turn
                  + tail_calls,
              {{frame_update_flag, 1},
               {kind_active_byte, 2},
               {state, 1},
               {sub_state, 1},
               {byte_07, 0},
               {heading, 0x180}}},
             {"later sub-states only turn",
              {sub_state, 2},
              {},
              Calls{resident_8004190C} + turn + tail_calls,
              {{byte_07, 9}}},
             {"progress_800BF80D set",
              {{sub_state, 1}, {progress_800BF80D, -1}},
              {},
              Calls{resident_8004190C} + tail_calls,
              {{byte_07, 9}}},
             {"progress_800BF809 set", {{sub_state, 1}, {progress_800BF809, 1}}, {}, tail_calls, {{byte_07, 9}}},
         });
}

TEST(StateMachineDriver, RestStateSetsItsTimerCountsDownThenReturnsToStateZero) {
    // The first four targets are 0 because state 4 reads just the fifth word.
    const Values given{{main_state, 1},
                       {state, 4},
                       {state_targets, {0, 0, 0, 0, 0x8010F5CC}},
                       {ref_position_x, 1},
                       {ref_position_z, 2}};
    const Calls turn{{resident_800782B0, self + 0x2C, 1, 2}, resident_angle_approach};
    // The frame that draws the timer neither turns nor counts down; both begin in the next frame,
    // at sub-state 1.
    const Calls timer_set_up{resident_8004190C, {resident_80041768, self, 10, 4}, resident_rand};
    // The four random answers fit 40 plus bits 4 and 5 of the answer: 0x1F gives 40 + 16 = 56,
    // 0xEF gives 40 + 32 = 72 and 0xFFFF gives 40 + 48 = 88, so the low four bits don't count. The
    // countdown decrements first and tests for 0 after, hence 0 runs on from 65535. On reaching 0
    // it calls resident_80041768 before the last turn, then leaves state, sub_state and +0x64 at
    // 0.
    play({"stage-j-01", state_machine_driver, {self}, given},
         {
             {"the countdown goes on",
              {{sub_state, 1}, {state_timer, 2}},
              {},
              Calls{resident_8004190C} + turn + tail_calls,
              {{state_timer, 1}, {sub_state, 1}}},
             {"a state_timer of 0 wraps and runs on",
              {{sub_state, 1}, {state_timer, 0}},
              {},
              Calls{resident_8004190C} + turn + tail_calls,
              {{state_timer, 65535}, {state, 4}}},
             {"the state_timer reaches 0",
              {{sub_state, 1}, {state_timer, 1}, {self.s16(0x64), 3}},
              {},
              Calls{resident_8004190C, {resident_80041768, self, 0, 10}} + turn + tail_calls,
              {{state_timer, 0}, {state, 0}, {sub_state, 0}, {self.s16(0x64), 0}}},
             {"then nothing", {sub_state, 2}, {}, Calls{resident_8004190C} + tail_calls},
             {"progress_800BF809 set", {{sub_state, 0}, {progress_800BF809, 1}}, {}, tail_calls},
             {"a state_timer of 40",
              {sub_state, 0},
              {resident_rand, 0x00},
              timer_set_up + tail_calls,
              {{state_timer, 40}, {sub_state, 1}}},
             {"of 56", {sub_state, 0}, {resident_rand, 0x1F}, timer_set_up + tail_calls, {{state_timer, 56}}},
             {"of 72", {sub_state, 0}, {resident_rand, 0xEF}, timer_set_up + tail_calls, {{state_timer, 72}}},
             {"of 88", {sub_state, 0}, {resident_rand, 0xFFFF}, timer_set_up + tail_calls, {{state_timer, 88}}},
         });
}

TEST(StateMachineDriver, MainStatesTwoAndThreeHandTheFrameOn) {
    // The driver itself must write nothing in these states. The ra value checks that
    // resident_8007A624 is called with a return into the driver, not jumped to as its last act.
    // 255 stands for the top of the unsigned range: it is past the last main state, not -1.
    play({"stage-j-01", state_machine_driver, {self}, {fill(self, 0x100, 0xEE)}},
         {
             {"main state 2 goes to the reaction dispatch, given the main actor",
              {main_state, 2},
              {},
              {{reaction_dispatch, self, main_actor}},
              only()},
             {"main state 3 goes to resident_8007A624",
              {main_state, 3},
              {},
              {{resident_8007A624, self, with({ra, 0x8010F700})}},
              only()},
             {"nothing from 4, with the prologue's a0 and a1 left",
              {main_state, 4},
              {},
              {},
              only({{a0, 1}, {a1, main_actor}})},
             {"nothing at 255", {main_state, 255}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
