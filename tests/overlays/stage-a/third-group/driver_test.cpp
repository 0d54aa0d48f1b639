/*
 * Checks the third group's behaviour as a dispatcher: main state 0 sets the object up, 1 runs the
 * handler of the index at +5, 2 runs an action chosen by the same byte, and 3 passes the record to
 * 0x8007A624. The routines it calls are answered for and not run, so the tests look at which are
 * called and in what order. The recoil and launch handlers are then played by themselves. The
 * launch spawns a copy, which runs this behaviour with action 255.
 */
#include "tests/overlays/stage-a/third-group/scene.h"

namespace test::third_group {
namespace {

// the driver calls variant_limit_test "the range gate" or "the range routine", spawn_copy "the successor spawner"
constexpr Address third_group_behaviour = 0x801356F8, variant_limit_test = 0x80137920, resident_80076D68 = 0x80076D68,
                  resident_800518FC = 0x800518FC, resident_8004766C = 0x8004766C, resident_80077C40 = 0x80077C40,
                  recoil_handler = 0x80136DE0, launch_handler = 0x80136F5C, spawn_copy = 0x801371CC,
                  spawn_sub_kind_actor = 0x8011629C, resident_80077E20 = 0x80077E20;
// launch_spawn_made and object_gate_byte lie at fixed addresses and not in the record, so one
// object's launch can steer the set-up of another.
constexpr Place flags_1B = self.u8(0x1B), half_74 = self.s16(0x74), launch_spawn_made = mem.u8(0x800BFA33),
                object_gate_byte = mem.u8(0x1F800137);

TEST(ThirdGroupObject, SetsItselfUp) {
    constexpr Address resident_800519E0 = 0x800519E0, resident_80051B04 = 0x80051B04,
                      spawn_attached_object = 0x80138398;  // the driver: "the companion spawner"
    // The 7s laid over +0x29 and +0x40 onwards make each stored 0 show. A nonzero answer from
    // resident_800519E0 leaves memory as it was, main state included, so set-up is tried again on
    // the next run. +0x2A takes the byte at 0x80146E9C plus the variant: 8 for variant 0, 9 for
    // variant 1, which launch_spawn_made forces. Half a turn takes 2048 from the heading, 3000 to
    // 952. +0x5E becomes 1 when no companion came back, so a wait for it ends at once.
    play({"stage-a",
          third_group_behaviour,
          {self},
          {{mem.u32(0x800ECFB4), {0x111, 0x222}},
           {mem.u8(0x80146E9C), {8, 9}},
           {self.u32(0xCC), {3, 4, 5}},
           {x, 5},
           {y, -70},
           {z, 8},
           {ground_height, -100},
           {mem.s16(0x1F8001A0), 3000}}},
         {
             {"resident_800519E0 answering nonzero",
              {},
              {resident_800519E0, 1},
              {{resident_800519E0, self, 18, 0x111, 0x8014175C}},
              only()},
             {"with a companion",
              {fill(self + 0x40, 0x80, 7), fill(self + 0x29, 3, 7)},
              {spawn_attached_object, other},
              {resident_800519E0,
               {resident_80077C40, self, animation_set, 0},
               resident_8004766C,
               {0x80049250, self, 0, 530},
               0x80049674,
               must_turn,
               spawn_attached_object,
               {probe_ground, self, -70}},
              only({{main_state, 1},
                    {self.u32(0x10), other},
                    {self.u8(0x29), {0, 8, 0}},
                    {self.u32(0x3C), 0x222},
                    {hold_phase, {1, 0}},
                    {self.s16(0x54), {0, 3000, 0}},
                    {self.u8(0x5E), 0},
                    {self.s16(0x60), 3000},
                    {self.s16(0x68), 0},
                    {half_74, 0},
                    {floor_height, {-100, 5, 8, 120, 240, 100, 120}},
                    {facing_flag, {0, 1}}})},
             {"without one, variant forced, turned by half a turn",
              {launch_spawn_made, 1},
              {must_turn, 1},
              {resident_800519E0,
               {resident_80051B04, 3, 23, 19},
               {resident_80051B04, 4, 23, 20},
               {resident_80051B04, 5, 23, 21},
               etc},
              {{variant, 1}, {self.u8(0x2A), 9}, {self.u8(0x5E), 1}, {heading, 952}, {facing_flag, 1}}},
         });
}

// Set-up holds in s1, where the main state was, the base of the resource words, then 1, then the scratchpad's base.
TEST(ThirdGroupObject, KeepsItsSetUpConstantsInS1) {
    constexpr Address resident_800519E0 = 0x800519E0, spawn_attached_object = 0x80138398;  // "the companion spawner"
    // Checks s1 at the moment of the call, so a call with the right arguments but another value in
    // the register fails. The first base, 0x800ECF58, lies 0x5C below the word at 0x800ECFB4 that
    // the same call takes as an argument.
    const auto s1_is = [](u32 value) { return with({s1, value}); };
    play({"stage-a", third_group_behaviour, {self}}, {
                                                         {"set up",
                                                          {},
                                                          {},
                                                          {{resident_800519E0, s1_is(0x800ECF58)},
                                                           {resident_80077C40, s1_is(1)},
                                                           {resident_8004766C, s1_is(1)},
                                                           {0x80049250, s1_is(1)},
                                                           {0x80049674, s1_is(1)},
                                                           {must_turn, s1_is(0x1F800000)},
                                                           {spawn_attached_object, s1_is(0x1F800000)},
                                                           {probe_ground, s1_is(0x1F800000)}}},
                                                     });
}

TEST(ThirdGroupObject, RunsTheHandlerOfItsHandlerIndex) {
    constexpr Place handler_index = self.u8(5);
    constexpr Address proximity_trigger_handler = 0x80135CB8, place_held_actor = 0x8013698C;
    // The words are places inside the behaviour, not the handlers themselves: index 3 reads
    // 0x8010A2CC, goes to 0x80135A28 and from there calls 0x801366A4.
    const Values table = {mem.u32(0x8010A2C0), {0x801359F8, 0x80135A08, 0x80135A18, 0x80135A28, 0x80135A38}};
    // In main state 1 the range test runs first, even when no handler follows. The +0x2B countdown
    // comes before the object gate: with both set, 3 becomes 2 and the one-frame flag is cleared,
    // while the gate alone leaves the flag set. Code 10 takes index 2 back to 0 and runs the
    // proximity trigger in the same run. With half_turn_state at -1 it also picks a motion and
    // takes the probed 9 as floor height; during a turn both are left out.
    play({"stage-a", third_group_behaviour, {self}, {table, {main_state, 1}, {one_frame_flag_47, 1}}},
         {
             {"proximity trigger",
              {{effect_gate, 1}, {scratch_1F800207, 10}},
              {resident_80076D68, 1},
              {variant_limit_test,
               resident_80076D68,
               proximity_trigger_handler,
               resident_800518FC,
               {place_held_actor, self}},
              only({{result_80076D68, 1}, {one_frame_flag_47, 0}})},
             {"roams", {handler_index, 1}, {}, {variant_limit_test, resident_80076D68, 0x80135EE8}},
             {"the state 2 sequencer", {handler_index, 2}, {}, {variant_limit_test, resident_80076D68, 0x801364F8}},
             {"seize", {handler_index, 3}, {}, {variant_limit_test, resident_80076D68, 0x801366A4}},
             {"the state 4 sequencer", {handler_index, 4}, {}, {variant_limit_test, resident_80076D68, 0x80136C94}},
             {"counts +0x2B down instead of a handler",
              {{self.u8(0x2B), 3}, {object_gate_byte, 1}},
              {},
              {variant_limit_test},
              only({{self.u8(0x2B), 2}, {one_frame_flag_47, 0}})},
             {"held by the object gate", {object_gate_byte, 1}, {}, {variant_limit_test}, only()},
             {"trigger code while turning",
              {{handler_index, 2}, {scratch_1F800207, 10}},
              {},
              {variant_limit_test, resident_80076D68, proximity_trigger_handler},
              only({{kind_active_byte, 2}, {handler_index, {0, 3}}, {hold_phase, {1, 0}}})},
             {"trigger code",
              {{handler_index, 2}, {scratch_1F800207, 10}, {half_turn_state, -1}, {ground_height, 9}},
              {},
              {variant_limit_test, selects_motion(0, 16), probe_ground, resident_80076D68, proximity_trigger_handler},
              {{movement_mode, 1}, {floor_height, 9}}},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{0x8007A624, self}}},
         });
}

