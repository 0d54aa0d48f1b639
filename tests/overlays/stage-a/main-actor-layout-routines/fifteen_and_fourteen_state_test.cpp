/*
 * Exercises two routines that drive an object through numbered sub-states, each jumping through
 * its own address table with sub_state as the index. A run does the work of the current sub-state
 * and may store the next number, while timer, speed and angle fields carry data to later runs. The
 * first three tests cover the ground probe and the take-over of a found height; the others follow
 * each routine along its transitions. Calls are compared in order, together with final values and,
 * in places, memory accesses or a register.
 */
#include "tests/overlays/stage-a/main-actor-layout-routines/record.h"

namespace test::stage_a_large_routines {
namespace {

constexpr Address fifteen_state_routine = 0x80110AA0, fourteen_state_routine = 0x801114B8,
                  resident_800574E0 = 0x800574E0;
// +0x40 is the fourteen-state routine's countdown; +0x4A the fifteen-state routine's speed vector y; +0x145 the motion
// hold.
constexpr Place countdown = timer, speed_y = half_4A, motion_hold = byte_145;

// Sub-states 4 and 5 share the target 0x801114A4, and the case for 4 expects it to do nothing. The
// last valid index is 14, so a run at 15 expects no calls and no changes either.
const Values fifteen_table{
    mem.u32(0x80109490),
    {0x80110AE4, 0x80110B0C, 0x80110B78, 0x80110D10, 0x801114A4, 0x801114A4, 0x80110D70, 0x80110DC4, 0x80110F38,
     0x80110F9C, 0x80111040, 0x80111194, 0x801111E0, 0x8011131C, 0x801113FC}};
// The table covers sub-states 0 to 13. Sub-state 13 ends by storing 14, one past the table, and a
// run that starts at 14 expects nothing to happen, so the routine comes to rest there.
const Values fourteen_table{mem.u32(0x801094D0),
                            {0x80111500, 0x8011160C, 0x80111780, 0x80111820, 0x80111894, 0x801119B4, 0x801119C4,
                             0x80111A24, 0x80111B04, 0x80111C0C, 0x80111C4C, 0x80111EB4, 0x80111F74, 0x80111FE8}};

// The order is part of the expectation: vertical_motion has to come before probe_ground in both
// lists.
const Calls vertical_and_probe{{vertical_motion, self, 0}, probe_ground},
    motion_calls{
        resident_80076D68, {resident_80056B48, self, 0}, {vertical_motion, self, 0}, resident_80055D5C, probe_ground};
// Both routines hand over with these values, the fifteen-state one from sub-state 3 and the
// fourteen-state one from 5. The cases start with flags at 7, so the 3 shows that bit 0x4 is
// cleared and the two low bits survive.
const Values handed_over{{half_172, 30}, {state, 29}, {byte_61, 0}, {sub_state, 1}, {flags, 3}};

TEST(FifteenAndFourteenStateRoutines, EverySubStateThatProbesRunsTheProbeStep) {
    // flag_181 is set because sub-states 7 and 13 reach the probe through it: cases further down
    // that run them with the flag clear list no probe_ground call. SCOPED_TRACE puts the number in
    // a failure message, which would otherwise not tell the passes of the loop apart.
    for (const int number : {0, 2, 3, 7, 8, 10, 13, 14}) {
        SCOPED_TRACE(number);
        expect_probe_step(fifteen_state_routine, {fifteen_table, {sub_state, number}, {flag_181, 1}});
    }
    // Sub-state 10 needs flag_181 to get to the probe; its cases with the flag clear expect none.
    for (const int number : {0, 1, 2, 3, 6, 7, 8, 10, 11, 12, 13}) {
        SCOPED_TRACE(number);
        expect_probe_step(fourteen_state_routine, {fourteen_table, {sub_state, number}, {flag_181, 1}});
    }
}

// The branch on the ground probe's answer loads the scratchpad's address into a2 in its delay slot, so a ground probe
// that finds nothing leaves it there too where the run ends on it.
TEST(FifteenAndFourteenStateRoutines, TheFourteenStateProbeLeavesTheScratchpadInA2) {
    // Sub-state 0 is not in the list because its run goes on to call resident_800551C4 after the
    // probe. The case "starts without a take-over" covers that path by expecting 0x1F800000 as the
    // call's third argument, which a2 carries.
    for (const int number : {2, 3, 6, 10, 11, 12, 13}) {
        SCOPED_TRACE(number);
        play({"stage-a",
              fourteen_state_routine,
              {self},
              {fourteen_table, {sub_state, number}, {flag_181, 1}},
              {probe_ground, 0}},
             {{.name = "no ground found", .holds = {a2, 0x1F800000}}});
    }
}

// The fourteen-state routine's take-over test reads the found height, then the level, then the height again for the
// take-over before it branches; the fifteen-state routine's reads the level first and the height for the take-over
// after the branch.
TEST(FifteenAndFourteenStateRoutines, TheTakeOverTestsReadInTheirOwnOrders) {
    // The height of 600 is exactly 500 more than the level of 100 and is still taken over, so 600
    // is stored as the new level. Cases further down use a height of 501 with no level set and are
    // the ones without a take-over, which puts the edge between 500 and 501.
    const Values found{{ground_level, 100}, {ground_height, 600}, {y, -5}, {flag_181, 1}};
    // The height is loaded twice, and both loads are expected. Code that kept the first value in a
    // register would store the same level and still fail here.
    const Accesses height_first{
        etc, probe_ground, load(ground_height), load(ground_level), load(ground_height), store(ground_level, 600), etc};
    const Accesses level_first{
        etc, probe_ground, load(ground_level), load(ground_height), load(ground_height), store(ground_level, 600), etc};
    for (const int number : {0, 2}) {
        SCOPED_TRACE(number);
        play({"stage-a",
              fourteen_state_routine,
              {self},
              {fourteen_table, {sub_state, number}, found},
              {probe_ground, 1}},
             {{.name = "fourteen-state routine", .accesses = height_first}});
    }
    play({"stage-a", fifteen_state_routine, {self}, {fifteen_table, {sub_state, 2}, found}, {probe_ground, 1}},
         {{.name = "fifteen-state routine", .accesses = level_first}});
}

// Angles count 4096 to a turn. The target 0x1100 is reduced to 0x100 before it goes to
// resident_angle_approach with heading 0 and step 256, and the answer becomes the heading. Contact
// result 2 stores the opposite direction instead: angle_140 at 100 plus half a turn, 2048, gives
// 2148.
TEST(FifteenStateRoutine, TurnsAndChecksTheContact) {
    constexpr Place progress_byte = mem.u8(0x800BF840);
    // Here timer carries two kinds of value. Contact answer 1 with surface word 0x0480 leaves a
    // count of 10 for sub-state 9, but the cases that go to sub-state 6 leave a speed: 0xD800 is
    // -10240 as a signed halfword, the value that the next test feeds to sub-state 6 and finds in
    // speed_y. Sub-state 9 runs on into 10 within one run, which is why its timer goes from 3 to 2
    // at once.
    play(
        {"stage-a",
         fifteen_state_routine,
         {self},
         {fifteen_table, {sub_state, 2}, {running_counter, 1}, {target_angle, 0x1100}, {scratch_1F800196, 0x100}}},
        {
            {"starts",
             {{sub_state, 0}, {half_58, 9}},
             {resident_angle_approach, 0x100},
             {resident_80054198,
              {resident_object_change_state, self, 221, 6},
              {resident_angle_approach, 0x100, 0, 256},
              resident_80076D68,
              probe_ground},
             only({{half_58, 0}, {sub_state, 2}, {heading, 0x100}})},
            {"contact result 2 to sub-state 3",
             {{flags_14A, 3}, {angle_140, 100}, {byte_61, 16}},
             {surface_contact_switch, 2},
             {{resident_80055E28, self, 0}, surface_contact_switch, resident_80054198, resident_80076D68, probe_ground},
             only({{byte_61, 0}, {sub_state, 3}, {side, 1}, {target_angle, 2148}})},
            {"case 1 to sub-state 9",
             {surface_word, 0x0480},
             {surface_contact_switch, 1},
             {resident_80055E28,
              surface_contact_switch,
              resident_80054198,
              resident_8004766C,
              {resident_8004960C, self, 0},
              resident_80076D68,
              probe_ground},
             {{flags, 4},
              {side, 1},
              {byte_61, 17},
              {progress_byte, 128},
              {sub_state, 9},
              {timer, 10},
              {angle_140, 0x100}}},
            {"case 3, selector bit 0x4",
             {{surface_word, 0x0480}, {scratch_1F80018E, 0x1100}, {target_angle, 0x100}, {side, 1}},
             {surface_contact_switch, 3},
             {etc, {resident_8004960C, self, 1}, etc},
             {{side, 0}, {byte_61, 33}, {progress_byte, 129}, {sub_state, 6}, {timer, 0xC800}}},
            {"selector bit 0x4 clear", {}, {surface_contact_switch, 1}, {etc}, {{sub_state, 6}, {timer, 0xD800}}},
            {"sub-state 3 hands over",
             {{sub_state, 3}, {flags, 7}, {byte_61, 16}},
             {},
             {resident_80076D68, vertical_and_probe},
             only(handed_over)},
            {"sub-state 4 does nothing", {sub_state, 4}, {}, {}, only()},
            {"beyond the table", {sub_state, 15}, {}, {}, only()},
            {"horizontal speed set-up",
             {{sub_state, 9}, {side, 2}, {timer, 3}, {scratch_1F8001A6, 0x10}},
             {probe_ground, 1},
             {{resident_object_change_state, self, 219, 6},
              probe_ground,
              resident_80049674,
              motion_calls,
              resident_80049674},
             {{speed, 4096}, {sub_state, 10}, {timer, 2}}},
            {"timer 0 on a marked surface word",
             {{sub_state, 10}, {scratch_1F8001A8, 0xC000}, {running_counter, 14}},
             {probe_ground, 1},
             {motion_calls, resident_80049674, {resident_80074590, 51, 0, 0}},
             {{byte_61, 33}, {state, 43}, {sub_state, 1}}},
            {"bit 0x10 clear",
             {sub_state, 10},
             {},
             {motion_calls, {resident_object_change_state, self, 220, 8}},
             only({sub_state, 4})},
        });
}

// Sub-state 6 sets up the speeds and runs on into 7, so one run shows both the cleared fields and
// the motion calls. The timer of -10240 becomes speed_y, and speed ends at half of that, -5120,
// with side at 1.
TEST(FifteenStateRoutine, RunsTheResidentMotionPhase) {
    constexpr Address resident_80024548 = 0x80024548;
    // The fourteen-state routine's list, state_10_calls, is the same except that it has no
    // resident_80054650 call.
    const Calls motion_phase_calls{resident_80076D68,
                                   {resident_80056B48, self, 1},
                                   {resident_80054650, self, 1},
                                   resident_80055D5C,
                                   {resident_800574E0, self, 17}};
    // The attach case starts with speed_y at -5119, one above the shared -5120 with which the
    // other cases make no call to resident_80024548. The record that call answers goes to +0x158,
    // and the pointer at 0x1F800084 goes to +0x10. When sub-state 8 counts from 1 to 0 it reloads
    // timer with 3, the count that sub-state 9 then works with.
    play({"stage-a", fifteen_state_routine, {self}, {fifteen_table, {sub_state, 7}, {speed_y, -5120}}},
         {
             {"speed set-up",
              {{sub_state, 6},
               {timer, -10240},
               {side, 1},
               {vertical_state, 6},
               {surface_flags, 1},
               {flag_181, 1},
               {slide_speed, 1},
               {half_58, 1},
               {flag_29, 1}},
              {},
              {{resident_object_change_state, self, 99, 0}, motion_phase_calls},
              only({{vertical_state, 0},
                    {surface_flags, 0},
                    {flag_181, 0},
                    {slide_speed, 0},
                    {half_58, 0},
                    {speed_y, -10240},
                    {speed, -5120},
                    {flag_29, 0},
                    {sub_state, 7}})},
             {"+0x145 is 2",
              {{byte_144, 1}, {motion_hold, 2}},
              {},
              {motion_phase_calls, {resident_object_change_state, self, 100, 3}},
              only({byte_144, 2})},
             {"attach",
              {{speed_y, -5119}, {mem.u32(0x1F800084), record(2)}, {side, 1}, {motion_hold, 1}, {byte_144, 1}},
              {resident_80024548, record(1)},
              {motion_phase_calls,
               {resident_80024548, self, 1},
               {resident_80074590, 5, 0, 0},
               {resident_object_change_state, self, 64, 2}},
              only({{self.u32(0x158), record(1)},
                    {self.u32(0x10), record(2)},
                    {motion_hold, 0},
                    {byte_144, 0},
                    {flags_14A, 3},
                    {sub_state, 11},
                    {timer, 3}})},
             {"+0x29 set",
              {{flag_29, 1}, {speed, 9}},
              {},
              {motion_phase_calls, {resident_object_change_state, self, 101, 2}},
              only({{speed, 0}, {state, 10}, {sub_state, 8}})},
             {"flag_181 set",
              {{flag_181, 1}, {speed, 9}, {vertical_state, 3}},
              {},
              {motion_phase_calls, {resident_object_change_state, self, 220, 6}, probe_ground},
              only({{speed, 0}, {vertical_state, 0}, {timer, 6}, {sub_state, 8}})},
             {"countdown ends",
              {{sub_state, 8}, {timer, 1}},
              {},
              {resident_80076D68, vertical_and_probe},
              only({{timer, 3}, {sub_state, 9}})},
         });
}

// The countdown is lowered first and ends on exactly 0: in sub-state 11 a timer of 1 becomes 0 and
// moves on to 12, while 0 becomes -1 and stays. Sub-state 14 waits as long as resident_80076D68
// answers 2, but bit 0x80 of 0x800ECF54 ends the wait without asking it.
TEST(FifteenStateRoutine, MovesWithTheContactTestAndCloses) {
    constexpr Address resident_80046A44 = 0x80046A44, resident_8005314C = 0x8005314C;
    // The seven fields besides sub_state start at 1 so that their clearing shows. One of them,
    // +0x158, is where the attach stored its record. Nothing is cleared until +0x29 or flag_181 is
    // set, and both ways out must leave the values of closing_after.
    const Values closing_before{{sub_state, 13},     {speed_y, 1},        {byte_144, 1}, {self.u32(0x158), 1},
                                {self.u8(0x164), 1}, {vertical_state, 1}, {speed, 1},    {motion_hold, 1}};
    const Values closing_after{{sub_state, 14},     {speed_y, 0},        {byte_144, 0}, {self.u32(0x158), 0},
                               {self.u8(0x164), 0}, {vertical_state, 0}, {speed, 0},    {motion_hold, 0}};
    // Answer 1 from resident_80046A44 takes the angles from the scratchpad: 5 plus a quarter turn,
    // 1024, gives 1029 in half_58, and the 6 goes to angle_140 unchanged. The running counter
    // gates the resident_80074590 call, which is absent with the counter at 2. Answer 3 moves on
    // to 13, and answer 4 stays in 12.
    play({"stage-a",
          fifteen_state_routine,
          {self},
          {fifteen_table, {sub_state, 12}, {scratch_1F8001A2, 5}, {scratch_1F8001A0, 6}},
          {{math::cos, 0}, {math::sin, 0}}},
         {
             {"counts down after the attach", {sub_state, 11}, {}, {resident_80076D68}, only({timer, -1})},
             {"countdown after the attach ends",
              {{sub_state, 11}, {timer, 1}, {surface_flags, 1}},
              {},
              {resident_80076D68, resident_80054198, {resident_object_change_state, self, 65, 0}},
              only({{timer, 0}, {surface_flags, 0}, {sub_state, 12}})},
             {"move with the contact test",
              {{self.s16(0x48), {16, -32, 48}}, {self.u16(0x68), 30}},
              {{math::cos, 4096}, {math::sin, -1}},
              {etc, resident_80076D68, {resident_80046A44, self, 74, -30, 74}},
              only({{x, 3}, {y, -2}, {z, 4}})},
             {"resident_80046A44 answers 1",
              {self.s16(0x17E), -1},
              {resident_80046A44, 1},
              {etc, {resident_80046A44, self, 37, 0, 37}, 0x80048654, {resident_80074590, 5, 3, -60}},
              only({{half_58, 1029}, {angle_140, 6}})},
             {"off the pace", {running_counter, 2}, {resident_80046A44, 4}, {etc, 0x80048654}, {sub_state, 12}},
             {"resident_80046A44 answers 3",
              {vertical_state, 1},
              {resident_80046A44, 3},
              {etc, {resident_80074590, 4, 0, 0}},
              {{vertical_state, 0}, {sub_state, 13}}},
             {"closing, +0x29 clear", closing_before, {}, {{0x8006483C, self, 1}, resident_80054650}, only()},
             {"closing, +0x29 set",
              {closing_before, {flag_29, 1}},
              {},
              {etc, resident_8005314C, {resident_object_change_state, self, 22, 6}},
              only({closing_after, {state, 10}})},
             {"closing with flag_181",
              {closing_before, {flag_181, 1}},
              {},
              {etc, resident_8005314C, {resident_object_change_state, self, 220, 6}, probe_ground},
              only(closing_after)},
             {"wait phase, resident_80076D68 answers 2",
              {sub_state, 14},
              {resident_80076D68, 2},
              {resident_80076D68, vertical_and_probe},
              only()},
             {"wait phase ends", {sub_state, 14}, {}, {resident_80076D68, vertical_and_probe}, only({sub_state, 9})},
             {"bit 0x80 of 0x800ECF54",
              {{sub_state, 14}, {mem.u16(0x800ECF54), 0x80}},
              {},
              vertical_and_probe,
              only({sub_state, 9})},
         });
}

// Follows the path from sub-state 0 to the rest at 14, with branches to 6 and 12. The side decides
// the sign of the speed: 1 gives -4096, as in "starts", and 0 gives 4096, as in "sub-state 7".
TEST(FourteenStateRoutine, TurnsAndHandsOver) {
    constexpr Address resident_80055C9C = 0x80055C9C;
    // 0xC008 combines the mark 0xC000 with bit 0x8; with 0xC000 alone the run stays in sub-state
    // 1. The two angles lose their whole turns when they are stored, so 0x1234 becomes 0x234 and
    // 0x5678 becomes 0x678.
    const Values marked{
        {sub_state, 1}, {scratch_1F8001A8, 0xC008}, {scratch_1F8001A2, 0x1234}, {scratch_1F8001A0, 0x5678}};
    // The target keeps its whole turn in sub-state 2, where 0x1100 is stored as it is, and
    // sub-state 3 is finished once the heading reaches 0x100. In sub-state 11 an answer of 1 from
    // resident_80055E28 turns it round: 0x1100 + 0x800 is 0x1900, which is stored as 0x900. In
    // sub-state 4 angle_140 must be written before the probe, since its value is checked at the
    // moment of that call.
    play(
        {"stage-a", fourteen_state_routine, {self}, {fourteen_table, {running_counter, 1}, {scratch_1F800196, 0x1100}}},
        {
            {"starts",
             {half_58, 1},
             {},
             {resident_80054198, {resident_object_change_state, self, 219, 6}, probe_ground, resident_800551C4},
             only(
                 {{side, 1}, {half_58, 0}, {byte_61, 33}, {flags, 4}, {speed, -4096}, {countdown, 2}, {sub_state, 1}})},
            {"starts without a take-over",
             {ground_height, 501},
             {probe_ground, 1},
             {etc, {resident_800551C4, self, any, 0x1F800000}},
             {sub_state, 1}},
            {"bit 0x40 to sub-state 6",
             {{surface_flags, 0x60}, {side, 1}},
             {},
             {resident_80054198, {resident_object_change_state, self, 99, 2}, resident_800551C4},
             {{side, 0}, {sub_state, 6}, {speed, 0}}},
            {"counts down",
             {{sub_state, 1}, {countdown, 2}, {running_counter, 7}},
             {},
             {{resident_80074590, 51, 0, 0}, motion_calls},
             only()},
            {"marked, counting",
             {marked, {countdown, 2}},
             {probe_ground, 1},
             {motion_calls, resident_80049674},
             {{countdown, 1}, {sub_state, 1}}},
            {"target angles set up",
             marked,
             {probe_ground, 1},
             {etc, {resident_80047B5C, self, 0}},
             {{scratch_1F80018E, 8192}, {target_angle, 0x234}, {scratch_1F800196, 0x678}, {sub_state, 2}}},
            {"bit 0x8 clear",
             {marked, {scratch_1F8001A8, 0xC000}},
             {probe_ground, 1},
             {etc, resident_80047B5C},
             {sub_state, 1}},
            {"the reverse target",
             {sub_state, 2},
             {},
             {{resident_object_change_state, self, 220, 6},
              {resident_80055C9C, self, 0x1100},
              {resident_80055E28, self, 0},
              resident_80054198,
              vertical_and_probe},
             only({{sub_state, 3}, {target_angle, 0x1100}})},
            {"turns",
             {{sub_state, 3}, {target_angle, 0x1100}},
             {resident_angle_approach, 0x100},
             {resident_80076D68, resident_angle_approach, vertical_and_probe},
             only({{heading, 0x100}, {sub_state, 4}})},
            {"sub-state 4",
             {sub_state, 4},
             {},
             {resident_8004766C,
              {resident_8004960C, self, 0},
              {probe_ground, self, 0, with({angle_140, 0x1100})},
              resident_80076D68,
              resident_80054198,
              vertical_and_probe},
             only({{angle_140, 0x1100}, {byte_61, 32}, {side, 1}, {sub_state, 5}})},
            {"bit 0x10 to sub-state 12",
             {{sub_state, 4}, {scratch_1F8001A6, 0x10}},
             {probe_ground, 1},
             {etc, resident_80076D68, vertical_motion, etc},
             {sub_state, 12}},
            {"hands over",
             {{sub_state, 5}, {flags, 7}},
             {},
             {{resident_object_change_state, self, 220, 6}, resident_80076D68, vertical_and_probe},
             only(handed_over)},
            {"hands over without a take-over",
             {{sub_state, 5}, {flags, 7}, {ground_height, 501}},
             {probe_ground, 1},
             {etc},
             handed_over,
             0x1F800000},
            {"sub-state 7",
             {{sub_state, 7}, {scratch_1F8001A6, 0x20}, {side, 1}},
             {probe_ground, 1},
             {probe_ground,
              resident_80049674,
              resident_80054198,
              {resident_object_change_state, self, 219, 6},
              resident_800551C4},
             {{side, 0}, {speed, 4096}, {sub_state, 8}}},
            {"bit 0x10 keeps sub-state 8",
             {{sub_state, 8}, {scratch_1F8001A6, 0x10}},
             {probe_ground, 1},
             {motion_calls, resident_80049674},
             {sub_state, 8}},
            {"sub-state 8 ends", {sub_state, 8}, {}, {motion_calls, resident_80054198}, only({sub_state, 11})},
            {"counts down again", {sub_state, 11}, {}, {resident_80076D68, vertical_and_probe}, only({countdown, -1})},
            {"the reverse target again",
             {{sub_state, 11}, {countdown, 1}},
             {resident_80055E28, 1},
             {resident_80076D68, resident_80055C9C, resident_80055E28, resident_80054198, vertical_and_probe},
             only({{countdown, 0}, {sub_state, 12}, {side, 1}, {target_angle, 0x900}})},
            {"sub-state 13 to 14",
             {{sub_state, 13}, {target_angle, 0x1100}, {side, 1}},
             {},
             {resident_80076D68, resident_80054198, vertical_and_probe},
             only({{byte_61, 32}, {side, 0}, {sub_state, 14}})},
            {"beyond the table", {sub_state, 14}, {}, {}, only()},
        });
}

// Sub-state 9 clears the flags, sets the speeds and runs on into 10. From 10 the object leaves
// through +0x29 or flag_181, and on either way the surface mark decides between sub-state 1 with a
// fresh countdown of 2 and sub-state 11.
TEST(FourteenStateRoutine, States9And10) {
    const Calls state_10_calls{
        resident_80076D68, {resident_80056B48, self, 1}, resident_80055D5C, {resident_800574E0, self, 17}};
    // The mark 0xC000 is read from surface_word here and bit 0x8 from 0x1F8001A8, whereas
    // sub-state 1 finds both in 0x1F8001A8. Without bit 0x8 the run still goes to sub-state 11,
    // but with the countdown at 0 and no resident_8004960C call.
    const Values marked{{surface_word, 0xC000}, {scratch_1F8001A8, 8}, {scratch_1F8001A0, 0x1300}, {speed, 9}};
    // angle_140 is 0x1300 without its whole turn, 0x300. The countdown of 2 is what sub-state 11
    // counts down before it looks for the reverse target. Both ways out share these values and
    // differ in state, which is 11 after +0x29 and 0 after flag_181.
    const Values target_taken{{sub_state, 11}, {speed, 0},     {scratch_1F80018E, 8192},
                              {byte_61, 32},   {countdown, 2}, {angle_140, 0x300}};
    play({"stage-a", fourteen_state_routine, {self}, {fourteen_table, {sub_state, 10}}},
         {
             {"sub-state 9",
              {{sub_state, 9}, {surface_flags, 1}, {flag_181, 1}, {vertical_state, 1}, {half_58, 1}, {flag_29, 1}},
              {},
              state_10_calls,
              only({{surface_flags, 0},
                    {flag_181, 0},
                    {vertical_state, 0},
                    {half_58, 0},
                    {speed, 4096},
                    {half_4A, -12288},
                    {flag_29, 0},
                    {sub_state, 10}})},
             {"+0x145 is 2",
              {motion_hold, 2},
              {},
              {state_10_calls, {resident_object_change_state, self, 103, 8}},
              only()},
             {"+0x29 set, surface word unmarked",
              {{flag_29, 1}, {byte_144, 1}, {side, 1}},
              {},
              {state_10_calls, {resident_object_change_state, self, 23, 2}, {resident_object_change_state, self, 4, 4}},
              only({{byte_144, 0}, {state, 11}, {speed, -4096}, {sub_state, 1}, {countdown, 2}})},
             {"+0x29 set, marked",
              {marked, {flag_29, 1}},
              {},
              {state_10_calls, resident_object_change_state, resident_80047B5C, {resident_8004960C, self, 0}},
              {target_taken, {state, 11}}},
             {"+0x29 set, bit 0x8 clear",
              {marked, {flag_29, 1}, {scratch_1F8001A8, 0}},
              {},
              {state_10_calls, resident_object_change_state, resident_80047B5C},
              {{sub_state, 11}, {countdown, 0}}},
             {"flag_181 set, unmarked",
              {{flag_181, 1}, {vertical_state, 1}},
              {},
              {state_10_calls,
               {resident_object_change_state, self, 220, 6},
               {resident_object_change_state, self, 219, 6},
               probe_ground},
              only({{vertical_state, 0}, {speed, 4096}, {sub_state, 1}, {countdown, 2}})},
             {"flag_181 set, marked",
              {marked, {flag_181, 1}},
              {},
              {state_10_calls, resident_object_change_state, resident_80047B5C, resident_8004960C, probe_ground},
              {target_taken, {state, 0}}},
         });
}

}  // namespace
}  // namespace test::stage_a_large_routines
