/*
 * Runs eleven handlers of one record's state machine and compares their calls and stores with the
 * listed ones. A handler first calls a shared prologue, whose answer -1 stops it, and then goes by
 * the sub-state and timer kept in the record. Control passes between handlers through the stored
 * state, sub-state and timer: several actions end in the resting state 10, and a dive or leap can
 * hand over to the rise in state 9. The return and re-hop flags outlive a single handler and
 * change where the cycle leads.
 */
#include "tests/overlays/stage-a/second-group/scene.h"

namespace test::second_group {
namespace {

constexpr Address wait_for_band = 0x80134E44, wait_and_choose = 0x80132BC8, walk = 0x80132DD4, dive = 0x80132F90,
                  timed_action_4 = 0x80134F68, timed_action_5 = 0x8013500C, shoot = 0x801331A8, lunge = 0x8013342C,
                  leap = 0x801336F0, surfacing = 0x80133CB8, rest = 0x80133E8C, resident_rand = 0x8009A450;

// Besides the linked records, this loads the jump tables by which lunge, leap and surfacing reach
// the code of a sub-state. The entries point into those routines, and their 5, 11 and 5 entries
// match sub-states 0 to 4, 0 to 10 and 0 to 4, so a new sub-state needs a new entry.
const Values given = {links,
                      {self.u32(0x38), record_38},
                      {mem.u32(0x8010A230), {0x80133470, 0x801334A0, 0x801334FC, 0x801335E8, 0x80133660}},
                      {mem.u32(0x8010A248),
                       {0x80133734, 0x80133788, 0x801337D4, 0x8013384C, 0x80133870, 0x80133888, 0x801338F8, 0x8013392C,
                        0x801339A8, 0x80133BC0, 0x80133C2C}},
                      {mem.u32(0x8010A278), {0x80133D08, 0x80133D20, 0x80133D54, 0x80133DAC, 0x80133E00}}};

// The prologue is left out of the comparison here, so the case tables list the handler's own
// calls; the first test checks the prologue itself.
Scene handler(Address start) {
    return {.modules = "stage-a", .start = start, .arguments = {self}, .given = given, .ignore = {prologue}};
}
Values at_sub_state(int in_sub_state, int time) { return {{sub_state, in_sub_state}, {timer, time}}; }
// In sub-state 0 of the rest, the timer is first the last argument of set_animation and is then
// overwritten with 90. So resting(6) picks that argument, not a waiting time.
Values resting(int time) { return {in(10, 0), {timer, time}}; }

TEST(SecondGroupHandlers, StopWhenAFallBegins) {
    for (const Address start : {wait_for_band, wait_and_choose, walk, dive, timed_action_4, timed_action_5, shoot,
                                lunge, leap, surfacing, rest}) {
        // An answer of -1 has to end the handler before it touches the record. The scene is built
        // without the helper above because the prologue is the very call being checked.
        play({"stage-a", start, {self}, given}, {{"falls", {}, {prologue, -1}, {{prologue, self}}, only()}});
    }
}

TEST(SecondGroupHandlers, WaitForTheBand) {
    // Band 0 sends the wait back to sub-state 0 and leaves the timer at 9; the next entry sets it
    // to 75 again. The short action starts when the timer reaches exactly 0: from 1 it does, while
    // from 0 it goes on to -1 and nothing happens.
    play(handler(wait_for_band),
         {
             {"band 0", {}, {}, {distance_band, {ground_line_bob, self, 100, 300}}, only()},
             {"in band", {}, {distance_band, 1}, {etc}, only(at_sub_state(1, 75))},
             {"band 0 again", at_sub_state(1, 9), {}, {etc}, only({sub_state, 0})},
             {"counts down",
              at_sub_state(1, 0),
              {distance_band, 1},
              {distance_band, ground_line_bob},
              only({timer, -1})},
             {"short action",
              at_sub_state(1, 1),
              {distance_band, 1},
              {distance_band, ground_line_bob, {resident_80051B04, link_c4, 25, 1}, {set_animation, self, 1, 6}},
              only(at_sub_state(2, 6))},
             {"short action ends", at_sub_state(2, 1), {}, {etc}, in(1, 0)},
         });
}

TEST(SecondGroupHandlers, WaitAndChoose) {
    // The two tables lie 48 bytes apart, three rows of 16: one gives the next state, the other its
    // time. Band 2 picks the second row and the low four bits of the random number 0x35 pick
    // column 5, so the entry is 16 + 5 = 21. The override takes entry 2 * 16 + 15 = 47.
    const Values watching = {{sub_state, 3},
                             {mem.u8(0x80146DE4 + 21), 6},
                             {mem.u8(0x80146E14 + 21), 200},
                             {mem.u8(0x80146DE4 + 47), 8},
                             {mem.u8(0x80146E14 + 47), 9}};
    const Answers band_2 = {{distance_band, 2}, {resident_rand, 0x35}};
    // Here a timer of 0 ends the settling as well as a timer of 1, unlike in wait_for_band. Each
    // new turn clears half_turn_state, given as -1, before step_half_turn works with it. The
    // override needs ground code 28, y of -7500 or less and facing flag 0, and it sets the re-hop
    // flag; at -7499 the ordinary entry gives state 6 with time 200. Handing over to the rest goes
    // straight to its sub-state 2, past the animation.
    play(handler(wait_and_choose),
         {
             {"starts",
              {},
              {},
              {distance_band, {ground_line_bob, self, 20, 200}, {set_animation, self, 2, 2}},
              only(at_sub_state(1, 30))},
             {"settling", at_sub_state(1, 2), {}, {distance_band, ground_line_bob}, only({timer, 1})},
             {"settled",
              at_sub_state(1, 0),
              {},
              {distance_band, ground_line_bob, {set_animation, self, 1, 2}, must_turn},
              only(at_sub_state(3, 90))},
             {"must turn",
              {at_sub_state(1, 1), {half_turn_state, -1}},
              {must_turn, 1},
              {etc},
              only({at_sub_state(2, 90), {half_turn_state, 0}})},
             {"turned", {sub_state, 2}, {step_half_turn, 1}, {etc}, only({sub_state, 3})},
             {"turns again",
              {{sub_state, 3}, {half_turn_state, -1}},
              {must_turn, 1},
              {etc},
              only({{sub_state, 2}, {half_turn_state, 0}})},
             {"hands over to the rest", at_sub_state(3, 1), {}, {etc}, only({in(10, 2), {timer, 90}})},
             {"chooses", {watching, {ground_code, 28}, {y, -7499}}, band_2, {etc}, only({in(6, 0), {timer, 200}})},
             {"the override: row 3, column 15",
              {watching, {ground_code, 28}, {y, -7500}},
              band_2,
              {etc},
              only({in(8, 0), {timer, 9}, {re_hop, 1}})},
             {"no override with the facing flag 1",
              {watching, {ground_code, 28}, {y, -7500}, {facing_flag, 1}},
              band_2,
              {etc},
              {state, 6}},
         });
}

TEST(SecondGroupHandlers, TimedActions) {
    // The start stores no time, so whatever picks this state has to set the timer too. The end
    // enters the rest at sub-state 1, which skips its animation: the one with 2 and 4 is already
    // running from this action's start.
    play(handler(timed_action_4),
         {
             {"starts", {}, {}, {{ground_line_bob, self, 20, 200}, {set_animation, self, 2, 4}}, only({sub_state, 1})},
             {"counts down", at_sub_state(1, 0), {}, {ground_line_bob}, only({timer, -1})},
             {"ends", at_sub_state(1, 1), {}, {ground_line_bob}, in(10, 1)},
         });
    // The call on link_c4 passes 16 at the start and 1 at the end, so both calls belong together
    // when the way out is changed.
    play(handler(timed_action_5),
         {
             {"starts",
              {},
              {},
              {{ground_line_bob, self, 100, 300}, {resident_80051B04, link_c4, 25, 16}, {set_animation, self, 0, 6}},
              only({sub_state, 1})},
             {"ends", at_sub_state(1, 1), {}, {ground_line_bob, {resident_80051B04, link_c4, 25, 1}}, only(resting(6))},
         });
}

TEST(SecondGroupHandlers, RestAndReturn) {
    // Home is kept at +0x7C and +0x7E, here x 40 and z -20. From x 10 and z 20 the way is 30 and
    // -40, whose squares add up to 2500 for isqrt. The direction, answered as 100, is passed on
    // negated.
    const Values due = {at_sub_state(2, 1), {self.s16(0x7C), {40, -20}}, {x, 10}, {z, 20},
                        {heading, 5},       {half_turn_state, -1}};
    // A nonzero answer from resident_turn_direction lets the walk begin at once; with 0 the record
    // turns first. Walking time and return flag are stored before that turn, so the turned case
    // changes just state and sub-state. Being in band again ends the rest with sub-state 1 and
    // time 30, the values wait_and_choose gives itself at its start.
    play(handler(rest),
         {
             {"starts its animation with the timer",
              {timer, 4},
              {},
              {{ground_line_bob, self, 20, 200}, {set_animation, self, 2, 4}},
              only(at_sub_state(2, 90))},
             {"starts", {sub_state, 1}, {}, {ground_line_bob}, only(at_sub_state(2, 90))},
             {"in band again", at_sub_state(2, 1), {distance_band, 1}, {etc}, only({in(1, 1), {timer, 30}})},
             {"hands over to state 3 to walk home",
              due,
              {{math::atan2, 100}, {resident_turn_direction, 1}},
              {ground_line_bob,
               distance_band,
               {math::isqrt, 2500},
               {math::atan2, 30, -40},
               {resident_turn_direction, -100, 5, 0}},
              only({in(3, 0), {timer, 2}, {return_flag, 1}})},
             {"turns first", due, {}, {etc}, only({at_sub_state(3, 2), {return_flag, 1}, {half_turn_state, 0}})},
             {"turned", {sub_state, 3}, {step_half_turn, 1}, {etc}, only(in(3, 0))},
         });
}

TEST(SecondGroupHandlers, Walk) {
    // The move comes before the height check, and update_path_direction is skipped when that check
    // answers -1.
    const Calls path_calls = {path_move, {place_height, self, 0, 0, 8}, update_path_direction};
    // Braking begins when the countdown reaches 10, not 0. It takes 0x100 off the speed for 10
    // calls, so 0xC00 ends as 0x200. An answer of 0x10000 from path_move does not stop the walk
    // while 1 does, so the low half is what counts. Flag value 3 stops it with facing flag 1, not
    // with 0. A fall while walking has already stored the countdown; a fall while braking leaves
    // the timer as it was.
    play(handler(walk),
         {
             {"starts", {}, {}, {{set_animation, self, 3, 6}}, only({{speed, 0xC00}, {sub_state, 1}})},
             {"moves on",
              {at_sub_state(1, 12), {one_frame_flag_5F, 3}},
              {path_move, 0x10000},
              path_calls,
              only({countdown, 11})},
             {"time is up",
              at_sub_state(1, 11),
              {},
              {path_calls, {set_animation, self, 1, 10}},
              only(at_sub_state(2, 10))},
             {"the path move meets an obstacle", at_sub_state(1, 50), {path_move, 1}, {etc}, only(at_sub_state(2, 10))},
             {"the facing-side test stops it",
              {at_sub_state(1, 50), {one_frame_flag_5F, 3}, {facing_flag, 1}},
              {},
              {etc},
              only(at_sub_state(2, 10))},
             {"falls", at_sub_state(1, 5), {place_height, -1}, {path_move, place_height}, only({countdown, 4})},
             {"falls while braking",
              at_sub_state(2, 1),
              {place_height, -1},
              {path_move, place_height},
              only({speed, -0x100})},
             {"stops", {at_sub_state(2, 1), {speed, 0x300}}, {}, path_calls, only({resting(2), {speed, 0x200}})},
         });
}

TEST(SecondGroupHandlers, Dive) {
    // Counts the calls with a distance of 600 or less, apart from the countdown that limits the
    // whole swim. A call at 601 leaves it unchanged, so the 15 near calls need not follow one
    // another.
    constexpr Place near_countdown = self.s16(0x42);
    // y grows downwards by 20 per call and is held at 200: 185 + 20 = 205 becomes 200, while 179
    // gives 199 and sinks on. The last near call enters state 8 at sub-state 2, since the record
    // is below ground already, and clears the countdown and the return flag. Near calls are
    // counted before the time is checked, so running out of time still turns 5 into 4.
    play(handler(dive),
         {
             {"starts",
              {},
              {},
              {{set_animation, self, 13, 6}, {effect_cue, self, 0, 3}},
              only({{mark, 1}, {sub_state, 1}})},
             {"sinking", {{sub_state, 1}, {y, 179}}, {}, {}, only({y, 199})},
             {"the sinking ends",
              {{sub_state, 1}, {y, 185}},
              {},
              {{set_animation, self, 4, 6}},
              only({{y, 200}, {speed, 0x1800}, {near_countdown, 15}, {sub_state, 2}})},
             {"swims",
              {at_sub_state(2, 2), {distance, 601}, {near_countdown, 1}},
              {},
              {distance_band, path_move, {place_height, self, 200, 0, 8}, update_path_direction},
              only({countdown, 1})},
             {"near on 15 calls",
              {at_sub_state(2, 5), {distance, 600}, {near_countdown, 1}, {return_flag, 1}},
              {},
              {distance_band, {set_animation, self, 1, 6}},
              only({in(8, 2), {countdown, 0}, {near_countdown, 0}, {return_flag, 0}})},
             {"time is up", {at_sub_state(2, 1), {near_countdown, 5}}, {}, {etc}, {in(9, 0), {near_countdown, 4}}},
             {"the facing-side test",
              {at_sub_state(2, 9), {near_countdown, 5}, {one_frame_flag_5F, 2}},
              {},
              {etc},
              in(9, 0)},
         });
}

TEST(SecondGroupHandlers, Surfacing) {
    constexpr Address resident_8003116C = 0x8003116C;
    const Values cue = {{sub_state, 3}, {record_38.u16(4), 1}};
    // Rising takes 20 off y per call: 140 reaches 120 and brings the effect, 60 reaches the
    // resting height 40 and clears the mark. The time of 60 stored there is counted in sub-state
    // 4, because sub-state 3 just waits for the half at +4 of the linked record to be 1. If no
    // effect record comes back, the link at its +0x10 is skipped. With the return flag set, the
    // end leads to state 0 instead of the rest and clears the flag.
    play(handler(surfacing),
         {
             {"starts", {}, {}, {{set_animation, self, 1, 6}}, only({sub_state, 1})},
             {"deep rise", {{sub_state, 1}, {y, 141}}, {}, {}, only({y, 121})},
             {"surfacing effect",
              {{sub_state, 1}, {y, 140}},
              {},
              {{effect_cue, self, 0, 3}},
              only({{y, 120}, {sub_state, 2}})},
             {"resting height",
              {{sub_state, 2}, {y, 60}, {mark, 1}},
              {},
              {{set_animation, self, 5, 6}},
              only({{y, 40}, at_sub_state(3, 60), {mark, 0}})},
             {"bobs", {sub_state, 3}, {}, {{ground_line_bob, self, 20, 200}}, only()},
             {"spawns the linked effect",
              cue,
              {resident_8003116C, effect},
              {ground_line_bob, {resident_8003116C, 0x904, self + 0x2C, -10}},
              only({{sub_state, 4}, {effect.u32(0x10), self}})},
             {"no record comes back", cue, {}, {ground_line_bob, resident_8003116C}, only({sub_state, 4})},
             {"rests", at_sub_state(4, 1), {}, {ground_line_bob}, only(resting(6))},
             {"the return flag set",
              {in(9, 4), {countdown, 1}, {return_flag, 1}},
              {},
              {ground_line_bob, {resident_80051B04, link_c4, 25, 16}, {set_animation, self, 0, 6}},
              only({in(0, 0), {countdown, 0}, {return_flag, 0}})},
         });
}

TEST(SecondGroupHandlers, Shot) {
    // the second group: spawn_launched_object is the "child spawner next to a parent"
    constexpr Address resident_800313A0 = 0x800313A0, spawn_launched_object = 0x8012E61C;
    const Values placed = {{x, 1000}, {y, 2000}, {z, 3000}};
    // In these units 4096 is 1, so the answers mean 0.5 and 0.25. With the distance -101 from the
    // table, x is 1000 - 50.5, rounded down to 949, and z is 3000 + 25.25, cut to 3025, as z goes
    // against the sine. The height 70 gives y 2000 - 70 = 1930.
    const Answers cosine_and_sine = {{math::cos, 2048}, {math::sin, 1024}};
    const Values firing = {
        placed, at_sub_state(2, 1), {aim_pose, 2}, {mem.u16(0x80146E50), 70}, {mem.s16(0x80146E58), -101}};
    // The timer gets 45 whether or not an effect record comes back; just the link at its +0x10
    // depends on it. The effect gate governs the call to resident_80074590 alone, so the object is
    // launched with the gate closed too.
    play(handler(shoot),
         {
             {"starts its effect",
              placed,
              {cosine_and_sine, {resident_800313A0, effect}},
              {{ground_line_bob, self, 20, 200},
               {set_animation, self, 7, 6},
               math::cos,
               math::sin,
               {resident_800313A0, 0x905, halves({any, 1045, any, 1960, any, 2977}), -10, self + 0x54}},
              only({at_sub_state(1, 45), {effect.u32(0x10), self}})},
             {"no record comes back", {}, {}, {etc}, only(at_sub_state(1, 45))},
             {"aims", at_sub_state(1, 1), {}, {ground_line_bob, {0x80135194, self}}, only(at_sub_state(2, 15))},
             {"shoots",
              {firing, {effect_gate, 1}},
              cosine_and_sine,
              {etc, {spawn_launched_object, 3, self, halves({949, 1930, 3025})}, {resident_80074590, 0x88, 29, 30}},
              only(resting(6))},
             {"effect gate closed", firing, {}, {etc, spawn_launched_object}},
             {"+0x6A is 1", {{sub_state, 3}, {self.s16(0x6A), 1}}, {}, {ground_line_bob}, only(resting(6))},
         });
}

TEST(SecondGroupHandlers, Lunge) {
    const Calls lunge_path = {path_move, {place_height, self, 0, 1, 5}, update_path_direction};
    // Setting off waits for ground_line_bob to answer nonzero; the timer stays at 1 meanwhile.
    // Straight ahead, the distance is not even asked for; otherwise the lunge goes on at 199 and
    // turns at 200. Time, an obstacle or the facing-side test end it before must_turn is called.
    // When the turn is done the speed loses 0x100 and changes sign, 0x500 to 0x400 to -0x400,
    // because the record now faces the other way.
    play(handler(lunge),
         {
             {"starts", {}, {}, {{set_animation, self, 4, 6}}, only(at_sub_state(1, 1))},
             {"waits for the bob", at_sub_state(1, 1), {}, {{ground_line_bob, self, 100, 300}}, only()},
             {"sets off",
              at_sub_state(1, 1),
              {ground_line_bob, 1},
              {ground_line_bob},
              only({at_sub_state(2, 50), {speed, 0x1E00}})},
             {"ref_position straight ahead",
              {at_sub_state(2, 9), {distance, 900}},
              {},
              {lunge_path, must_turn},
              only({countdown, 8})},
             {"not straight ahead, 199 away",
              {at_sub_state(2, 9), {distance, 199}},
              {must_turn, 1},
              {lunge_path, must_turn, distance_band},
              only({countdown, 8})},
             {"not straight ahead, 200 away",
              {at_sub_state(2, 9), {distance, 200}, {half_turn_state, -1}},
              {must_turn, 1},
              {etc, {set_animation, self, 12, 10}},
              only({at_sub_state(3, 8), {half_turn_state, 0}})},
             {"time is up", at_sub_state(2, 1), {}, {lunge_path, set_animation}, {sub_state, 3}},
             {"the path move meets an obstacle",
              at_sub_state(2, 9),
              {path_move, 1},
              {lunge_path, set_animation},
              only({sub_state, 3})},
             {"the facing-side test",
              {at_sub_state(2, 9), {one_frame_flag_5F, 2}},
              {},
              {lunge_path, set_animation},
              only({sub_state, 3})},
             {"turned",
              {{sub_state, 3}, {speed, 0x500}},
              {step_half_turn, 1},
              {{effect_cue, self, 3, 1}, lunge_path, step_half_turn},
              only({{sub_state, 4}, {speed, -0x400}})},
             {"sliding",
              {{sub_state, 4}, {speed, -0x200}},
              {},
              {{effect_cue, self, 3, 2}, lunge_path},
              only({speed, -0x100})},
             {"ends", {{sub_state, 4}, {speed, -0x100}}, {place_height, 1}, {etc}, only({resting(4), {speed, -128}})},
             {"falls",
              {{sub_state, 4}, {speed, -0x200}},
              {place_height, -1},
              {effect_cue, path_move, place_height},
              {sub_state, 4}},
         });
}

TEST(SecondGroupHandlers, SinksAndLeaps) {
    constexpr Address resident_800493E8 = 0x800493E8;
    // Taken from measure_elevation, or fixed at 256 when the re-hop flag is set, and put back to 0
    // at the top of the leap.
    constexpr Place leap_angle = self.s16(0x58);
    // At a distance of 301 the record gives up and rises through state 9; at 300 it goes on. The
    // re-hop flag skips the distance and must_turn, and the facing flag alone decides whether to
    // turn. The speed is one and a half times the sine, 1001 giving 1501. The timer of 1 stored on
    // leaping is used later to count rebounds. Each call adds 384 to the vertical speed, so -300
    // becomes 84, which is no longer negative and marks the top. Contact while rising sets it to 0
    // and starts the fall early.
    play(
        handler(leap),
        {
            {"starts",
             {},
             {},
             {{set_animation, self, 13, 6}, {effect_cue, self, 0, 3}},
             only({at_sub_state(1, 45), {mark, 1}})},
            {"sinking", {at_sub_state(1, 45), {y, 179}}, {}, {}, only({{timer, 44}, {y, 199}})},
            {"the sinking ends",
             {{sub_state, 1}, {y, 190}},
             {},
             {{set_animation, self, 1, 6}},
             {{sub_state, 2}, {y, 200}}},
            {"waits below ground", at_sub_state(2, 2), {}, {}, only({timer, 1})},
            {"farther than 300", {at_sub_state(2, 1), {distance, 301}}, {}, {distance_band}, in(9, 1)},
            {"300 away", {at_sub_state(2, 1), {distance, 300}}, {}, {distance_band, must_turn}, {sub_state, 5}},
            {"must turn",
             {{sub_state, 3}, {half_turn_state, -1}},
             {must_turn, 1},
             {must_turn},
             only({{sub_state, 4}, {half_turn_state, 0}})},
            {"re-hop flag, facing flag 0",
             {{sub_state, 2}, {re_hop, 1}, {half_turn_state, -1}},
             {},
             {},
             only({{sub_state, 4}, {half_turn_state, 0}})},
            {"re-hop flag, facing flag 1",
             {{sub_state, 2}, {re_hop, 1}, {facing_flag, 1}},
             {},
             {},
             only({sub_state, 5})},
            {"turned", {sub_state, 4}, {step_half_turn, 1}, {step_half_turn}, only({sub_state, 5})},
            {"leaps",
             {{sub_state, 5}, {y, 141}},
             {{measure_elevation, 700}, {math::sin, 1001}},
             {measure_elevation,
              {math::sin, 700},
              {set_animation, self, 15, 4},
              path_move,
              {resident_800493E8, self, 0, -140},
              update_path_direction},
             only({{leap_angle, 700}, {vertical_speed, -8832}, {speed, 1501}, {movement_mode, 1}, at_sub_state(6, 1)})},
            {"re-hop flag: leap angle 256", {{sub_state, 5}, {re_hop, 1}}, {}, {{math::sin, 256}, etc}},
            {"leaves the ground",
             {{sub_state, 6}, {y, 140}, {vertical_speed, -900}, {mark, 1}},
             {},
             {{effect_cue, self, 10, 0}, path_move, resident_800493E8, update_path_direction},
             {{sub_state, 7}, {mark, 0}}},
            {"apex",
             {{sub_state, 7}, {vertical_speed, -300}, {leap_angle, 9}, {movement_mode, 1}},
             {},
             {path_move, {set_animation, self, 16, 4}, update_path_direction},
             only({{vertical_speed, 84}, {leap_angle, 0}, {sub_state, 8}, {movement_mode, 2}})},
            {"contact while rising",
             {{sub_state, 7}, {vertical_speed, -900}},
             {resident_800493E8, 1},
             {path_move, resident_800493E8, set_animation, update_path_direction},
             {{vertical_speed, 0}, {sub_state, 8}}},
        });
}

TEST(SecondGroupHandlers, FallsLandsAndClimbsBack) {
    // The re-hop flag is set beforehand so that the landing cases can show whether it is cleared.
    // The ground height is a limit: variant 4 is finished at -5000 but carries on at -5001.
    const Values falling = {{sub_state, 8}, {ground_height, -5000}, {re_hop, 1}};
    // The vertical speed is capped at 4096, so 3800 + 384 stops there. The timer counts rebounds,
    // 1 to 0 and 0 to -1, and then stays at -1, so the turn towards home on the second one happens
    // once: 3000 + 2048 - 4096 = 952. An answer of 2 lands, but with byte_29 at 1 it rebounds.
    // Settling takes 256 off the speed and 320 off the vertical speed, stopping at 0. The climb is
    // held at y 40 and leads to the rest, or to state 0 with the re-hop flag.
    play(handler(leap),
         {
             {"falling",
              {falling, {vertical_speed, 3800}},
              {},
              {path_move, {resident_80049250, self, 0, 80}, update_path_direction},
              only({vertical_speed, 4096})},
             {"first rebound",
              {falling, {timer, 1}, {effect_gate, 1}},
              {resident_80049250, 1},
              {path_move, resident_80049250, {resident_80074590, 15, -5, 0}, update_path_direction},
              only({at_sub_state(7, 0), {movement_mode, 1}, {vertical_speed, -5120}})},
             {"second rebound",
              {falling, {byte_29, 1}, {self.s16(0x7C), {30, 40}}, {heading, 3000}},
              {{resident_80049250, 2}, {math::atan2, 9}, {resident_turn_direction, 1}},
              {path_move,
               resident_80049250,
               {math::atan2, 30, 40},
               {resident_turn_direction, -9, 3000, 1},
               update_path_direction},
              {at_sub_state(7, -1), {heading, 952}, {facing_flag, 1}}},
             {.name = "measures the way home by x first",
              .given = {falling, {byte_29, 1}, {self.s16(0x7C), {30, 40}}},
              .accesses =
                  {etc, load(self.s16(0x7C)), load(x), load(self.s16(0x7E)), load(z), {math::atan2, 30, 40}, etc}},
             {"later rebounds",
              {falling, {timer, -1}},
              {resident_80049250, 1},
              {path_move, resident_80049250, update_path_direction},
              at_sub_state(7, -1)},
             {"ground kind 7",
              {falling, {floor_attribute, 0x700}},
              {resident_80049250, 2},
              {path_move, resident_80049250},
              only({{main_state, 3}, {vertical_speed, any}})},
             {"variant 3 clears the re-hop flag",
              {falling, {variant, 3}},
              {resident_80049250, 2},
              {path_move, resident_80049250, {effect_cue, self, 10, 0}, update_path_direction},
              {{main_state, 0}, {re_hop, 0}, {floor_height, -5000}, {sub_state, 9}}},
             {"variant 4 below -5000 clears the re-hop flag",
              {falling, {variant, 4}, {ground_height, -5001}, {ground_code, 28}, {y, -7500}},
              {resident_80049250, 2},
              {etc},
              {{main_state, 0}, {re_hop, 0}}},
             {"the re-hop path",
              {{sub_state, 8}, {ground_code, 28}, {y, -7501}},
              {resident_80049250, 2},
              {etc, {probe_ground, self, -7501}, update_path_direction},
              {{re_hop, 1}, {sub_state, 9}}},
             {"variant 4 is finished",
              {falling, {variant, 4}, {effect_gate, 1}},
              {resident_80049250, 2},
              {etc, {resident_80074590, 27}, {resident_800315D4, self + 0x2C}, update_path_direction},
              {{main_state, 3}, {re_hop, 1}, {sub_state, 9}}},
             {"settling",
              {{sub_state, 9}, {speed, 300}, {vertical_speed, 321}},
              {},
              {path_move},
              only({{speed, 44}, {vertical_speed, 1}})},
             {"settled",
              {{sub_state, 9}, {speed, 44}, {vertical_speed, 320}, {movement_mode, 2}},
              {},
              {path_move, {set_animation, self, 1, 6}},
              only({{speed, 0}, {vertical_speed, 0}, {movement_mode, 0}, {sub_state, 10}})},
             {"climbs back", {{sub_state, 10}, {y, 61}}, {}, {}, only({y, 41})},
             {"resting height", {{sub_state, 10}, {y, 50}}, {}, {{effect_cue, self, 0, 3}}, only({{y, 40}, in(10, 1)})},
             {"re-hop flag: a new cycle", {{sub_state, 10}, {re_hop, 1}}, {}, {effect_cue}, in(0, 0)},
         });
}

}  // namespace
}  // namespace test::second_group