TEST(ThirdGroupObject, RunsItsSecondModeActions) {
    constexpr Place action_selector = self.u8(5);
    constexpr Address resident_80080750 = 0x80080750;
    // main_part's +0x40 starts at 7 so that the case which clears it can be told from those that
    // must leave it alone.
    const Scene scene = {
        "stage-a", third_group_behaviour, {self}, {parts, {main_state, 2}, {effect_gate, 1}, {main_part.u32(0x40), 7}}};
    // The recoil goes through resident_80076D68 first and the launch below does not; the range
    // test comes before both.
    for (const int action : {0, 4, 5, 6})
        play(scene, {{"recoil",
                      {action_selector, action},
                      {},
                      {variant_limit_test, resident_80076D68, recoil_handler, resident_800518FC}}});
    for (const int action : {2, 7, 8})
        play(scene, {{"launch",
                      {action_selector, action},
                      {},
                      {variant_limit_test, launch_handler, resident_800518FC},
                      only()}});
    for (const int action : {3, 10, 12}) play(scene, {{"nothing", {action_selector, action}, {}, {resident_800518FC}}});
    // Action 11 asks resident_80080750 before the range test; a 0 turns it into action 2 and
    // launches in the same run. Action 9 ends in main state 3 in all three cases, but
    // launch_spawn_made is set just when the sub-kind actor came back. Action 255 is what
    // spawn_copy stores at +5 of its copy: it waits out the timer in sub-state 0, then adds 10 to
    // y until resident_80076D68 answers 1.
    play(scene, {
                    {"return after a seize",
                     {action_selector, 1},
                     {},
                     {variant_limit_test, resident_80076D68, 0x80137780, resident_800518FC}},
                    {"resident_80080750 answers nonzero",
                     {action_selector, 11},
                     {resident_80080750, 1},
                     {{resident_80080750, self, part_0, 2}},
                     only({main_state, 3})},
                    {"resident_80080750 answers 0",
                     {action_selector, 11},
                     {},
                     {resident_80080750, variant_limit_test, launch_handler, resident_800518FC},
                     only({action_selector, 2})},
                    {"spawns the sub-kind actor",
                     {action_selector, 9},
                     {spawn_sub_kind_actor, 1},
                     {spawn_copy, spawn_sub_kind_actor},
                     only({{main_state, 3}, {main_part.u32(0x40), 0}, {launch_spawn_made, 1}})},
                    {"no sub-kind actor spawned",
                     {action_selector, 9},
                     {},
                     {spawn_copy, spawn_sub_kind_actor},
                     only({main_state, 3})},
                    {"variant 1 runs no spawner",
                     {{action_selector, 9}, {variant, 1}},
                     {},
                     {spawn_copy},
                     only({main_state, 3})},
                    {"the successor counts down",
                     {{action_selector, 255}, {timer, 1}},
                     {},
                     {variant_limit_test, resident_800518FC},
                     only({{timer, 0}, {sub_state, 1}})},
                    {"adds 10 to y",
                     {action_selector, {255, 1}},
                     {resident_80076D68, 2},
                     {variant_limit_test, resident_80076D68, resident_800518FC},
                     only({y, 10})},
                    {"resident_80076D68 answers 1",
                     {action_selector, {255, 1}},
                     {resident_80076D68, 1},
                     {variant_limit_test, resident_80076D68, {start_by_kind, self, 6, 0}, resident_800518FC},
                     {main_state, 3}},
                });
}

