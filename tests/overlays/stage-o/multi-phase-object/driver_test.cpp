/*
 * Calls the driver of a multi-phase object once per case and checks the calls it makes and the
 * fields it changes. The main-state byte selects set-up, the active frame, the reaction routine or
 * the ending call. Set-up either prepares an activation for the next frame or hands the object on.
 * An active frame refreshes the extents, goes through a handler table by sub-state unless it is
 * held off, and ends with closing calls and clears. Sub-state 4, the rest, returns to sub-state 0,
 * the chooser, and both keep their progress in step.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), child = record(1);
constexpr Record main_actor{0x800E7E80};
constexpr Address multi_phase_driver = 0x80110FE8, resident_800519E0 = 0x800519E0,
                  resident_actor_alloc_alt = 0x8007A980, resident_object_set_state_table = 0x80040CDC,
                  resident_80041718 = 0x80041718, resident_80041768 = 0x80041768, resident_800782B0 = 0x800782B0,
                  resident_angle_approach = 0x800776F8, resident_rand = 0x8009A450, resident_8004190C = 0x8004190C,
                  resident_80077E7C = 0x80077E7C, resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624,
                  choose_state = 0x8010DD0C, proximity_test = 0x8010DC20, reaction_dispatch = 0x8010F504;
// step is the position within the current sub-state, so code that changes sub_state also has to
// leave step right for the next handler. The hold-off and the timer are separate counts: the first
// suspends the handlers as a whole, the second measures the rest.
constexpr Place kind_active_byte = self.u8(0), active_frame_flag = self.u8(1), main_state = self.u8(4),
                sub_state = self.u8(5), step = self.u8(6), repeat_count = self.u8(7),
                hold_off_countdown = self.u8(0x2B), timer = self.u16(0x40), heading = self.u16(0x56),
                progress_800BF809 = mem.u8(0x800BF809), progress_800BF80D = mem.s8(0x800BF80D),
                progress_800BFA1A = mem.u8(0x800BFA1A), handlers = mem.u32(0x801091B4);
// The object turns towards this scratchpad position. Only x and z are passed on, so height plays
// no part in the heading.
constexpr Place ref_x = mem.s16(0x1F800160), ref_z = mem.s16(0x1F800164);

// Set-up stores these four halfwords and an active frame stores them again, even when it is held
// off.
const Values extents{self.s16(0x80), {90, 180, 170, 270}};
// These two calls close an active frame, in this order, provided the active-frame flag is still
// set once the handler has returned.
const Calls frame_tail_calls{{resident_80077E7C, self}, {resident_800518FC, self}};
// An active frame clears these bytes at its end whether or not the closing calls were made. The
// active-frame cases start them at 1, since a clear from 0 would not show.
const Values tail_bytes_cleared{{self.u8(0x5F), 0}, {self.u8(0x5E), 0}, {self.u8(0x29), 0}};
// Entry n is the jump target for sub-state n, so the table serves 0 to 7. An entry need not be the
// working routine itself: entry 1, 0x8011133C, leads to the call of 0x8010E4C8. Entries 0 and 4
// are the chooser and the rest, which are tested on their own below.
const Values handler_table{
    handlers, {0x801112AC, 0x8011133C, 0x8011134C, 0x8011135C, 0x8011136C, 0x80111440, 0x80111450, 0x80111460}};

TEST(MultiPhaseDriver, MainStatesAndSetUpStepsOutsideTheirRangeDoNothing) {
    // Filling the object with 0xEE gives its 256 bytes a known value, so that only() with no
    // entries reports a stray store. States 2 and 3 both find the main actor in a1, although only
    // state 2 is shown passing it as an argument.
    play({"stage-o-01", multi_phase_driver, {self}, {fill(self, 0x100, 0xEE)}},
         {
             {"main state 4", {main_state, 4}, {}, {}, only()},
             {"main state 0xFF", {main_state, 0xFF}, {}, {}, only()},
             {"sub-state 2 of main state 0", {{main_state, 0}, {sub_state, 2}}, {}, {}, only()},
             {"main state 2 hands the object and the main actor on",
              {main_state, 2},
              {},
              {{reaction_dispatch, self, main_actor}},
              only()},
             {"main state 3 calls resident_8007A624, the main actor still in a1",
              {main_state, 3},
              {},
              {{resident_8007A624, self, with({{a1, main_actor}})}},
              only()},
         });
}

TEST(MultiPhaseDriver, SetUpRetriesResident800519E0ThenActivatesOrHandsToThePath) {
    // The object's byte at 0x0D starts at 0x40 and the child's at 0x28 at 1; the results 0x41 and
    // 0x81 show a bit being added with the old ones kept. Of the two global words, the first is
    // passed to resident_800519E0 and the second ends up in the object at 0x3C.
    const Values set_up{
        fill(self, 0x100, 0xEE),           {main_state, 0},       {sub_state, 0},     {mem.u32(0x800ECFA0), 0x80140000},
        {mem.u32(0x800ECFA4), 0x80150000}, {self.u8(0x0D), 0x40}, {child.u8(0x28), 1}};
    // These are stored on both ways out of set-up, and only after resident_800519E0 has answered
    // 0. heading is not among them, because it ends as 0 on one way and as 0x5B4 on the other.
    const Values common{extents,
                        {self.u8(0x1B), 0},
                        {self.u16(0x54), 0},
                        {self.u16(0x58), 0},
                        {timer, 0},
                        {self.u8(0x29), 0},
                        {self.u8(0x5E), 0},
                        {active_frame_flag, 0},
                        {self.u8(0x18), {0x80, 0x80, 0x80}},
                        {self.u8(0x0D), 0x41},
                        {self.u32(0x3C), 0x80150000},
                        {mem.u32(0x1F80024C), self}};
    // At 0x10 the child gets its link back to the object. These stores depend on the allocation:
    // when it answers 0 they are skipped, and the rest of set-up goes on without a child.
    const Values child_written{{child.u32(0x1C), 0x80110208},
                               {child.u8(0x0B), 0x20},
                               {child.u32(0x10), self},
                               {child.u32(0x18), 0x8002AB5C},
                               {child.u8(0x28), 0x81}};
    // A nonzero answer from resident_800519E0 leaves both state bytes at 0, so the next frame
    // tries the same step again. After an answer of 0, the bit of value 4 in 0x800BFA1A decides:
    // set, sub-state 1 leaves the activation to the next frame; clear, the object gets kind byte 8
    // and the word 0x801114C4 at 0x1C. 0xFB is a byte with only that bit missing. heading is first
    // stored as 0 on both ways, so the hand-over has to store its 0x5B4 after the common part.
    play({"stage-o-01", multi_phase_driver, {self}, set_up},
         {
             {"resident_800519E0 answers nonzero: nothing written",
              {},
              {resident_800519E0, 1},
              {{resident_800519E0, self, 0x12, 0x80140000, 0x8011C0AC}},
              only()},
             {"bit value 4 of 0x800BFA1A set: activation next frame",
              {progress_800BFA1A, 4},
              {resident_actor_alloc_alt, child},
              {resident_800519E0, {resident_actor_alloc_alt, 0, 6, 1}},
              only(common + child_written + Values{{heading, 0}, {self.u32(0x7C), 0x80126CD8}, {sub_state, 1}})},
             {"bit value 4 clear: handed to the path, even without a child",
              {progress_800BFA1A, 0xFB},
              {resident_actor_alloc_alt, 0},
              {resident_800519E0,
               resident_actor_alloc_alt,
               {resident_object_set_state_table, self, 0x80126CD8, 0x8011BFC4},
               {resident_80041718, self, 0, 0}},
              only(common
                   + Values{{kind_active_byte, 8},
                            {self.u8(0xBE), 0},
                            {heading, 0x5B4},
                            {self.u8(0x7B), 0},
                            {self.u32(0x1C), 0x801114C4},
                            {sub_state, 0}})},
             {.name = "the set-up's stores, in order",
              .given = {progress_800BFA1A, 4},
              .answers = {resident_actor_alloc_alt, child},
              .stores = {{self.u16(0x80), 90},
                         {self.u16(0x82), 180},
                         {self.u16(0x84), 170},
                         {self.u16(0x86), 270},
                         {self.u8(0x1B), 0},
                         {self.u16(0x58), 0},
                         {self.u16(0x56), 0},
                         {self.u16(0x54), 0},
                         {self.u16(0x40), 0},
                         {self.u8(0x29), 0},
                         {self.u8(0x5E), 0},
                         {active_frame_flag, 0},
                         {self.u8(0x1A), 0x80},
                         {self.u8(0x19), 0x80},
                         {self.u8(0x18), 0x80},
                         {self.u8(0x0D), 0x41},
                         {child.u32(0x1C), 0x80110208},
                         {child.u8(0x0B), 0x20},
                         {child.u32(0x10), self},
                         {child.u32(0x18), 0x8002AB5C},
                         {child.u8(0x28), 0x81},
                         {self.u32(0x3C), 0x80150000},
                         {mem.u32(0x1F80024C), self},
                         {self.u32(0x7C), 0x80126CD8},
                         {sub_state, 1}}},
             {.name = "the hand-over's stores, in order",
              .answers = {resident_actor_alloc_alt, 0},
              .stores = {{self.u16(0x80), 90},  {self.u16(0x82), 180},        {self.u16(0x84), 170},
                         {self.u16(0x86), 270}, {self.u8(0x1B), 0},           {self.u16(0x58), 0},
                         {self.u16(0x56), 0},   {self.u16(0x54), 0},          {self.u16(0x40), 0},
                         {self.u8(0x29), 0},    {self.u8(0x5E), 0},           {active_frame_flag, 0},
                         {self.u8(0x1A), 0x80}, {self.u8(0x19), 0x80},        {self.u8(0x18), 0x80},
                         {self.u8(0x0D), 0x41}, {self.u32(0x3C), 0x80150000}, {mem.u32(0x1F80024C), self},
                         {kind_active_byte, 8}, {self.u8(0xBE), 0},           {heading, 0x5B4},
                         {self.u8(0x7B), 0},    {self.u32(0x1C), 0x801114C4}, {sub_state, 0}}},
         });
}

TEST(MultiPhaseDriver, ActivationSetsState1FacingRefPosition) {
    // The two calls see the object at different stages: at the first, the main state is already 1
    // but the kind byte still has its old 0xEE; by the second it is 2. Only the low 16 bits of the
    // angle are kept, so 0x12345 becomes the heading 0x2345. Sub-state, step and repeat count are
    // cleared together, which makes the first active frame start in the chooser at step 0.
    play({"stage-o-01",
          multi_phase_driver,
          {self},
          {fill(self, 0x100, 0xEE), {main_state, 0}, {sub_state, 1}, {ref_x, -300}, {ref_z, 500}}},
         {{.name = "active",
           .answers = {resident_800782B0, 0x12345},
           .calls = {{resident_80041718, self, 0, 0,
                      with({{main_state, 1}, {self.u16(0x6E), 3}, {kind_active_byte, 0xEE}})},
                     {resident_800782B0, self + 0x2C, -300, 500, with({{kind_active_byte, 2}})}},
           .holds = only({{main_state, 1},
                          {sub_state, {0, 0, 0}},
                          {self.s16(0x64), {0, 0, 0, 0, 0, 3}},
                          {self.u8(0x2A), 0},
                          {kind_active_byte, 2},
                          {heading, 0x2345}})}});
}

TEST(MultiPhaseDriver, ActiveFrameHoldsOffOrRunsTheHandlerOfItsSubState) {
    // A countdown of 5 becomes 4 and the frame goes straight to its end, without even the call of
    // resident_8004190C. Otherwise that call comes before the handler, unless 0x800BF809 is
    // nonzero. Sub-state 8 lies past the table and runs no handler, so the range has to be tested
    // before the entry is read. A handler that clears the active-frame flag drops both closing
    // calls, but the three bytes are still cleared. The last case puts a foreign address in entry
    // 0 to show that the jump really goes through the table in memory.
    play({"stage-o-01",
          multi_phase_driver,
          {self},
          handler_table + Values{{main_state, 1}, {self.u8(0x29), 1}, {self.u8(0x5E), 1}, {self.u8(0x5F), 1}}},
         {
             {"the hold-off skips the handler, progress_800BF809 or not",
              {{hold_off_countdown, 5}, {progress_800BF809, 0}, {sub_state, 1}},
              {},
              frame_tail_calls,
              only(extents + tail_bytes_cleared + Values{{active_frame_flag, 1}, {hold_off_countdown, 4}})},
             {.name = "a held-off frame's stores, in order",
              .given = {hold_off_countdown, 1},
              .stores = {{active_frame_flag, 1},
                         {self.s16(0x80), 90},
                         {self.s16(0x82), 180},
                         {self.s16(0x84), 170},
                         {self.s16(0x86), 270},
                         {hold_off_countdown, 0},
                         {self.u8(0x5F), 0},
                         {self.u8(0x5E), 0},
                         {self.u8(0x29), 0}}},
             {"no handler from 8",
              {sub_state, 8},
              {},
              Calls{{resident_8004190C, self}} + frame_tail_calls,
              only(extents + tail_bytes_cleared + Values{{active_frame_flag, 1}})},
             {"0x800BF809 set: no resident_8004190C call",
              {{sub_state, 8}, {progress_800BF809, 1}},
              {},
              frame_tail_calls},
             {"sub-state 1: func_8010E4C8",
              {sub_state, 1},
              {},
              Calls{resident_8004190C, {0x8010E4C8, self}} + frame_tail_calls},
             {"sub-state 2: func_8010EB5C",
              {sub_state, 2},
              {},
              Calls{resident_8004190C, {0x8010EB5C, self}} + frame_tail_calls},
             {"sub-state 3: func_8010F3C0",
              {sub_state, 3},
              {},
              Calls{resident_8004190C, {0x8010F3C0, self}} + frame_tail_calls},
             {"sub-state 5: func_801108C0",
              {sub_state, 5},
              {},
              Calls{resident_8004190C, {0x801108C0, self}} + frame_tail_calls},
             {"sub-state 6: func_80110B28",
              {sub_state, 6},
              {},
              Calls{resident_8004190C, {0x80110B28, self}} + frame_tail_calls},
             {"sub-state 7: func_80110D7C",
              {sub_state, 7},
              {},
              Calls{resident_8004190C, {0x80110D7C, self}} + frame_tail_calls},
             {"a handler that clears the active-frame flag skips the frame tail's calls",
              {sub_state, 7},
              {0x80110D7C, sets({active_frame_flag, 0}, 0)},
              {resident_8004190C, 0x80110D7C},
              tail_bytes_cleared},
             {.name = "a word of its own leaves to the host",
              .given = {{sub_state, 0}, {handlers, 0x80109000}},
              .exit = 0x80109000},
         });
}

TEST(MultiPhaseDriver, ChooserPicksAMoveTestsWhetherTheMainActorIsNearAndTurns) {
    // repeat_count starts at 9 as a marker. Steps 0 and 1 reset it to 0, so a 9 afterwards shows
    // that the choosing part did not run.
    const Values given{{main_state, 1}, {sub_state, 0}, {handlers, 0x801112AC}, {heading, 0x100},
                       {ref_x, 40},     {ref_z, -40},   {repeat_count, 9}};
    // The angle answer 0x107FF reaches resident_angle_approach as 0x7FF, so its upper half is
    // dropped on the way. The other arguments are the present heading and a step of 0x80, and the
    // answer, 0x180 here, becomes the new heading.
    const Calls turn{{resident_800782B0, self + 0x2C, 40, -40}, {resident_angle_approach, 0x7FF, 0x100, 0x80}};
    // Step 1 is stored before choose_state runs; stored afterwards, it would overwrite a step set
    // by that routine. Step 1 calls choose_state and the proximity test again. When the main actor
    // is near, sub-state 1 is set, yet the object still turns in this frame and the new handler is
    // not called until a later one. From step 2 on only the turning remains. A nonzero 0x800BF80D
    // stops the turning as well, but neither resident_8004190C nor the closing calls.
    play({"stage-o-01",
          multi_phase_driver,
          {self},
          given,
          {{resident_800782B0, 0x107FF}, {resident_angle_approach, 0x180}}},
         {
             {"step 0, no contact: step 1 is stored before func_8010DD0C",
              {step, 0},
              {},
              Calls{resident_8004190C, {choose_state, self, with({{step, 1}})}, {proximity_test, self}} + turn
                  + frame_tail_calls,
              {{step, 1}, {repeat_count, 0}, {heading, 0x180}}},
             {"the main actor is near",
              {step, 1},
              {proximity_test, 1},
              Calls{resident_8004190C,
                    choose_state,
                    proximity_test,
                    {resident_80041768, self, 3, 4,
                     with({{kind_active_byte, 2}, {sub_state, 1}, {step, 1}, {active_frame_flag, 1}})}}
                  + turn + frame_tail_calls,
              {{active_frame_flag, 1},
               {kind_active_byte, 2},
               {sub_state, 1},
               {step, 1},
               {repeat_count, 0},
               {heading, 0x180}}},
             {"later steps only turn",
              {step, 2},
              {},
              Calls{resident_8004190C} + turn + frame_tail_calls,
              {{repeat_count, 9}}},
             {"a nonzero 0x800BF80D stops the chooser",
              {{step, 1}, {progress_800BF80D, -1}},
              {},
              Calls{resident_8004190C} + frame_tail_calls,
              {{repeat_count, 9}}},
             {"progress_800BF809", {{step, 1}, {progress_800BF809, 1}}, {}, frame_tail_calls, {{repeat_count, 9}}},
         });
}

// The length of the rest is 40 plus the bits of value 0x10 and 0x20 from the random number, so it
// is 40, 56, 72 or 88 frames. 0xFFCF has those two bits clear among its low 16 and gives 40; 0x30
// has just those two set and gives 88.
TEST(MultiPhaseDriver, RestDrawsItsTimeThenSetsSubState0) {
    // Only entry 4 is filled in with a target, so the rest is the one handler that these cases can
    // reach through the table.
    const Values given{{main_state, 1}, {sub_state, 4}, {handlers, {0, 0, 0, 0, 0x8011136C}}, {ref_x, 1}, {ref_z, 2}};
    const Calls turn{{resident_800782B0, self + 0x2C, 1, 2}, resident_angle_approach};
    // Step 1 counts down first and then tests for 0, so 1 ends the rest, while 0 wraps to 0xFFFF
    // and goes on counting. At the end sub_state, step and the halfword at 0x64 go back to 0, so
    // the chooser begins afresh on the next frame. The object turns in that last frame too, but
    // not in step 0, which only draws the time. With 0x800BF809 nonzero, step 0 does not draw a
    // time at all.
    play({"stage-o-01", multi_phase_driver, {self}, given},
         {
             {"the timer runs",
              {{step, 1}, {timer, 2}},
              {},
              Calls{resident_8004190C} + turn + frame_tail_calls,
              {{timer, 1}, {sub_state, 4}}},
             {"the time is up",
              {{step, 1}, {timer, 1}, {self.s16(0x64), 3}},
              {},
              Calls{resident_8004190C, {resident_80041768, self, 0, 0xA}} + turn + frame_tail_calls,
              {{timer, 0}, {sub_state, 0}, {step, 0}, {self.s16(0x64), 0}}},
             {"a timer of 0 wraps and goes on",
              {{step, 1}, {timer, 0}},
              {},
              Calls{resident_8004190C} + turn + frame_tail_calls,
              {{timer, 0xFFFF}, {sub_state, 4}, {step, 1}}},
             {"later steps do nothing", {step, 2}, {}, Calls{resident_8004190C} + frame_tail_calls},
             {"progress_800BF809", {{step, 0}, {progress_800BF809, 1}}, {}, frame_tail_calls},
             {"the shortest rest",
              {step, 0},
              {resident_rand, 0xFFCF},
              Calls{resident_8004190C, {resident_80041768, self, 0xA, 4}, resident_rand} + frame_tail_calls,
              {{timer, 40}, {step, 1}}},
             {.name = "the longest rest",
              .given = {step, 0},
              .answers = {resident_rand, 0x30},
              .holds = {{timer, 88}, {step, 1}}},
         });
}

}  // namespace
}  // namespace test
