/*
 * Checks the opponent's frame driver, which chooses its work by the main state at +4. Main state 0
 * prepares the record in two steps, set-up and arming; main state 1 runs one step through a table
 * of addresses and then a shared tail; 2 and 3 give the whole frame to another routine. Within
 * main state 1 a hold counter and two progress bytes can suppress the step or parts of it, yet the
 * tail's clears still happen. The steps steer the driver by writing the step selector, the
 * sub-state and the tail enable in the record.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), companion = record(1);
constexpr Record main_actor{0x800E7E80};
// proximity_test (stage L): "the contact test against the main actor"
// reaction_dispatch (stage L): "handler of the opponent_actor's main state 2"
constexpr Address opponent_driver = 0x8010F9B4, resident_800519E0 = 0x800519E0, resident_actor_alloc_alt = 0x8007A980,
                  resident_object_set_state_table = 0x80040CDC, resident_80041718 = 0x80041718,
                  resident_80041768 = 0x80041768, resident_800782B0 = 0x800782B0, resident_angle_approach = 0x800776F8,
                  resident_rand = 0x8009A450, resident_8004190C = 0x8004190C, resident_80077E7C = 0x80077E7C,
                  resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624, choose_state = 0x8010C598,
                  proximity_test = 0x8010C4AC, reaction_dispatch = 0x8010DD90;
constexpr Place kind_active_byte = self.u8(0), tail_enable = self.u8(1), main_state = self.u8(4),
                step_selector = self.u8(5), sub_state = self.u8(6), step_counter = self.u8(7),
                hold_counter = self.u8(0x2B), step_timer = self.u16(0x40), heading = self.u16(0x56),
                attack_kind = self.s16(0x64), progress_800BF809 = mem.u8(0x800BF809),
                progress_800BF80D = mem.s8(0x800BF80D), progress_800BFA1A = mem.u8(0x800BFA1A),
                step_table = mem.u32(0x801091C0);
// The point the opponent turns towards. The driver reads it afresh when it arms and in the turning
// steps, and passes both coordinates on as signed values.
constexpr Place ref_x = mem.s16(0x1F800160), ref_z = mem.s16(0x1F800164);

// One address per step, 0 to 7. Selectors from 8 up must not reach the table, because there is no
// entry for them.
const Values steps{step_table,
                   {0x8010FC6C, 0x8010FCFC, 0x8010FD0C, 0x8010FD1C, 0x8010FD2C, 0x8010FE00, 0x8010FE10, 0x8010FE18}};
// Four halves from +0x80. Set-up writes them, and so does a frame in main state 1, even one that
// is being held.
const Values sizes{self.s16(0x80), {95, 190, 190, 340}};
// These calls depend on the tail enable as it stands after the step has run, so a step can cancel
// them for its own frame.
const Calls tail{{resident_80077E7C, self}, {resident_800518FC, self}};
// These bytes are cleared at the end of a running frame whether or not the tail's calls were made.
const Values tail_cleared{{self.u8(0x5F), 0}, {self.u8(0x5E), 0}, {self.u8(0x29), 0}};

TEST(OpponentDriver, SetUpWaitsForResident800519E0ThenHandsTheRecordToTheEntrySequenceOrArms) {
    // The fill of 0xEE makes a stray write or a missing clear stand out. The two resource words
    // lie at +0x48 and +0x4C from the table address 0x800ECF58 expected in s1: the first is an
    // argument to resident_800519E0, the second is stored at +0x3C.
    const Values set_up{fill(self, 0x100, 0xEE),
                        {main_state, 0},
                        {step_selector, 0},
                        {mem.u32(0x800ECFA0), 0x80140000},
                        {mem.u32(0x800ECFA4), 0x80150000},
                        {self.u8(0x0D), 0x40},
                        {companion.u8(0x28), 1}};
    // What set-up leaves in the record whichever way it ends. The byte at +0x0D goes from 0x40 to
    // 0x41, so its earlier content is kept, and 0x1F80024C receives the record's own address.
    const Values common{sizes,
                        {self.u8(0x1B), 0},
                        {self.s16(0x54), {0, 0, 0}},
                        {step_timer, 0},
                        {self.u8(0x29), 0},
                        {self.u8(0x5E), 0},
                        {self.u8(0xBF), 0},
                        {tail_enable, 0},
                        {self.u8(0x18), {0x80, 0x80, 0x80}},
                        {self.u8(0x0D), 0x41},
                        {self.u32(0x3C), 0x80150000},
                        {mem.u32(0x1F80024C), self}};
    // Written to the record that the allocator returns. Its +0x10 points back to the opponent, and
    // its byte at +0x28 goes from 1 to 0x81, keeping the low bit.
    const Values companion_fields{{companion.u32(0x1C), 0x8010EA94},
                                  {companion.u8(0x0B), 0x20},
                                  {companion.u32(0x10), self},
                                  {companion.u32(0x18), 0x8002AB5C},
                                  {companion.u8(0x28), 0x81}};
    // Extra stores for the case where the entry sequence still has to run. The step selector is
    // stored as 0, so arming does not follow from here; the record gets 8 in its first byte and a
    // new address at +0x1C instead.
    const Values handed{{kind_active_byte, 8},
                        {self.u8(0xBE), 0},
                        {self.u8(0x7B), 0},
                        {self.u32(0x1C), 0x8010FE74},
                        {step_selector, 0}};
    // While resident_800519E0 answers nonzero, main state and step both stay 0, so the next frame
    // asks again. After that, bit 4 of 0x800BFA1A decides: 0xFF has it and moves to step 1, 0xEF
    // lacks it and hands the record over. A failed allocation, answered with 0, skips only the
    // companion's fields. The ordered row matters because the companion is filled in before the
    // record is handed over.
    play({"stage-l-01", opponent_driver, {self}, set_up},
         {
             {"resident_800519E0 answers nonzero: nothing written, with the resource table in s1",
              {},
              {resident_800519E0, 1},
              {{resident_800519E0, self, 19, 0x80140000, 0x8011AEB8, with({s1, 0x800ECF58})}},
              only()},
             {"entry sequence shown: the state table, and on to the arming",
              {progress_800BFA1A, 0xEF | 0x10},
              {resident_actor_alloc_alt, companion},
              {resident_800519E0, {resident_actor_alloc_alt, 0, 6, 1}},
              only(common + companion_fields + Values{{self.u32(0x7C), 0x8012708C}, {step_selector, 1}})},
             {"entry sequence not shown: handed to it",
              {progress_800BFA1A, 0xEF},
              {resident_actor_alloc_alt, companion},
              {resident_800519E0,
               resident_actor_alloc_alt,
               {resident_object_set_state_table, self, 0x8012708C, 0x8011ADD8},
               {resident_80041718, self, 0, 0, with({ra, 0x8010FB80})}},
              only(common + companion_fields + handed)},
             {"no companion: the set-up goes on without it",
              {progress_800BFA1A, 0},
              {resident_actor_alloc_alt, 0},
              {resident_800519E0, resident_actor_alloc_alt, resident_object_set_state_table, resident_80041718},
              only(common + handed)},
             {.name = "the set-up's stores, in order",
              .given = {progress_800BFA1A, 0},
              .answers = {resident_actor_alloc_alt, companion},
              .stores = {{self.u16(0x80), 95},
                         {self.u16(0x82), 190},
                         {self.u16(0x84), 190},
                         {self.u16(0x86), 340},
                         {self.u8(0x1B), 0},
                         {self.u16(0x58), 0},
                         {self.u16(0x56), 0},
                         {self.u16(0x54), 0},
                         {self.u16(0x40), 0},
                         {self.u8(0x29), 0},
                         {self.u8(0x5E), 0},
                         {self.u8(0xBF), 0},
                         {tail_enable, 0},
                         {self.u8(0x1A), 0x80},
                         {self.u8(0x19), 0x80},
                         {self.u8(0x18), 0x80},
                         {self.u8(0x0D), 0x41},
                         {companion.u32(0x1C), 0x8010EA94},
                         {companion.u8(0x0B), 0x20},
                         {companion.u32(0x10), self},
                         {companion.u32(0x18), 0x8002AB5C},
                         {companion.u8(0x28), 0x81},
                         {self.u32(0x3C), 0x80150000},
                         {mem.u32(0x1F80024C), self},
                         {kind_active_byte, 8},
                         {self.u8(0xBE), 0},
                         {self.u8(0x7B), 0},
                         {self.u32(0x1C), 0x8010FE74},
                         {step_selector, 0}}},
             {"set-up steps from 2 do nothing", {step_selector, 2}, {}, {}, only()},
         });
}

TEST(OpponentDriver, ArmingStartsTheIdleStepFacingTheReferencePoint) {
    // Arming is the second step of main state 0 and opens main state 1 with the idle step,
    // sub-state 0 and the counter at 0. Five halves from +0x64 are cleared and the next, at +0x6E,
    // becomes 3. Of the angle answered, 0x12345, only the low half 0x2345 becomes the heading. The
    // tail does not run on this frame.
    play({"stage-l-01",
          opponent_driver,
          {self},
          {fill(self, 0x100, 0xEE), {main_state, 0}, {step_selector, 1}, {ref_x, -300}, {ref_z, 500}}},
         {
             {"armed",
              {},
              {resident_800782B0, 0x12345},
              {{resident_80041718, self, 0, 0}, {resident_800782B0, self + 0x2C, -300, 500, with({ra, 0x8010FBE4})}},
              only({{main_state, 1},
                    {step_selector, 0},
                    {sub_state, 0},
                    {step_counter, 0},
                    {self.s16(0x64), {0, 0, 0, 0, 0}},
                    {self.s16(0x6E), 3},
                    {self.u8(0x2A), 0},
                    {kind_active_byte, 2},
                    {heading, 0x2345}})},
         });
}

TEST(OpponentDriver, RunningFrameHoldsOrRunsTheStepThenTheTail) {
    // The hold counter is tested before it is lowered: a value of 1 becomes 0 and that frame still
    // runs no step, so a counter of n holds n frames. The tail enable is set to 1 first, which
    // lets a step clear it afterwards; setting it later would undo that. resident_8004190C runs
    // before the step unless the frame is held or 0x800BF809 is set, and it runs even for selector
    // 8, which has no step.
    play({"stage-l-01",
          opponent_driver,
          {self},
          steps + Values{{main_state, 1}, {self.u8(0x29), 1}, {self.u8(0x5E), 1}, {self.u8(0x5F), 1}}},
         {
             {"hold counter frames run no step, and still the tail",
              {{hold_counter, 5}, {step_selector, 1}},
              {},
              tail,
              only(sizes + tail_cleared + Values{{tail_enable, 1}, {hold_counter, 4}})},
             {.name = "the sizes are written before the hold counter is read",
              .given = {hold_counter, 1},
              .calls = tail,
              .accesses = {load(main_state), store(tail_enable, 1), store(self.s16(0x80), 95),
                           store(self.s16(0x82), 190), store(self.s16(0x84), 190), store(self.s16(0x86), 340),
                           load(hold_counter, 1), store(hold_counter, 0), etc}},
             {"no step from 8", {step_selector, 8}, {}, Calls{{resident_8004190C, self}} + tail, {{tail_enable, 1}}},
             {"step 7 runs only the tail",
              {step_selector, 7},
              {},
              Calls{{resident_8004190C, self}} + tail,
              sizes + tail_cleared},
             {"byte 0x800BF809 set: no resident_8004190C", {{step_selector, 200}, {progress_800BF809, 1}}, {}, tail},
             {"step 1",
              {step_selector, 1},
              {},
              Calls{resident_8004190C, {0x8010CD54, self, with({ra, 0x8010FD04})}} + tail},
             {"step 2", {step_selector, 2}, {}, Calls{resident_8004190C, {0x8010D3E8, self}} + tail},
             {"step 3", {step_selector, 3}, {}, Calls{resident_8004190C, {0x8010DC4C, self}} + tail},
             {"step 5",
              {step_selector, 5},
              {},
              Calls{resident_8004190C, {0x8010EFA0, self, with({ra, 0x8010FE08})}} + tail},
             {"step 6",
              {step_selector, 6},
              {},
              Calls{resident_8004190C, {0x8010F1EC, self, with({ra, 0x8010FE18})}} + tail},
             {"a step that clears the tail enable skips the tail's calls",
              {step_selector, 5},
              {0x8010EFA0, sets({tail_enable, 0}, 0)},
              {resident_8004190C, 0x8010EFA0},
              tail_cleared},
             {.name = "a word of its own", .given = {{step_selector, 0}, {step_table, 0x80109000}}, .exit = 0x80109000},
         });
}

TEST(OpponentDriver, IdleStepChoosesTestsForContactAndTurns) {
    // The counter starts at 9 so its reset can be seen: sub-states 0 and 1 clear it, while
    // sub-state 2 and the suppressed frames leave it.
    const Values given{
        steps
        + Values{{main_state, 1}, {step_selector, 0}, {heading, 0x100}, {ref_x, 40}, {ref_z, -40}, {step_counter, 9}}};
    // Turning takes two calls: the angle to the reference point, then an approach from the current
    // heading by at most 128. The answer 0x107FF is cut to 0x7FF before it is passed on, and the
    // stub's 0x180 is 0x100 plus one full step of 128.
    const Calls face_step{{resident_800782B0, self + 0x2C, 40, -40},
                          {resident_angle_approach, 0x7FF, 0x100, 128, with({ra, 0x8010FDF8})}};
    // The choice is made before the contact test, so contact has the last word: choose_state picks
    // step 3 and sub-state 0, and both are overwritten with 1. The attack kind of 5 is not
    // touched, so it still comes from the choice that was dropped. Turning follows either way. A
    // nonzero 0x800BF80D stops the choice, the test and the turn but lets resident_8004190C run,
    // whereas 0x800BF809 stops that as well.
    play(
        {"stage-l-01",
         opponent_driver,
         {self},
         given,
         {{resident_800782B0, 0x107FF}, {resident_angle_approach, 0x180}}},
        {
            {"sub-state 0, no contact",
             {sub_state, 0},
             {},
             Calls{resident_8004190C, {choose_state, self}, {proximity_test, self}} + face_step + tail,
             {{step_counter, 0}, {heading, 0x180}}},
            {"contact overrides the chosen step with step 1, keeping the attack kind",
             {sub_state, 1},
             {{choose_state, sets({{step_selector, 3}, {sub_state, 0}, {attack_kind, 5}}, 0)}, {proximity_test, 1}},
             Calls{resident_8004190C, choose_state, proximity_test, {resident_80041768, self, 3, 4}} + face_step + tail,
             {{tail_enable, 1},
              {kind_active_byte, 2},
              {step_selector, 1},
              {sub_state, 1},
              {attack_kind, 5},
              {step_counter, 0},
              {heading, 0x180}}},
            {"later sub-states only turn",
             {sub_state, 2},
             {},
             Calls{resident_8004190C} + face_step + tail,
             {{step_counter, 9}}},
            {"held by progress_800BF80D",
             {{sub_state, 1}, {progress_800BF80D, -1}},
             {},
             Calls{resident_8004190C} + tail,
             {{step_counter, 9}}},
            {"byte 0x800BF809 set: no resident_8004190C and no change",
             {{sub_state, 1}, {progress_800BF809, 1}},
             {},
             tail,
             {{step_counter, 9}}},
        });
}

TEST(OpponentDriver, PauseStepDrawsItsTimeThenReturnsToTheIdleStep) {
    const Values given{steps + Values{{main_state, 1}, {step_selector, 4}, {ref_x, 1}, {ref_z, 2}}};
    // A pause frame turns only in sub-state 1. The frame that draws the time makes neither of
    // these calls, and sub-state 2 makes no turn either.
    const Calls face_step{{resident_800782B0, self + 0x2C, 1, 2}, resident_angle_approach};
    // Sub-state 0 makes these calls once, then moves to sub-state 1, so the random number is not
    // drawn again during the countdown.
    const Calls drawn{resident_8004190C, {resident_80041768, self, 10, 4}, resident_rand};
    // The length is 40 plus bits 4 and 5 of the random number, that is 40 + (r & 0x30). 0x1F keeps
    // 0x10 and gives 56, 0xEF keeps 0x20 and gives 72, and 0xFFFF keeps 0x30 and gives 88. The
    // timer is lowered before it is tested, so 2 becomes 1 and the pause goes on, while 1 becomes
    // 0 and ends it in the same frame. Ending returns to step 0 and sub-state 0 and clears the
    // attack kind. With 0x800BF809 set, nothing is drawn and the step stays where it was.
    play({"stage-l-01", opponent_driver, {self}, given},
         {
             {"the step timer runs, turning",
              {{sub_state, 1}, {step_timer, 2}},
              {},
              Calls{resident_8004190C} + face_step + tail,
              {{step_timer, 1}, {sub_state, 1}}},
             {"the time is up, and that frame still turns",
              {{sub_state, 1}, {step_timer, 1}, {attack_kind, 3}},
              {},
              Calls{resident_8004190C, {resident_80041768, self, 0, 10}} + face_step + tail,
              {{step_timer, 0}, {step_selector, 0}, {sub_state, 0}, {attack_kind, 0}}},
             {"then nothing", {sub_state, 2}, {}, Calls{resident_8004190C} + tail},
             {"byte 0x800BF809 set",
              {{sub_state, 0}, {progress_800BF809, 1}},
              {},
              tail,
              {{sub_state, 0}, {step_timer, 0}}},
             {"a pause of 40, without a turn",
              {sub_state, 0},
              {resident_rand, 0x00},
              drawn + tail,
              {{step_timer, 40}, {sub_state, 1}}},
             {"then 56", {sub_state, 0}, {resident_rand, 0x1F}, drawn + tail, {{step_timer, 56}}},
             {"then 72", {sub_state, 0}, {resident_rand, 0xEF}, drawn + tail, {{step_timer, 72}}},
             {"then 88", {sub_state, 0}, {resident_rand, 0xFFFF}, drawn + tail, {{step_timer, 88}}},
         });
}

TEST(OpponentDriver, MainStatesTwoAndThreeHandTheFrameOn) {
    // These main states bypass the running frame altogether: no tail, no sizes and no write to the
    // tail enable, which the 0xEE fill would reveal. Main state 2 receives the main actor as a
    // second argument. At 4 the driver returns without a call, with the main actor's address still
    // in a1.
    play({"stage-l-01", opponent_driver, {self}, {fill(self, 0x100, 0xEE)}},
         {
             {"main state 2: reaction_dispatch, given the main actor",
              {main_state, 2},
              {},
              {{reaction_dispatch, self, main_actor}},
              only()},
             {"main state 3: resident_8007A624",
              {main_state, 3},
              {},
              {{resident_8007A624, self, with({ra, 0x8010FE60})}},
              only()},
             {"nothing from 4", {main_state, 4}, {}, {}, only({{a0, 1}, {a1, main_actor}})},
         });
}

}  // namespace
}  // namespace test