TEST(ThirdGroupObject, RecoilsAndRevives) {
    // +0x74 as the recoil names it: 1 when it began in state 4, 0 in state 5, and 0 again at its end
    constexpr Place began_in_state_4 = self.s16(0x74);
    // With 0x40 already set in +0x1B and effect_gate clear, neither 0x800331D8 nor
    // resident_80074590 is called. State 6 leaves +0x74 as it was, unlike 4 and 5. The timer going
    // from 2 to 1 changes nothing else; from 1 to 0 it revives the object into main state 1 with
    // index 1, the roaming handler, and takes bit 0x40 out of 0x41.
    play({"stage-a", recoil_handler, {self}, parts},
         {
             {"sets up the recoil",
              {{state, 4}, {effect_gate, 1}, {hold_phase, 5}, {self.u8(0x2B), 9}},
              {},
              {resident_8004766C,
               {0x800331D8, self, part_0, -100, 0},
               {resident_80077C40, self, animation_set, 23},
               {resident_80077E20, self, 64, 112, 160},
               {resident_80074590, 143, 0, 0}},
              only({{flags_1B, 0x40},
                    {timer, 100},
                    {hold_phase, 1},
                    {self.u8(0x2B), 0},
                    {began_in_state_4, 1},
                    {sub_state, 1}})},
             {"state 5, its own triple",
              {{state, 5}, {flags_1B, 0x40}, {began_in_state_4, 1}},
              {},
              {resident_8004766C, resident_80077C40, {resident_80077E20, self, 144, 128, 129}},
              {began_in_state_4, 0}},
             {"state 6, no triple",
              {{state, 6}, {flags_1B, 0x40}, {began_in_state_4, 1}},
              {},
              {resident_8004766C, resident_80077C40},
              {began_in_state_4, 1}},
             {"counts down", {{sub_state, 1}, {timer, 2}}, {}, {resident_8004766C}, only({timer, 1})},
             {"revives",
              {{main_state, {2, 4, 1, 3}}, {timer, 1}, {flags_1B, 0x41}, {began_in_state_4, 1}, {self.u8(0xD), 1}},
              {},
              {resident_8004766C, selects_motion(1, 4)},
              only({{kind_active_byte, 1},
                    {main_state, {1, 1, 0, 0}},
                    {timer, 0},
                    {flags_1B, 1},
                    {began_in_state_4, 0},
                    {self.u8(0xD), 0}})},
         });
}

