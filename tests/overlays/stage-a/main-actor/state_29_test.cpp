/*
 * Checks a routine with three running sub-states, the actor step it shares with a separate entry,
 * and two routines that hand the actor over to state 29. The sub-state routine picks its calls by
 * sub, runs the actor step, and then follows the surface that the probe found or falls out when
 * there is none. The two hand-overs go through their own sub-states, first setting up, then
 * turning or counting down, and last storing state 29 with sub 1. The flags, timer and sub fields
 * in the actor's record carry progress from one call to the next.
 */
#include "tests/overlays/stage-a/main-actor/record.h"

namespace test::stage_a_main_actor {
namespace {

constexpr Address sub_state_routine = 0x801100F4, actor_step_alone = 0x801120C4, turn_back = 0x80112418,
                  timed_hand_over = 0x801125E4;
constexpr Address resident_80056878 = 0x80056878, resident_80055284 = 0x80055284, fall_out = 0x80056D44,
                  leave = 0x80055390, wrap_up = 0x800552B8;
constexpr Place presses = self.s16(0x42), ready = mem.u8(0x800BF80E);

// pace reaches the vertical motion alone; 0x80056B48 still gets 0. The list ends in fall_out
// because the probe gives no surface in the rows that use it, so a row where the probe answers 1
// can't take this list.
Calls actor_step(int pace) {
    return {{resident_80056B48, self, 0},
            {slide_regulator, self},
            {resident_80054650, self, 0},
            {vertical_motion, self, pace},
            resident_80055D5C,
            resident_80055284,
            probe,
            {fall_out, self, 0}};
}

TEST(Trampolines, ForwardToTheirRoutines) {
    // The first element names its pair type so that the plain braces after it can convert to it.
    // The arguments and the answer 9 must pass through unchanged.
    for (const auto& [entry, routine] :
         {std::pair{0x801135C8, sub_state_routine}, {0x801135E8, 0x80110AA0}, {0x80113608, 0x801114B8}})
        play({"stage-a", entry, {self, 1, 2, 3}},
             {{"forwards", {}, {routine, 9}, {{routine, self, 1, 2, 3}}, only(), 9}});
}

// Sub-state 0 clears the motion fields and goes on into the actor step within the same call.
// Sub-state 1 lasts while bit 1 of flags_14A is set and passes to 2 once it is clear; 2 and 3 go
// back to 1 when it is set again. A press moves 2 to 3, and the countdown running out moves 3 back
// to 2.
TEST(SubStateRoutine, SetsUpAndRunsItsThreeSubStates) {
    // The two words have bit 0x8000 in common; bit 0x10 is in the first one alone.
    const Values pressed{{mem.u16(0x800E7E68), 0x8010}, {mem.u16(0x1F800170), 0x8000}};
    // The fields to be cleared start at 9, so a missing clear shows up. A press in sub-state 2
    // leaves timer 8 and count 1; one in sub-state 3 raises the count from 4 to 5, leaves timer 7
    // and passes the new count to 0x80056878. The periodic call comes at tick 30 but not at 7 in
    // the sub-state 2 rows, and at 7 but not at 15 in those for sub-state 3.
    play({"stage-a", sub_state_routine, {self}, {tick, 1}},
         {
             {"sets up",
              {fill(self + 0x40, 0x1C, 9),
               {self.u8(0x16A), 9},
               {slide_speed, 9},
               {byte_145, 9},
               {byte_146, 9},
               {step, 9},
               {flags_14A, 2}},
              {},
              {resident_step,
               resident_80053D90,
               {vertical_motion, self, 0},
               {change_state, self, 220, 4},
               {resident_80055E28, self, 1},
               {resident_80056878, self, 2, 0},
               actor_step(0)},
              {{sub, 1},
               {step, 0},
               {self.u8(0x16A), 0},
               {slide_speed, 0},
               {half_50, 0},
               {half_58, 0},
               {half_4A, 0},
               {byte_145, 0},
               {byte_146, 0},
               {self.u8(0x17B), 1},
               {flag_181, 1}}},
             {"both flag bits set",
              {{sub, 1}, {flags_14A, 2}, {self.u8(0x149), 2}},
              {},
              {resident_step, resident_80055E28, {change_state, self, 221, 6}, resident_80056878, actor_step(0)},
              only()},
             {"flag bit clear",
              {sub, 1},
              {},
              {resident_step, resident_80055E28, resident_80056878, actor_step(0)},
              only({sub, 2})},
             {"periodic call in sub-state 2",
              {{sub, 2}, {tick, 30}},
              {},
              {resident_step,
               resident_80055E28,
               {change_state, self, 219, 6},
               {resident_80056878, self, 0, 0},
               actor_step(0),
               {resident_80074590, 51, 0, 0},
               {wrap_up, self}},
              only()},
             {"flag bit set in sub-state 2",
              {{sub, 2}, {flags_14A, 3}, {tick, 7}},
              {},
              {resident_step,
               resident_80055E28,
               {change_state, self, 220, 6},
               {resident_80056878, self, 3, 0},
               actor_step(0),
               wrap_up},
              {sub, 1}},
             {"a press in sub-state 2",
              {{sub, 2}, pressed},
              {},
              {etc, {resident_80056878, self, 0, 1}, etc},
              only({{sub, 3}, {timer, 8}, {presses, 1}})},
             {"a press in sub-state 3",
              {{sub, 3}, pressed, {presses, 4}, {tick, 7}},
              {},
              {resident_step,
               resident_step,
               resident_80055E28,
               {resident_80056878, self, 0, 5},
               actor_step(1),
               resident_80074590,
               wrap_up},
              only({{timer, 7}, {presses, 5}})},
             {"the countdown runs out",
              {{sub, 3}, {timer, 1}, {tick, 15}},
              {},
              {etc, {resident_80056878, self, 0, 0}, actor_step(1), wrap_up},
              only({{timer, 0}, {sub, 2}})},
             {"flag bit set in sub-state 3",
              {{sub, 3}, {flags_14A, 2}},
              {},
              {etc, {change_state, self, 220, 6}, resident_80056878, etc},
              only({sub, 1})},
             {"no such sub-state", {sub, 4}, {}, {resident_step}, only()},
         });
}

TEST(SubStateRoutine, MovesBySlideSpeedAndTakesOver) {
    // States 6 and 2 add slide_speed to speed within the limit in self.s16(0x15E): 60 + 40 gives
    // 100, 101 is held to 100 and -101 to -100. State 3 adds nothing.
    const Values speed_step{{state, 6}, {self.s16(0x15E), 100}};
    // The position moves by direction times slide speed, 2 * -10 = -20 in the first of three words
    // from 0x2C. An answer of 1 from leave, or bit 0x10 in found_flags, ends the step before the
    // contact switch. A set code_61 or self.u8(0x16B) leaves out 0x80054650. Entered alone, the
    // step calls 0x80055284 first and passes its second argument to 0x80056B48 as well as to the
    // vertical motion.
    play({"stage-a", sub_state_routine, {self}, {{sub, 1}, {flags_14A, 2}}, {probe, 1}},
         {
             {"moved by the slide speed",
              {{self.s16(0x48), {2, -3, 4}}, {slide_speed, -10}},
              {},
              {etc, take_surface, {leave, self}, {contact_switch, self}},
              only({self.s32(0x2C), {-20, 30, -40}})},
             {"+0x61 set",
              {{code_61, 1}, {self.u8(0x5F), 7}},
              {},
              {etc, slide_regulator, vertical_motion, etc},
              {self.u8(0x5F), 3}},
             {"+0x16B set", {self.u8(0x16B), 8}, {}, {etc, slide_regulator, vertical_motion, etc}},
             {"bit 0x10 to state 43", {found_flags, 0x10}, {}, {etc, leave}, {{state, 43}, {sub, 0}}},
             {"the speed step", {speed_step, {speed, 60}, {slide_speed, 40}}, {leave, 1}, {etc, leave}, {speed, 100}},
             {"up to the limit", {speed_step, {state, 2}, {slide_speed, 101}}, {leave, 1}, {etc}, {speed, 100}},
             {"either way", {speed_step, {slide_speed, -101}}, {leave, 1}, {etc}, {speed, -100}},
             {"not in other states", {speed_step, {state, 3}, {slide_speed, 9}}, {leave, 1}, {etc}, {speed, 0}},
             {.name = "the actor step alone",
              .given = {a1, 1},
              .answers = {probe, 0},
              .calls = {resident_80055284,
                        {resident_80056B48, self, 1},
                        slide_regulator,
                        resident_80054650,
                        {vertical_motion, self, 1},
                        resident_80055D5C,
                        probe,
                        fall_out},
              .start = actor_step_alone},
         });
    // The surface part is checked both through the routine and through the step entered alone, so
    // a change to one must keep the probe order of the other.
    expect_surface_followed(sub_state_routine, {sub, 2}, ProbeOrder::height_last);
    expect_surface_followed(actor_step_alone, {}, ProbeOrder::height_last);
}

TEST(HandOvers, TurningTowardTheTargetAngle) {
    constexpr Place goal = mem.u16(0x1F800192);
    const Calls tail{resident_step, {vertical_motion, self, 0}, probe};
    // The goal is half a turn from angle_140: 100 + 2048 = 2148, with 4096 to the turn. Arrival
    // cuts the goal to 12 bits, 0x1FFF to 0xFFF, but compares it with the uncut answer; 0xFFFF
    // therefore doesn't match goal 0xFFF and the turn goes on.
    play({"stage-a", turn_back, {self}, {angle_140, 100}},
         {
             {"starts",
              {{half_50, 9}, {half_4A, 9}, {heading, 5}},
              {{resident_80055E28, 3}, {angle_approach, 261}},
              {{change_state, self, 221, 6},
               {resident_80055E28, self, 0},
               resident_80054198,
               {angle_approach, 2148, 5, 256},
               tail},
              only({{flag_181, 1}, {half_50, 0}, {half_4A, 0}, {sub, 1}, {side, 1}, {goal, 2148}, {heading, 261}})},
             {"arrives", {{sub, 1}, {goal, 0x1FFF}}, {angle_approach, 0xFFF}, {angle_approach, tail}, {sub, 2}},
             {"-1 is not 4095", {{sub, 1}, {goal, 0xFFF}}, {angle_approach, 0xFFFF}, {etc}, {sub, 1}},
             {"hands over",
              {{sub, 2}, {ready, 1}},
              {},
              {resident_80055D5C, tail},
              only({{ready, 0}, {flags, 3}, {timer_172, 30}, {self.u8(4), {1, 29, 1}}, {self.u8(0x180), 6}})},
             {"no such sub-state", {sub, 3}, {}, tail, only()},
         });
    // Sub-state 3 has no case of its own but still runs the tail, which leaves the surface part to
    // be tested by itself.
    expect_surface_followed(turn_back, {sub, 3});
}

TEST(HandOvers, TheTimedPhase) {
    // The first row sets timer 28 and speed -4096, the second 14 and 4096. In the timed phase the
    // timer going from 1 to 0 moves on to sub-state 2, while surface bit 0x10 breaks off into
    // state 43 with the timer still at 8. The hand-over sets ready to 1, where turn_back clears
    // it. An unknown sub-state calls nothing here, not even the probe.
    play({"stage-a", timed_hand_over, {self}, {found_level, 40}},
         {
             {"starts",
              {{ready, 1}, {mem.u8(0x800BF81F), 0x10}, {byte_146, 1}, {byte_145, 1}, {half_50, 1}, {half_4A, 1}},
              {},
              {resident_80053D90, resident_80054198, {change_state, self, 219, 0}, resident_800551C4, probe},
              only({{ready, 0},
                    {timer, 28},
                    {byte_146, 0},
                    {byte_145, 0},
                    {side, 1},
                    {sub, 1},
                    {half_50, 0},
                    {half_4A, 0},
                    {speed, -4096},
                    {step, 3},
                    {flag_181, 1}})},
             {"object gate byte 1", {mem.u8(0x1F800137), 1}, {probe, 1}, {etc}, {{timer, 14}, {speed, 4096}, {y, 40}}},
             {"timed phase",
              {{sub, 1}, {timer, 1}, {side, 1}},
              {},
              {resident_step,
               {resident_80056B48, self, 1},
               resident_80055D5C,
               vertical_motion,
               resident_800551C4,
               {resident_80074590, 51, 0, 0},
               probe},
              only({{flags_14A, 1}, {timer, 0}, {sub, 2}})},
             {"bit 0x10 to state 43",
              {{sub, 1}, {timer, 8}, {surface, 0x10}},
              {},
              {etc, resident_800551C4, probe},
              {{state, 43}, {sub, 0}, {timer, 8}}},
             {"hands over",
              {sub, 2},
              {},
              {probe, resident_80054198, {change_state, self, 221, 6}, resident_800551C4},
              only({{flags, 3}, {timer_172, 30}, {state, 29}, {sub, 1}, {ready, 1}})},
             {"no such sub-state", {sub, 3}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test::stage_a_main_actor
