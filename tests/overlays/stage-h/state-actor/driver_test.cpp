/*
 * Plays single frames of the stage-h routine at 0x801123F0, which picks its work from the record's
 * lifecycle byte: 0 sets up, 1 runs, 2 hands over, 3 makes a last call and 4 does nothing. A row
 * gives the starting memory and the answers of the called routines, then the expected calls,
 * stores or final values. Set-up and running share the byte at +0x05, first as a step and then as
 * an index into a table of code addresses. While bit 0x20 of 0x800BFA1A is clear, set-up passes
 * the record to the routine at 0x8011290C, which gives it back at the second step.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), companion = record(1), record_e4 = record(2);
constexpr Record main_actor{0x800E7E80};
constexpr Address state_machine_driver = 0x801123F0, resident_800519E0 = 0x800519E0,
                  resident_actor_alloc_alt = 0x8007A980, resident_object_set_state_table = 0x80040CDC,
                  resident_80041718 = 0x80041718, resident_80041768 = 0x80041768, resident_800782B0 = 0x800782B0,
                  resident_angle_approach = 0x800776F8, resident_rand = 0x8009A450, resident_8004190C = 0x8004190C,
                  resident_80077E7C = 0x80077E7C, resident_800518FC = 0x800518FC, resident_80051B04 = 0x80051B04,
                  resident_8007A624 = 0x8007A624, choose_state = 0x8010E63C, proximity_test = 0x8010E550,
                  reaction_dispatch = 0x8010FE34;
// The byte at +0x05 has two readings: with lifecycle 0 it is the set-up step, with lifecycle 1 the
// index into state_targets. Leaving set-up therefore has to zero it, or the first running frame
// would start in state 1.
constexpr Place kind_active_byte = self.u8(0), frame_flag = self.u8(1), lifecycle = self.u8(4), state = self.u8(5),
                sub_state = self.u8(6), state_count = self.u8(7), skip_countdown = self.u8(0x2B),
                timer = self.u16(0x40), heading = self.u16(0x56), state_actor_code = mem.s16(0x1F800264),
                progress_800BF809 = mem.u8(0x800BF809), progress_800BFA1A = mem.u8(0x800BFA1A),
                state_targets = mem.u32(0x801091DC);
// Signed halfwords: -300 must reach resident_800782B0 as -300, not as 65236.
constexpr Place ref_x = mem.s16(0x1F800160), ref_z = mem.s16(0x1F800164);

// Set-up stores these four halfwords, and a running frame stores them again before it touches the
// countdown, so a change made to them between frames does not last.
const Values extents{self.s16(0x80), {70, 140, 140, 240}};
// Made after the state step, in this order, and left out if frame_flag has become 0 by then.
const Calls closing{{resident_80077E7C, self}, {resident_800518FC, self}};
// Cleared even when a state has zeroed frame_flag and so dropped the closing calls. The
// store-order row below pins the sequence.
const Values bytes_cleared{{self.u8(0x5F), 0}, {self.u8(0x5E), 0}, {self.u8(0x29), 0}};

// Step 0 calls resident_800519E0 first and gives up for the frame on a nonzero answer; the step is
// still 0, so the next frame asks again. On 0 it allocates the companion, fills in the record and
// then tests bit 0x20 of 0x800BFA1A to choose what runs the record next.
TEST(StateActorDriver, SetUpWaitsOnResident800519E0ThenChoosesTheFirstRunOrTheStates) {
    // The 0xEE fill makes a store of 0 visible, since a byte of the record starts at 0 only where
    // a later entry sets it. The words at 0x800ECFA0 and 0x800ECFA4 come back as the third
    // argument of resident_800519E0 and as the record's +0x3C.
    const Values set_up{
        fill(self, 0x100, 0xEE),           {lifecycle, 0},       {state, 0}, {mem.u32(0x800ECFA0), 0x80140000},
        {mem.u32(0x800ECFA4), 0x80150000}, {self.u8(0x0D), 0x40}};
    // Stores made whichever way the choice goes. +0x0D starts as 0x40 and ends as 0x41, so bit 0
    // is added and the rest kept. The three zeros from +0x54 cover heading at +0x56 too.
    const Values common{{state_actor_code, 9},
                        {mem.u16(0x1F800266), 0},
                        {self.s16(0xB8), {3072, 3072, 3072}},
                        extents,
                        {self.u8(0x1B), 0},
                        {self.s16(0x54), {0, 0, 0}},
                        {timer, 0},
                        {self.u8(0x29), 0},
                        {self.u8(0x5E), 0},
                        {frame_flag, 0},
                        {self.u8(0x18), {128, 128, 128}},
                        {self.u8(0x0D), 0x41},
                        {self.u32(0x3C), 0x80150000},
                        {mem.u32(0x1F80024C), self}};
    // Written through the pointer that resident_actor_alloc_alt returns, so none of it happens
    // when the answer is 0. +0x28 starts as 1 and ends as 0x81: bit 7 is added and bit 0 stays.
    const Values companion_set{{companion.u32(0x1C), 0x80110B38},
                               {companion.u8(0x0B), 32},
                               {companion.u32(0x10), self},
                               {companion.u32(0x18), 0x8002AB5C},
                               {companion.u8(0x28), 0x81}};
    // 0xDF has every bit of the byte but 0x20 set and still counts as not played, so that single
    // bit decides. The played way moves to step 1. The other stores 0x8011290C at +0x1C and leaves
    // the byte at +0x05 at 0, which that routine reads as its own phase.
    play({"stage-h-01", state_machine_driver, {self}, set_up + Values{{state_actor_code, 3}, {companion.u8(0x28), 1}}},
         {
             {"resident_800519E0 answers nonzero: nothing written",
              {},
              {resident_800519E0, 1},
              {{resident_800519E0, self, 19, 0x80140000, 0x8011F198}},
              only()},
             {"played: on to the second step",
              {progress_800BFA1A, 0x20},
              {resident_actor_alloc_alt, companion},
              {resident_800519E0, {resident_actor_alloc_alt, 0, 6, 1}},
              only(common + companion_set + Values{{self.u32(0x7C), 0x80129AD4}, {state, 1}})},
             {"not played: handed to the first run, even without a companion",
              {progress_800BFA1A, 0xDF},
              {resident_actor_alloc_alt, 0},
              {resident_800519E0,
               resident_actor_alloc_alt,
               {resident_object_set_state_table, self, 0x80129AD4, 0x8011F09C},
               {resident_80041718, self, 0, 0}},
              only(common
                   + Values{{kind_active_byte, 8},
                            {self.u8(0xBE), 0},
                            {self.u32(0x1C), 0x8011290C},
                            {self.u8(0x7B), 0},
                            {state, 0}})},
             {.name = "the first step's stores, in order",
              .given = {progress_800BFA1A, 0x20},
              .answers = {resident_actor_alloc_alt, companion},
              .stores = {{state_actor_code, 9},
                         {mem.u16(0x1F800266), 0},
                         {self.u16(0xB8), 3072},
                         {self.u16(0xBA), 3072},
                         {self.u16(0xBC), 3072},
                         {self.u16(0x80), 70},
                         {self.u16(0x82), 140},
                         {self.u16(0x84), 140},
                         {self.u16(0x86), 240},
                         {self.u8(0x1B), 0},
                         {self.u16(0x58), 0},
                         {self.u16(0x56), 0},
                         {self.u16(0x54), 0},
                         {self.u16(0x40), 0},
                         {self.u8(0x29), 0},
                         {self.u8(0x5E), 0},
                         {frame_flag, 0},
                         {self.u8(0x1A), 128},
                         {self.u8(0x19), 128},
                         {self.u8(0x18), 128},
                         {self.u8(0x0D), 0x41},
                         {companion.u32(0x1C), 0x80110B38},
                         {companion.u8(0x0B), 32},
                         {companion.u32(0x10), self},
                         {companion.u32(0x18), 0x8002AB5C},
                         {companion.u8(0x28), 0x81},
                         {self.u32(0x3C), 0x80150000},
                         {mem.u32(0x1F80024C), self},
                         {self.u32(0x7C), 0x80129AD4},
                         {state, 1}}},
             {"another step does nothing", {state, 2}, {}, {}, only()},
             {.name = "the step is read before the state table is stored",
              .given = {progress_800BFA1A, 0x20},
              .answers = {resident_actor_alloc_alt, companion},
              .accesses = {etc, store(mem.u32(0x1F80024C)), load(progress_800BFA1A), load(state), store(self.u32(0x7C)),
                           store(state, 1), etc}},
         });
}

// Step 1 ends set-up. The answer 0x12345 goes into a halfword, so heading holds 0x2345. The six
// halfwords from +0x64 end at +0x6E, which gets 5; the hand-over with lifecycle 2 compares that
// same field with 3.
TEST(StateActorDriver, SecondSetUpStepStartsRunningFacingTheReferencePoint) {
    play({"stage-h-01",
          state_machine_driver,
          {self},
          {fill(self, 0x100, 0xEE), {lifecycle, 0}, {state, 1}, {ref_x, -300}, {ref_z, 500}}},
         {{"running",
           {},
           {resident_800782B0, 0x12345},
           {{resident_80041718, self, 0, 0}, {resident_800782B0, self + 0x2C, -300, 500}},
           only({{lifecycle, 1},
                 {state, 0},
                 {sub_state, 0},
                 {state_count, 0},
                 {self.s16(0x64), {0, 0, 0, 0, 0, 5}},
                 {self.u8(0x2A), 0},
                 {kind_active_byte, 2},
                 {heading, 0x2345}})}});
}

// frame_flag is set to 1 first, then the extents, then the countdown. A nonzero skip_countdown
// drops by one and the state step is left out: at 1 the frame is still skipped and stores 0, and
// the next frame runs the step. With the countdown at 0, resident_8004190C runs and then the
// state's routine, unless 0x800BF809 is set.
TEST(StateActorDriver, RunningFrameSkipsOrRunsTheStateStep) {
    // One code address for each state from 0 to 6; state 4, for example, uses the word at
    // 0x801091DC + 16. A state of 7 must be turned away before the lookup, as the table has seven
    // words.
    const Values table{state_targets,
                       {0x801126C8, 0x80112758, 0x80112768, 0x80112778, 0x80112788, 0x8011285C, 0x8011286C}};
    // The three bytes start at 1 so that clearing them shows. The row in which 0x80111B34 zeroes
    // frame_flag proves that the flag is tested after the state's routine returns. The last row
    // puts 0x80109000 in the first table word and expects control there, so the jump must go
    // through memory, not through addresses built into the code.
    play({"stage-h-01",
          state_machine_driver,
          {self},
          table + Values{{lifecycle, 1}, {self.u8(0x29), 1}, {self.u8(0x5E), 1}, {self.u8(0x5F), 1}}},
         {
             {"the countdown skips the step, 0x800BF809 clear or not",
              {{skip_countdown, 3}, {progress_800BF809, 0}, {state, 1}},
              {},
              closing,
              only(extents + bytes_cleared + Values{{frame_flag, 1}, {skip_countdown, 2}})},
             {.name = "the skipped frame's stores, in order",
              .given = {skip_countdown, 1},
              .stores = {{frame_flag, 1},
                         {self.s16(0x80), 70},
                         {self.s16(0x82), 140},
                         {self.s16(0x84), 140},
                         {self.s16(0x86), 240},
                         {skip_countdown, 0},
                         {self.u8(0x5F), 0},
                         {self.u8(0x5E), 0},
                         {self.u8(0x29), 0}}},
             {"no state from 7", {state, 7}, {}, Calls{{resident_8004190C, self}} + closing, {{frame_flag, 1}}},
             {"with 0x800BF809 set: no resident_8004190C", {{state, 7}, {progress_800BF809, 1}}, {}, closing},
             {"warp", {state, 1}, {}, Calls{resident_8004190C, {0x8010EDF8, self}} + closing},
             {"aim and run", {state, 2}, {}, Calls{resident_8004190C, {0x8010F48C, self}} + closing},
             {"pause", {state, 3}, {}, Calls{resident_8004190C, {0x8010FCF0, self}} + closing},
             {"aim and spawn", {state, 5}, {}, Calls{resident_8004190C, {0x801113B0, self}} + closing},
             {"pitched dash", {state, 6}, {}, Calls{resident_8004190C, {0x80111B34, self}} + closing},
             {"a state that clears the frame flag skips the closing calls",
              {state, 6},
              {0x80111B34, sets({frame_flag, 0}, 0)},
              {resident_8004190C, 0x80111B34},
              bytes_cleared},
             {.name = "a word of its own", .given = {{state, 0}, {state_targets, 0x80109000}}, .exit = 0x80109000},
         });
}

// Sub-state 0 resets state_count, becomes 1 and goes on to the choice and the proximity test in
// the same frame. A nonzero proximity answer moves to state 1, but the turn is still made. The two
// progress bytes differ: 0x800BF80D stops the tests and the turn but leaves resident_8004190C,
// while 0x800BF809 drops that call as well.
TEST(StateActorDriver, ApproachTestsForTheMainActorAndTurns) {
    // state_count starts at 9 to tell the rows that reset it from sub-state 2, which leaves it
    // alone.
    const Values given{{lifecycle, 1}, {state, 0},      {state_targets, 0x801126C8}, {heading, 0x100}, {ref_x, 40},
                       {ref_z, -40},   {state_count, 9}};
    // The answer 0x107FF is cut to 0x7FF before it is passed on as the wanted angle, next to the
    // current heading 0x100. What resident_angle_approach returns, 0x180, becomes the new heading.
    const Calls turn{{resident_800782B0, self + 0x2C, 40, -40}, {resident_angle_approach, 0x7FF, 0x100, 128}};
    play({"stage-h-01",
          state_machine_driver,
          {self},
          given,
          {{resident_800782B0, 0x107FF}, {resident_angle_approach, 0x180}}},
         {
             {"sub-state 0 goes on as 1, no touch",
              {sub_state, 0},
              {},
              Calls{resident_8004190C, {choose_state, self}, {proximity_test, self}} + turn + closing,
              {{sub_state, 1}, {state_count, 0}, {heading, 0x180}}},
             {"touch: on to state 1",
              {sub_state, 1},
              {proximity_test, 1},
              Calls{resident_8004190C, choose_state, proximity_test, {resident_80041768, self, 3, 4}} + turn + closing,
              {{frame_flag, 1}, {kind_active_byte, 2}, {state, 1}, {sub_state, 1}, {state_count, 0}, {heading, 0x180}}},
             {"later sub-states only turn",
              {sub_state, 2},
              {},
              Calls{resident_8004190C} + turn + closing,
              {{state_count, 9}}},
             {"while progress_800BF80D is set",
              {{sub_state, 1}, {mem.s8(0x800BF80D), -1}},
              {},
              Calls{resident_8004190C} + closing},
             {"while 0x800BF809 is set", {{sub_state, 1}, {progress_800BF809, 1}}, {}, closing},
         });
}

// Sub-state 0 draws a time and leaves the turn to the next frame. Sub-state 1 tests after the
// decrement: 2 becomes 1 and the wait goes on, 1 becomes 0 and the record returns to state 0, with
// the turn still made on that last frame.
TEST(StateActorDriver, WaitDrawsItsTimeThenReturnsToState0) {
    // The first four words can be 0 because state 4 reads the fifth.
    const Values given{{lifecycle, 1}, {state, 4}, {state_targets, {0, 0, 0, 0, 0x80112788}}, {ref_x, 1}, {ref_z, 2}};
    const Calls turn{{resident_800782B0, self + 0x2C, 1, 2}, resident_angle_approach};
    const Calls drawn{resident_8004190C, {resident_80041768, self, 10, 4}, resident_rand};
    // The drawn times fit 40 + (r & 0x30): 0x1F gives 40 + 16 = 56, 0xEF gives 40 + 32 = 72 and
    // 0xFFFF gives 40 + 48 = 88.
    play({"stage-h-01", state_machine_driver, {self}, given},
         {
             {"the timer runs",
              {{sub_state, 1}, {timer, 2}},
              {},
              Calls{resident_8004190C} + turn + closing,
              {{timer, 1}, {sub_state, 1}}},
             {"the time is up",
              {{sub_state, 1}, {timer, 1}, {self.s16(0x64), 3}},
              {},
              Calls{resident_8004190C, {resident_80041768, self, 0, 10}} + turn + closing,
              {{timer, 0}, {state, 0}, {sub_state, 0}, {self.s16(0x64), 0}}},
             {"then nothing", {sub_state, 2}, {}, Calls{resident_8004190C} + closing},
             {"while 0x800BF809 is set", {{sub_state, 0}, {progress_800BF809, 1}}, {}, closing},
             {"a wait of 40",
              {sub_state, 0},
              {resident_rand, 0x00},
              drawn + closing,
              {{timer, 40}, {sub_state, 1}, {state, 4}}},
             {"then 56", {sub_state, 0}, {resident_rand, 0x1F}, drawn + closing, {{timer, 56}}},
             {"then 72", {sub_state, 0}, {resident_rand, 0xEF}, drawn + closing, {{timer, 72}}},
             {"and 88", {sub_state, 0}, {resident_rand, 0xFFFF}, drawn + closing, {{timer, 88}}},
         });
}

// The call to resident_80051B04 and the store of 9 need +0x6E at 3 or more and a state_actor_code
// that is not yet 9. The stored 9 is what keeps a later frame from repeating the call.
// reaction_dispatch follows whether or not they happened.
TEST(StateActorDriver, HandOverWrites9OnceAndEndMakesTheLastCall) {
    const Values given{{lifecycle, 2}, {self.u32(0xE4), record_e4}};
    // The end row also checks ra at the moment of the call. 0x801128F8 is where resident_8007A624
    // returns to, so it must be reached by a linking call at that spot and not by a plain jump.
    play({"stage-h-01", state_machine_driver, {self}, given},
         {
             {"from +0x6E of 3",
              {{self.s16(0x6E), 3}, {state_actor_code, 4}},
              {},
              {{resident_80051B04, record_e4, 18, 9}, {reaction_dispatch, self, main_actor}},
              only({state_actor_code, 9})},
             {"already set",
              {{self.s16(0x6E), 7}, {state_actor_code, 9}},
              {},
              {{reaction_dispatch, self, main_actor}},
              only()},
             {"below 3",
              {{self.s16(0x6E), 2}, {state_actor_code, 4}},
              {},
              {{reaction_dispatch, self, main_actor}},
              only()},
             {"end", {lifecycle, 3}, {}, {{resident_8007A624, self, with({ra, 0x801128F8})}}, only()},
             {"nothing from 4", {lifecycle, 4}, {}, {}, only()},
         });
}

// Two addresses inside the driver are entered directly, past its opening code, so what that code
// leaves in registers and on the stack becomes a precondition.
TEST(StateActorDriver, SecondaryEntriesRunOnTheOpenFrame) {
    // The word at stack + 24 is the saved return address, which is why the rows leave at
    // 0x80109000. State 7 keeps the state table out of the picture.
    const Values open{
        {s0, self}, {s1, main_actor}, {stack.u32(24), 0x80109000}, {self.u32(0xE4), record_e4}, {state, 7}};
    // The entry works from its registers and does not reload: v1 of 4 stores 3 although
    // skip_countdown holds 9, and v0 of 0x10123 stores 0x123 at +0x84. The row starting at
    // 0x801128BC finds its halfword at a0 + 0x264, here 0x1F800364, so state_actor_code is reached
    // only with a0 at 0x1F800000.
    play({"stage-h-01", 0x80112660, {}, open},
         {
             {.name = "the extents from v0, the countdown from v1",
              .given = {{v0, 0x10123}, {v1, 4}, {skip_countdown, 9}, {frame_flag, 1}},
              .calls = closing,
              .holds = {{self.s16(0x84), 0x123}, {self.s16(0x86), 240}, {skip_countdown, 3}},
              .exit = 0x80109000},
             {.name = "no countdown: the state step",
              .given = {{v0, 140}, {v1, 0}, {frame_flag, 0}},
              .calls = {{resident_8004190C, self}},
              .holds = {{skip_countdown, 0}},
              .exit = 0x80109000},
             {.name = "the s16 at a0 + 0x264",
              .given = {{a0, 0x1F800100}, {mem.s16(0x1F800364), 2}},
              .calls = {{resident_80051B04, record_e4, 18, 9}, {reaction_dispatch, self, main_actor}},
              .holds = only({mem.s16(0x1F800364), 9}),
              .exit = 0x80109000,
              .start = 0x801128BC},
         });
}

}  // namespace
}  // namespace test