TEST(ThirdGroupObject, ClearsTheWords40OfItsLinksWhenLaunched) {
    constexpr Address resident_800495DC = 0x800495DC;
    constexpr Place flight_direction = self.s16(0x48);
    constexpr Record link_6 = record(5), link_17 = record(6);
    // The thirteen words from +0xD8 are entries 6 to 18 of the list at +0xC0. Entry 17 must be
    // cleared and entry 18, part_0, must keep its 7, which fixes where the loop ends. In the
    // copy's own list spawn_copy clears up to entry 5 and leaves entry 6, so the two ranges meet
    // without overlap.
    const Values linked_parts = {
        {self.u32(0xD8),
         {link_6, other, other, other, other, other, other, other, other, other, other, link_17, part_0}},
        {link_6.u32(0x40), 7},
        {link_17.u32(0x40), 7},
        {main_part.u32(0x40), 7},
        {part_0.u32(0x40), 7}};
    // Speed times direction gives 16.16 steps: 16 * 4096 = 0x10000 moves x by 1, -32 moves y by -2
    // and 48 moves z by 3. The y direction then gains 48, from -32 to 16.
    const Values flying = {{sub_state, 1}, {speed, 4096}, {flight_direction, {16, -32, 48}}};
    // Launching and moving take separate runs: sub-state 0 sets direction and speed and spawns the
    // copy, sub-state 1 moves. Variant 1 gets no sub-kind actor after the copy, as with action 9.
    // resident_800495DC is asked from the first moving run, without the countdown the attached
    // object has, and a nonzero answer leads to main state 3.
    play(
        {"stage-a", launch_handler, {self}, {parts, linked_parts}},
        {
            {"sets up the launch",
             {{variant, 1}, {flags_1B, 0x41}},
             {},
             {{resident_80077C40, self, animation_set, 24}, 0x80077768, math::cos, math::sin, spawn_copy},
             only({{flags_1B, 1},
                   {link_6.u32(0x40), 0},
                   {link_17.u32(0x40), 0},
                   {flight_direction, {256, -512, 0}},
                   {speed, 4096},
                   {sub_state, 1}})},
            {"spawns the sub-kind actor",
             {{state, 7}, {effect_gate, 1}},
             {spawn_sub_kind_actor, 1},
             {etc, {resident_80077E20, self, 64, 112, 160}, spawn_copy, spawn_sub_kind_actor, {resident_80074590, 143}},
             {{main_part.u32(0x40), 0}, {launch_spawn_made, 1}}},
            {"moves",
             flying,
             {},
             {{resident_8004766C, self, -0x20000, 0x30000}, {resident_800495DC, self, 90, 90}},
             only({{x, 1}, {y, -2}, {z, 3}, {self.s16(0x58), 384}, {self.s16(0x4A), 16}})},
            {"resident_800495DC answers",
             flying,
             {resident_800495DC, 1},
             {resident_8004766C, resident_800495DC, {start_by_kind, self, 0, 0}},
             {main_state, 3}},
        });
}

}  // namespace
}  // namespace test::third_group
