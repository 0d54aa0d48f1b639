/*
 * Runs the group's state handlers from fixed entry addresses in the stage-a module and checks, for
 * each named case, the calls made and the values left behind. The state byte selects a handler,
 * sub_state and step select the place inside it, and timer counts down its waits. A case covers
 * one run, so a longer sequence is tested as a chain in which one case's expected values reappear
 * as another's given values. Three of the tests share the roam scene, since they enter at the same
 * address and differ only in the sub-state and step they start from.
 */
#include "tests/overlays/stage-a/third-group/scene.h"

namespace test::third_group {
namespace {

// record_ahead: "trail effect", the proximity trigger's "periodic spawner"; reach_test: the "reaction test"
constexpr Address distance_band = 0x80137500, record_ahead = 0x801379BC, step_half_turn = 0x80137410,
                  movement_step = 0x801375D4, reach_test = 0x80137A90, resident_rand = 0x8009A450;
// progress_counter is +4 of the record that self points to at +0x38. The sequencers wait for it to
// reach 1 or 2 before they move, open the window or give a cue.
constexpr Place part_0_y = part_0.s32(0x30), progress_counter = progress_record.u16(4);

// Builds both starting and expected positions. The default time of 0 carries meaning in an
// expectation: the proximity trigger's hold that starts at in(3, 0, 1) must end at in(0, 0), so
// its timer has to go from 1 to 0.
Values in(int in_sub_state, int in_step, int time = 0) {
    return {{sub_state, in_sub_state}, {step, in_step}, {timer, time}};
}
// The three values fill consecutive bytes from state at +5, so sub_state at +6 and step at +7 are
// cleared too. Several closing cases start with step at 2, because a handler that left the step
// alone would otherwise pass.
const Values back_in_state_1 = {state, {1, 0, 0}};

// State 0 in order: sub-state 0 waits for a band above 0, 1 waits for band 2 and falls back at 0
// or below, 2 plays the start sequence and hands over to state 1, and 3 holds before it returns to
// 0. A must_turn answer of 1 comes before the band test and starts a half turn by setting
// half_turn_state to 0.
TEST(ThirdGroupHandlers, ProximityTrigger) {
    // half_turn_state is -1 in the scene, which means no turn is under way; the case that gives 1
    // shows step_half_turn being called and the sequence held back. The heights 141 and 140 lie on
    // either side of the limit for the effect: at 141 the step stays at 1, at 140 start_by_kind is
    // called and the step goes on to 2. The near-band case starts from step 5 so that the reset to
    // 0 can be seen.
    play({.modules = "stage-a",
          .start = 0x80135CB8,
          .arguments = {self},
          .given = {parts, {half_turn_state, -1}},
          .ignore = {distance_band, record_ahead}},
         {
             {"turns toward ref_position", {}, {must_turn, 1}, {must_turn}, only({half_turn_state, 0})},
             {"band above 0", {}, {distance_band, 1}, {must_turn}, only(in(1, 0, 1))},
             {"band 0 or below", in(1, 0, 1), {}, {etc}, only({sub_state, 0})},
             {"near band", in(1, 5, 1), {distance_band, 2}, {etc}, only(in(2, 0))},
             {"finishes its turn first", {in(2, 0), {half_turn_state, 1}}, {}, {{step_half_turn, self}}, only()},
             {"starts its sequence", {in(2, 0), {part_0_y, 141}}, {}, selects_motion(1, 6), only(in(2, 1, 5))},
             {"the effect plays",
              {in(2, 1, 5), {part_0_y, 140}},
              {},
              {{start_by_kind, self, 0, 1}},
              only({in(2, 2, 4), {kind_active_byte, 1}})},
             {.name = "reads part 0's height before the home floor height",
              .given = {in(2, 1, 5), {part_0_y, 140}},
              .accesses = {etc, load(self.u32(0xC0)), load(part_0_y), load(floor_height), store(kind_active_byte, 1),
                           etc}},
             {"sequence ends",
              {in(2, 2, 1), {movement_mode, 1}},
              {},
              {},
              only({back_in_state_1, {kind_active_byte, 1}, {timer, 0}, {movement_mode, 0}})},
             {"holds on the trigger code", {in(3, 0), {scratch_1F800207, 10}}, {}, {must_turn}, only({timer, 60})},
             {"hold ends", in(3, 0, 1), {}, {must_turn}, only(in(0, 0))},
         });
}

// The table at 0x8010A2D8 must be filled because the handler finds its step code through it. It
// has eight entries, and the cases below take sub-state 0 through steps 0 to 7. The two ignored
// callees are left out of the expected calls, but a case can still set their answers, as rolls
// does.
const Scene roam = {
    .modules = "stage-a",
    .start = 0x80135EE8,
    .arguments = {self},
    .given = {parts,
              {ground_height, -9},
              {state, 1},
              {mem.u32(0x8010A2D8),
               {0x80135F74, 0x80135FB8, 0x8013600C, 0x801361B4, 0x801361F8, 0x8013622C, 0x80136278, 0x801362BC}}},
    .ignore = {distance_band, resident_rand}};

// Sub-state 0, steps 0 to 2: an optional motion, a wait under the reaction test, then the
// decision. The band and a random number together choose a walk (sub-state 1), a pause (sub-state
// 2), one of states 2 to 4, or the way back to state 0.
TEST(ThirdGroupHandlers, Decide) {
    // 0x30 is a multiple of 16, so it leaves the low four bits alone: number 12 is returned as 60,
    // whose low four bits are 12 again. The extra high bits show that the handler doesn't compare
    // the raw answer.
    const auto rolls = [](int band, int number) -> Answers {
        return {{distance_band, band}, {resident_rand, 0x30 + number}};
    };
    // Covers state and sub_state only. The step byte isn't in the list, so it keeps the 2 that
    // deciding gave it.
    const auto goes_to = [](int next_state) -> Values { return {{state, {next_state, 0}}, {chose_middle_band, 0}}; };
    // The timer is 1 so that this run ends the wait. chose_middle_band starts at 7, a value no
    // decision writes, so that storing 0 and storing 1 both show up as changes.
    const Values deciding = {in(0, 2, 1), {chose_middle_band, 7}};
    // The numbers sit at the edges of the ranges. Below the near band, 1 gives a walk of 90, 2 to
    // 5 a walk of 60, 6 to 10 a pause with motion 1, and 11 a pause with motion 2. At band 2, 1
    // gives a walk of 30, 2 to 7 go to state 2, 8 to 11 to state 3, and 12 to state 4. must_turn
    // is asked before the band counts, and a band of -1 has no effect while the timer still runs.
    play(roam, {
                   {"selects motion 3", {}, {resident_rand, 1}, selects_motion(3, 4), only(in(0, 1, 30))},
                   {"or not", {timer, 9}, {resident_rand, 2}, {}, only(in(0, 1, 0))},
                   {"the reaction test answers", in(0, 1, 9), {reach_test, 1}, {reach_test}, only(in(3, 0, 9))},
                   {"waits, then decides", in(0, 1, 0), {}, {reach_test, selects_motion(1, 8)}, only(in(0, 2, 150))},
                   {"must turn",
                    deciding,
                    {must_turn, 1},
                    {must_turn, probe_ground, selects_motion(0, 6)},
                    only({in(0, 3, 6), {floor_height, -9}})},
                   {"waits", in(0, 2, 2), {distance_band, -1}, {must_turn}, only({timer, 1})},
                   {"back to the proximity trigger",
                    deciding,
                    {distance_band, -1},
                    {must_turn, probe_ground, selects_motion(0, 8)},
                    only({{kind_active_byte, 2}, {movement_mode, 1}, {state, 0}, {timer, 0}, {floor_height, -9}})},
                   {"a walk of 90", deciding, rolls(0, 1), {must_turn}, only({in(1, 0, 90), {chose_middle_band, 1}})},
                   {"a walk of 60", deciding, rolls(1, 2), {must_turn}, in(1, 0, 60)},
                   {"a walk of 60 still", deciding, rolls(1, 5), {must_turn}, in(1, 0, 60)},
                   {"pauses", deciding, rolls(0, 6), {must_turn, selects_motion(1, 8)}, in(2, 2, 90)},
                   {"as well", deciding, rolls(0, 10), {must_turn, selects_motion(1, 8)}},
                   {"pauses with motion 2", deciding, rolls(0, 11), {must_turn, selects_motion(2, 8)}, in(2, 2, 90)},
                   {"a walk of 30 at the near band",
                    deciding,
                    rolls(2, 1),
                    {must_turn},
                    only({in(1, 0, 30), {chose_middle_band, 0}})},
                   {"to the state 2 sequencer", deciding, rolls(2, 2), {must_turn}, only(goes_to(2))},
                   {"to the state 2 sequencer still", deciding, rolls(2, 7), {must_turn}, only(goes_to(2))},
                   {"to the seize", deciding, rolls(2, 8), {must_turn}, only(goes_to(3))},
                   {"to the seize still", deciding, rolls(2, 11), {must_turn}, only(goes_to(3))},
                   {"to the state 4 sequencer", deciding, rolls(2, 12), {must_turn}, only(goes_to(4))},
               });
}

// Continues from step 3, where a must_turn answer of 1 sends the decision. Steps 3 and 4 start
// kind 2 and wait, step 5 makes the half turn, and steps 6 and 7 start kind 1 and wait. The end
// goes back to step 2 with a fresh wait of 150, so the opening motion of step 0 isn't repeated.
TEST(ThirdGroupHandlers, TurnsWithItsActiveByteAt2) {
    // With a floor height of 0, a part 0 height of -21 gives -21 + 20 = -1 and holds the effect
    // back, while -20 gives 0 and lets it start. The timer drops from 5 to 4 in both cases, so the
    // wait for the height uses up the same count as the wait after it.
    play(roam, {
                   {"h + 20 less than the home floor height", {in(0, 3, 5), {part_0_y, -21}}, {}, {}, only({timer, 4})},
                   {"start kind 2",
                    {in(0, 3, 5), {part_0_y, -20}},
                    {},
                    {{start_by_kind, self, 0, 2}},
                    only({in(0, 4, 4), {kind_active_byte, 2}})},
                   {"starts to turn",
                    {in(0, 4, 1), {half_turn_state, -1}},
                    {},
                    {},
                    only({in(0, 5), {kind_active_byte, 2}, {movement_mode, 1}, {half_turn_state, 0}})},
                   {"turning", in(0, 5), {}, {record_ahead, step_half_turn}, only()},
                   {"turned",
                    {in(0, 5), {movement_mode, 1}},
                    {step_half_turn, 1},
                    {record_ahead, step_half_turn, selects_motion(1, 6)},
                    only({in(0, 6, 6), {kind_active_byte, 1}, {movement_mode, 0}})},
                   {"start kind 1",
                    in(0, 6, 5),
                    {},
                    {{start_by_kind, self, 0, 1}},
                    only({in(0, 7, 4), {kind_active_byte, 1}})},
                   {"decides anew", in(0, 7, 1), {}, {}, only(in(0, 2, 150))},
               });
}

// Sub-states 1 to 3. A walk and a pause both leave for sub-state 3 when reach_test answers, and
// the reaction ends in the wait at step 2 of sub-state 0.
TEST(ThirdGroupHandlers, WalkAndReact) {
    // A movement_step answer of 0x10000 doesn't turn the walk round but 1 does, so only the low 16
    // bits count. A turn negates the speed and picks motion 5 for -4608 or motion 4 for 4608,
    // before reach_test is called. A pause chosen at the middle band is cut short to a wait of 30
    // once the band is 2, whereas one chosen at the near band runs out its timer. In the reaction,
    // one_frame_flag_47 wins over result_80076D68 when both are set.
    play(roam,
         {
             {"sets off",
              in(1, 0, 9),
              {movement_step, 0x10000},
              {selects_motion(4, 4), movement_step, reach_test},
              only({in(1, 1, 8), {speed, 4608}})},
             {"negates the speed",
              {in(1, 1, 9), {speed, 4608}},
              {movement_step, 1},
              {movement_step, selects_motion(5, 4), reach_test},
              {speed, -4608}},
             {"negates it again",
              {in(1, 1, 9), {speed, -4608}},
              {movement_step, 1},
              {movement_step, selects_motion(4, 4), reach_test},
              {speed, 4608}},
             {"a middle-band choice finds the band near",
              {in(2, 0, 9), {chose_middle_band, 1}},
              {distance_band, 2},
              {},
              only(in(0, 2, 30))},
             {"a near-band choice runs its timer out", in(2, 2, 1), {distance_band, 2}, {reach_test}, only(in(0, 0))},
             {"the reaction test answers", in(2, 2, 9), {reach_test, 1}, {reach_test}, only(in(3, 0, 9))},
             {"starts the reaction", in(3, 0), {}, selects_motion(21, 2), only({step, 1})},
             {"the one-frame flag starts the push",
              {in(3, 1), {one_frame_flag_47, 1}, {result_80076D68, 1}},
              {},
              {},
              only({in(3, 2, 8), {speed, -4096}})},
             {"the reaction's wait ends", {in(3, 1), {result_80076D68, 1}}, {}, {}, only(in(0, 2, 150))},
             {"pushes to its limit",
              {in(3, 2, 8), {speed, -4096}},
              {movement_step, 1},
              {movement_step},
              only({in(3, 3, 7), {speed, 0}})},
             {"reaction ends", in(3, 3, 1), {}, {}, only(in(0, 2, 150))},
         });
}

// Each pass goes through sub-states 1 to 4: wait, aim, move, wait for the motion to end. The
// counter starts at 3 and drops at the end of a pass, so 3 to 2 and 2 to 1 repeat and 1 to 0 ends
// in state 1, which makes three passes.
TEST(ThirdGroupHandlers, State2Sequencer) {
    constexpr Place repeat_counter = self.s16(0x42);
    // A repeat waits 4 instead of the first pass's 15. The early cue leaves sub-state 2 with the
    // timer still at 4, so the counter reaching 2 is a second way out besides the timer. There the
    // cue call comes before movement_step, the reverse of the state 4 sequencer.
    play({"stage-a",
          0x801364F8,
          {self},
          {parts, {mem.u32(0x8010A2F8), {0x8013653C, 0x80136570, 0x801365AC, 0x801365D8, 0x8013661C}}}},
         {
             {"selects the motion", {}, {}, selects_motion(6, 4), only({in(1, 0, 15), {repeat_counter, 3}})},
             {"aims", in(1, 0, 1), {}, {{0x8013731C, self}}, only(in(2, 0, 7))},
             {"moves", in(2, 0, 1), {}, {movement_step}, only({in(3, 0), {speed, 512}})},
             {"an early cue",
              {in(2, 0, 5), {progress_counter, 2}, {effect_gate, 1}},
              {},
              {{resident_80074590, 142, 0, 0}, movement_step},
              only(in(3, 0, 4))},
             {"a nonzero move report clears the speed",
              {in(3, 0), {progress_counter, 2}, {speed, 512}},
              {movement_step, 1},
              {movement_step},
              only({{sub_state, 4}, {speed, 0}})},
             {"repeats",
              {in(4, 0), {result_80076D68, 1}, {repeat_counter, 2}},
              {},
              {movement_step, selects_motion(6, 4)},
              only({in(1, 0, 4), {repeat_counter, 1}})},
             {"done",
              {in(4, 2), {result_80076D68, 1}, {repeat_counter, 1}},
              {},
              {movement_step},
              only({back_in_state_1, {repeat_counter, 0}})},
         });
}

// A single pass without a timer: every advance waits for the progress counter, the main part's
// height or the end of the motion.
TEST(ThirdGroupHandlers, State4Sequencer) {
    // A main part y of -1 is still less than the floor level, so only movement_step runs. At the
    // level itself start_by_kind comes first and the movement still follows in the same run.
    play({"stage-a",
          0x80136C94,
          {self},
          {parts, {mem.u32(0x8010A338), {0x80136CD4, 0x80136CF8, 0x80136D24, 0x80136D5C, 0x80136DB4}}}},
         {
             {"starts", {}, {}, selects_motion(20, 4), only({sub_state, 1})},
             {"moves once the +0x38 record's +4 is 1",
              {{sub_state, 1}, {progress_counter, 1}},
              {},
              {},
              only({{sub_state, 2}, {speed, 2048}})},
             {"main part's y less than the floor level",
              {{sub_state, 2}, {main_part.s32(0x30), -1}},
              {},
              {movement_step},
              only()},
             {"the effect at the floor level",
              {sub_state, 2},
              {},
              {{start_by_kind, self, 5, 3}, movement_step},
              only({sub_state, 3})},
             {"resident_80074590 cue with the +0x38 record's +4 at 2",
              {{sub_state, 3}, {progress_counter, 2}, {effect_gate, 1}},
              {},
              {movement_step, {resident_80074590, 142, 0, 0}},
              only({sub_state, 4})},
             {"done", {in(4, 2), {result_80076D68, 1}}, {}, {}, only(back_in_state_1)},
         });
}

// hold_phase is how this handler and the code that places the main actor keep in step. The handler
// writes 2 when the window opens, 4 when it is answered and 1 at the end. The value 3, the answer,
// is only ever given here and never expected, and 5 comes from the placement tested below.
TEST(ThirdGroupHandlers, Seize) {
    constexpr Place variant_flag = self.s16(0x72);
    // Nine entries for sub-states 0 to 8, and the cases start in every one of them.
    const Values table = {
        mem.u32(0x8010A310),
        {0x801366E4, 0x80136710, 0x8013677C, 0x801367A0, 0x80136838, 0x80136880, 0x8013689C, 0x80136910, 0x80136960}};
    // variant_flag is set from +0x181 at the first motion and then selects the motion of each
    // pair: 13, 15 and 17 when it is 1, and 14, 16 and 18 when it is 0. The second variant starts
    // with the flag at 1 to prove that it is cleared. An answer that arrives on the window's last
    // run, with the timer at 1, still wins over the time-out.
    play(
        {"stage-a", 0x801366A4, {self}, {parts, table}},
        {
            {"starts", {}, {}, selects_motion(12, 4), only(in(1, 0, 20))},
            {"first motion by +0x181",
             {in(1, 0, 1), {main_actor_record.u8(0x181), 1}},
             {},
             selects_motion(13, 4),
             only({in(2, 0), {variant_flag, 1}})},
            {"or the second",
             {in(1, 0, 1), {variant_flag, 1}},
             {},
             selects_motion(14, 4),
             only({in(2, 0), {variant_flag, 0}})},
            {"opens the window",
             {{sub_state, 2}, {progress_counter, 1}},
             {},
             {},
             only({{sub_state, 3}, {hold_phase, 2}})},
            {"answered at once",
             {{sub_state, 3}, {hold_phase, 3}, {result_80076D68, 1}},
             {},
             {},
             only({{sub_state, 6}, {hold_phase, 4}})},
            {"the window, first variant",
             {{sub_state, 3}, {result_80076D68, 1}, {variant_flag, 1}, {effect_gate, 1}},
             {},
             {selects_motion(15, 4), {resident_80074590, 142}},
             only(in(4, 0, 45))},
            {"the window, second variant", {{sub_state, 3}, {result_80076D68, 1}}, {}, selects_motion(16, 4)},
            {"answered in the window", {in(4, 0, 1), {hold_phase, 3}}, {}, {}, only({{sub_state, 5}, {hold_phase, 4}})},
            {"the window runs out",
             {in(4, 2, 1), {hold_phase, 2}},
             {},
             {},
             only({back_in_state_1, {hold_phase, 1}, {timer, 0}})},
            {"pulling", {{sub_state, 5}, {hold_phase, 4}}, {}, {}, only()},
            {"at the grip point", {{sub_state, 5}, {hold_phase, 5}}, {}, {}, only({sub_state, 6})},
            {"closing, first variant",
             {{sub_state, 6}, {result_80076D68, 1}, {variant_flag, 1}},
             {},
             selects_motion(17, 4),
             only(in(7, 0, 26))},
            {"closing, second variant", {{sub_state, 6}, {result_80076D68, 1}}, {}, selects_motion(18, 4)},
            {"releases",
             {in(7, 0, 1), {facing_flag, 1}},
             {},
             {},
             only({in(8, 0),
                   {hold_phase, 1},
                   {kind_active_byte, 1},
                   {main_actor_record.u8(6), 2},
                   {main_actor_record.u8(0x147), 1}})},
            {"done", {in(8, 2), {result_80076D68, 1}}, {}, {}, only(back_in_state_1)},
        });
}

// Phase 4 draws the main actor to the grip point and changes to 5 on arrival, which lets sub-state
// 5 of the seize go on. Phase 5 keeps it there and sets its angle, and at phase 3 nothing is
// called or written.
TEST(ThirdGroupHandlers, PlaceTheHeldMainActor) {
    constexpr Address resident_800844C0 = 0x800844C0;
    constexpr Place angle_58 = main_actor_record.u16(0x58), main_actor_facing_flag = main_actor_record.u8(0x147);
    const auto main_actor_at = [](int at_x, int at_y, int at_z) -> Values {
        return {{main_actor_record.s16(0x2E), at_x},
                {main_actor_record.s16(0x32), at_y},
                {main_actor_record.s16(0x36), at_z}};
    };
    // The grip point is the main part's position plus the answer of resident_800844C0: 990 + 10,
    // 1980 + 20 and 2970 + 30 give 1000, 2000 and 3000.
    const Values at_grip = main_actor_at(1000, 2000, 3000), snapped = {at_grip, {hold_phase, 5}};
    // Pulled: the differences to the grip are 60, -30 and 20, the squares add up to 4900 and the
    // root is 70. Each difference times 30 / 70, cut toward zero, gives 25, -12 and 8, so 940,
    // 2030, 2980 becomes 965, 2018, 2988. Held: x and z differ from the object by 30 and 40, so
    // the root is taken of 2500 and atan2 gets -100 and 50. The angle is stored as 4096 - 100 =
    // 3996, from -100 unmirrored or 100 mirrored, and a mirrored 0 is stored as 4096 without
    // wrapping.
    play(
        {"stage-a",
         0x8013698C,
         {self},
         {parts, {hold_phase, 4}, {main_part.s32(0x2C), {990, 1980, 2970}}, {x, 1030}, {y, 2100}, {z, 3040}},
         {resident_800844C0, sets({behind(a2).s16(0), {10, 20, 30}})}},
        {
            {"nothing held", {hold_phase, 3}, {}, {}, only()},
            {"dr x dm not negative",
             main_actor_at(1500, 0, 0),
             {},
             {{resident_800844C0, main_part + 0x18, halves({100, 0, 0})}},
             only(snapped)},
            {"a dm of 50", main_actor_at(950, 0, 0), {}, {resident_800844C0}, only(snapped)},
            {"a negative dm", {main_actor_at(1500, 0, 0), {x, 900}}, {}, {resident_800844C0}, only(snapped)},
            {"a dm of 51 steps by 30", main_actor_at(949, 2000, 3000), {}, {etc}, only(main_actor_at(979, 2000, 3000))},
            {"pulled",
             main_actor_at(940, 2030, 2980),
             {},
             {resident_800844C0, {math::isqrt, 4900}},
             only(main_actor_at(965, 2018, 2988))},
            {"held",
             {hold_phase, 5},
             {math::atan2, -100},
             {resident_800844C0, {math::isqrt, 2500}, {math::atan2, -100, 50}},
             only({at_grip, {angle_58, 3996}})},
            {"mirrored by the record's facing flag",
             {{hold_phase, 5}, {main_actor_facing_flag, 1}},
             {math::atan2, 0},
             {etc},
             {angle_58, 4096}},
            {"mirrored by the main actor's facing flag",
             {{hold_phase, 5}, {facing_flag, 1}},
             {math::atan2, 100},
             {etc},
             {angle_58, 3996}},
            // The grip point is subtracted as it was added up: the record's x first, then the main actor's; and each
            // of the main actor's other halves once before the root.
            {.name = "pulled in the game's order",
             .given = main_actor_at(940, 2030, 2980),
             .accesses = {etc, store(frame(48).s16(28)), load(hold_phase), load(x), load(main_actor_record.s16(0x2E)),
                          load(main_actor_record.s16(0x32)), store(frame(48).s16(26)),
                          load(main_actor_record.s16(0x36)), store(frame(48).s16(28)), math::isqrt, etc}},
            {.name = "held in the game's order",
             .given = {hold_phase, 5},
             .accesses = {etc, store(frame(48).s16(28)), load(hold_phase), load(x), load(z), math::isqrt, etc}},
        });
}

}  // namespace
}  // namespace test::third_group
