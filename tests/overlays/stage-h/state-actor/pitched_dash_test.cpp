/*
 * Takes a dash routine through its five steps, which sub_state selects by way of a table of code
 * addresses in memory. The steps choose a side, turn and launch at a clamped pitch, fly while
 * probing for wall and floor, brake in a glide, and then leave, restart or end in contact. The
 * side chosen first decides the heading, the direction of flight and which wall value stops it.
 * The glide leads back to the turning step for another dash, and dash_count tells the last step
 * how the run ended. Outside calls are answered by the tests, so a row can steer any branch.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), main{0x800E7E80};
constexpr Address pitched_dash = 0x80111B34, resident_800782B0 = 0x800782B0, resident_angle_approach = 0x800776F8,
                  resident_turn_direction = 0x80077768, resident_80041768 = 0x80041768, proximity_test = 0x8010E550,
                  choose_state = 0x8010E63C, resident_80045CAC = 0x80045CAC, resident_800455C0 = 0x800455C0,
                  resident_80041AC0 = 0x80041AC0;
constexpr Place kind_active_byte = self.u8(0), state = self.u8(5), sub_state = self.u8(6), dash_count = self.u8(7),
                floor_flag = self.u8(0x29), timer = self.s16(0x40), speed = self.s16(0x44), heading = self.s16(0x56),
                wall_flag = self.u8(0x5F), base_direction = self.s16(0x60), pattern = self.s16(0x64),
                pitch = self.s16(0x6C), side = self.u8(0xBE), run_under_way = mem.u8(0x1F800250);

// The five words serve sub_state 0 to 4. The position has 16 fraction bits, so the record stands
// at (10, 0, 20) and the reference at (500, 60, -700) is 490, 60 and -720 away; the launch rows
// are worked out from these differences.
const Values steps{{mem.u32(0x801091C4), {0x80111B90, 0x80111C38, 0x80111DA0, 0x80112050, 0x8011236C}},
                   {mem.s16(0x1F800160), {500, 60, -700}},
                   {self.s32(0x2C), {10 << 16, 0, 20 << 16}},
                   {state, 6}};
const Calls look{{resident_800782B0, self + 0x2C, 500, -700}};
// Three steps share this ending: choosing when a wall blocks the side, turning when the contact
// test answers 1, and the last step when dash_count is 6.
const Calls contact{{resident_80041768, self, 3, 4}, {choose_state, self}};
const Values contacted{{kind_active_byte, 2}, {state, 1}, {sub_state, 1}, {dash_count, 0}};

TEST(PitchedDash, DoesNothingWhileProgress800BF809IsSetOrPastItsSteps) {
    // Sub-state 5 must be turned away before the table is read, as there is no sixth word. The
    // foreign word shows that the routine jumps to whatever address the table holds at the time.
    play({"stage-h", pitched_dash, {self}, steps},
         {
             {"while 0x800BF809 is set", {mem.u8(0x800BF809), 1}, {}, {}, only()},
             {"past the last step", {sub_state, 5}, {}, {}, only()},
             {.name = "a foreign word", .given = {mem.u32(0x801091C4), nowhere}, .exit = nowhere},
         });
}

// Any nonzero answer from resident_turn_direction gives side 1, as the 7 shows, and 0 gives side
// 0. Side 0 turns to the base direction and side 1 to the direction 0x800 away from it: 0xF00
// becomes 0x700.
TEST(PitchedDash, ChoosesItsSideAndTurns) {
    // The answer 0x1FFFF has to reach the next call as -1, its low half taken as signed. The wall
    // flag stops the choice when it fits the side: 3 blocks side 1, while 2 belongs to the other
    // side and lets the step go on. Dash_count starts at 3 to show that this step resets it.
    play({"stage-h",
          pitched_dash,
          {self},
          {steps, {base_direction, 0x0F00}, {heading, 5}, {dash_count, 3}},
          {resident_800782B0, 0x1FFFF}},
         {
             {"against the base direction",
              {},
              {{resident_turn_direction, 7}, {resident_angle_approach, 0x123}},
              {look, {resident_turn_direction, -1, 0x0F00, 0}, {resident_angle_approach, 0x700, 5, 256}},
              only({{side, 1}, {dash_count, 0}, {sub_state, 1}, {heading, 0x123}})},
             {"along it",
              {},
              {resident_angle_approach, 0x123},
              {look, resident_turn_direction, {resident_angle_approach, 0xF00, 5, 256}},
              {{side, 0}}},
             {"a wall on that side",
              {wall_flag, 3},
              {resident_turn_direction, 1},
              {look, resident_turn_direction, contact},
              only({{side, 1}, contacted})},
             {"a wall on the other",
              {wall_flag, 2},
              {resident_turn_direction, 1},
              {look, resident_turn_direction, resident_angle_approach},
              {{sub_state, 1}}},
         });
}

// A flag of 2 passes the test for being set but fails the match with side 1, so both tests run on
// one load. Loading it a second time would break the expected sequence although memory would end
// the same.
TEST(PitchedDash, TheWallFlagIsReadOnceForBothItsTests) {
    play({"stage-h",
          pitched_dash,
          {self},
          {steps, {base_direction, 0x0F00}, {wall_flag, 2}},
          {resident_turn_direction, 1}},
         {{.name = "choosing past a wall on the other side",
           .accesses = {etc, resident_turn_direction, store(side, 1), load(wall_flag), load(side), store(dash_count, 0),
                        etc}}});
    play({"stage-h",
          pitched_dash,
          {self},
          {steps, {sub_state, 2}, {timer, 10}, {wall_flag, 2}, {floor_flag, 1}, {side, 1}},
          {resident_turn_direction, 1}},
         {{.name = "flying past a wall on the other side",
           .accesses = {etc, store(timer, 9), load(wall_flag), load(side), etc}}});
}

// The contact test comes first and, when it answers 1, neither heading nor speed is touched.
// Launching waits until the approach returns the wanted heading itself: an answer of 16 against a
// target of 0 stores 16 and stays in the step.
TEST(PitchedDash, LaunchesAlongAClampedPitch) {
    const Values turning{{sub_state, 1}, {base_direction, 0}, {side, 0}, {heading, 0}};
    const Calls launch{
        proximity_test, resident_angle_approach, {resident_80041768, self, 16, 5}, {math::cos, 0}, {math::sin, 0}};
    const Calls sent{{0x800310F4, 0x1004, 0}, {0x80074590, 139, 0, 0}};
    // The pitch is stored twice, first as the raw angle 200 and then as the limit 128, and
    // sub_state comes last. In the turned row the forward distance is -95000 >> 12 = -24, where a
    // division rounding toward zero would give -23.
    play({"stage-h", pitched_dash, {self}, {steps, turning}, {math::atan2, 200}},
         {
             {"touched", {}, {proximity_test, 1}, {proximity_test, contact}, only(contacted)},
             {"still turning",
              {},
              {resident_angle_approach, 16},
              {proximity_test, {resident_angle_approach, 0, 0, 256}},
              only({heading, 16})},
             {.name = "launches",
              .calls = {launch, {math::atan2, 60, 490}, sent},
              .holds = only({{speed, 0x4000}, {pitch, 128}, {run_under_way, 1}, {timer, 40}, {sub_state, 2}}),
              .stores = {{heading, 0},
                         {speed, 0x4000},
                         {pitch, 200},
                         {pitch, 128},
                         {run_under_way, 1},
                         {timer, 40},
                         {sub_state, 2}}},
             // The forward distance looks along the negated heading, with the sine on z, and is shifted arithmetically.
             {"along a turned heading",
              {base_direction, 0x400},
              {{resident_angle_approach, 0x400}, {math::cos, 100}, {math::sin, 200}},
              {proximity_test,
               resident_angle_approach,
               resident_80041768,
               {math::cos, -0x400},
               {math::sin, -0x400},
               {math::atan2, 60, (100 * 490 + 200 * -720) >> 12},
               sent},
              {{heading, 0x400}, {sub_state, 2}}},
         });
    // The pitch is held between -128 and 128, with both limits allowed. Adding 0x10000 puts a bit
    // above the low half, so -200 arrives as 0xFF38 and must be read as signed before it is
    // clamped.
    for (const auto& [aimed, held] : {std::pair{-200, -128}, {100, 100}, {-100, -100}, {128, 128}, {129, 128}}) {
        SCOPED_TRACE(aimed);
        play({"stage-h", pitched_dash, {self}, {steps, turning}, {math::atan2, 0x10000 + aimed}},
             {{"clamps", {}, {}, {etc}, {{pitch, held}}}});
    }
}

TEST(PitchedDash, FliesProbesAndEnds) {
    // With the cosine at 2048, speed 0x4000 gives 0x4000 * 2048 >> 12 = 0x2000 along the ground.
    // Scaled by the 2 and -3 at +0x48 and +0x4C, and reversed for side 1, this moves x by -0x4000
    // and z by 0x6000. The sine of 1024 gives 0x1000, which is 0x100000 in y after a shift by 8.
    const Values flying{{sub_state, 2},           {timer, 10}, {speed, 0x4000},      {self.s16(0x48), {2, 0, -3}},
                        {base_direction, 0x0F00}, {side, 1},   {self.s16(0x80), 30}, {self.s16(0x84), {71, 64}}};
    // Both wall probes use the base direction plus 0x800 without wrapping, 0x1700, whereas the
    // heading call takes the wrapped 0x700. The second probe differs by 32 in one argument and is
    // left out once the first has answered.
    const Calls probes{{resident_80045CAC, self, 30, -3, 0x1700},
                       {resident_80045CAC, self, 30, -35, 0x1700},
                       {resident_80041AC0, self},
                       {resident_800455C0, self, 0, 73, 0x1700}};
    const Calls turns{{resident_angle_approach, 0x700, 0, 64}, look, resident_turn_direction};
    // A wall on the dash's side moves on to step 3 with the timer merely counted down to 9. A
    // negative answer from resident_80041AC0, or a turn direction that no longer equals the side,
    // instead forces the timer to 0 and ends the flight that way. A found wall is stored as 3 for
    // side 1, the value the choosing step tests. Flags already set skip their probes, but
    // resident_80041AC0 is still called.
    play({"stage-h",
          pitched_dash,
          {self},
          {steps, flying},
          {{math::cos, 2048}, {math::sin, 1024}, {resident_turn_direction, 1}}},
         {
             {"flies",
              {},
              {},
              {math::cos, math::sin, probes, turns},
              only({{self.s32(0x2C), {(10 << 16) - 0x4000, 0x100000, (20 << 16) + 0x6000}}, {timer, 9}})},
             {"a wall on its side ends the flight",
              {},
              {resident_80045CAC, 1},
              {math::cos, math::sin, resident_80045CAC, resident_80041AC0, resident_800455C0, turns},
              {{wall_flag, 3}, {timer, 9}, {sub_state, 3}}},
             {"flags already set skip the probes",
              {{wall_flag, 2}, {floor_flag, 1}},
              {},
              {math::cos, math::sin, resident_80041AC0, turns},
              {{timer, 9}, {sub_state, 2}}},
             {.name = "moves along x, y and z in that order",
              .given = {{wall_flag, 2}, {floor_flag, 1}},
              .stores =
                  {{self.s32(0x2C), any}, {self.s32(0x30), any}, {self.s32(0x34), any}, {heading, any}, {timer, 9}}},
             {"a negative resident_80041AC0 answer", {}, {resident_80041AC0, -1}, {etc}, {{timer, 0}, {sub_state, 3}}},
             {"the reference passed to the other side",
              {},
              {resident_turn_direction, 0},
              {etc},
              {{timer, 0}, {sub_state, 3}}},
             {"time is up", {timer, 1}, {}, {etc}, {{timer, 0}, {sub_state, 3}}},
         });
    // 0x103 and 0x102 differ in bit 0 alone, and that bit decides between storing 0x81 and 0. A
    // plain test for a nonzero answer would wrongly accept 0x102 and 0x100.
    for (const auto& [found, kept] : {std::pair{0x103, 0x81}, {0x102, 0}, {0x100, 0}}) {
        SCOPED_TRACE(found);
        play({"stage-h",
              pitched_dash,
              {self},
              {steps, flying},
              {{resident_800455C0, found}, {resident_turn_direction, 1}}},
             {{"floor", {}, {}, {etc}, {{floor_flag, kept}}}});
    }
}

TEST(PitchedDash, GlidesAndDashesAgain) {
    // Run_under_way starts at 1 so that the rows can tell a finished glide, which clears it, from
    // one that is still slowing.
    const Values gliding{
        {sub_state, 3}, {speed, 0x4000}, {dash_count, 1}, {base_direction, 0x0F00}, {run_under_way, 1}};
    const Calls glide{look,
                      {resident_angle_approach, 0x222, 0, 128},
                      math::cos,
                      math::sin,
                      resident_80045CAC,
                      resident_80045CAC,
                      resident_80041AC0,
                      resident_800455C0};
    // Speed moves toward zero by 896 a frame from either sign. The stop is decided on the speed
    // before braking: 895 ends the glide at once, while 896 becomes 0 but stays in step 3 for one
    // more frame. Another dash goes back to sub_state 1, not 0, since step 0 would reset
    // dash_count. A count of 4 ends the run, and a count of 6 marks that one actor is in zone 1
    // and the other is not.
    play({"stage-h",
          pitched_dash,
          {self},
          {steps, gliding},
          {{resident_800782B0, 0x10222}, {resident_angle_approach, 0x40}}},
         {
             {"slows", {}, {}, {glide}, only({{heading, 0x40}, {speed, 0x4000 - 896}})},
             {"a negative speed keeps its sign", {speed, -0x4000}, {}, {etc}, {{speed, -0x4000 + 896}}},
             {"stops and dashes again",
              {speed, 895},
              {resident_turn_direction, 1},
              {glide, look, {resident_turn_direction, 0x222, 0x0F00, 0}},
              {{speed, 0}, {run_under_way, 0}, {dash_count, 2}, {sub_state, 1}, {side, 1}}},
             {"stops after the fourth",
              {{speed, -895}, {dash_count, 3}},
              {},
              {glide, {resident_80041768, self, 0, 5}},
              {{speed, 0}, {dash_count, 4}, {sub_state, 4}}},
             {"on its last 896", {speed, 896}, {}, {glide}, {{speed, 0}, {run_under_way, 1}, {sub_state, 3}}},
             {"the main actor's zone is 1 and its own not",
              {{speed, 0}, {main.u8(0x2A), 1}},
              {},
              {glide, resident_80041768},
              {{dash_count, 6}, {sub_state, 4}}},
             {"its own zone is 1 and the main actor's not",
              {{speed, 0}, {self.u8(0x2A), 1}},
              {},
              {glide, resident_80041768},
              {{dash_count, 6}, {sub_state, 4}}},
             {"both in zone 1",
              {{speed, 0}, {main.u8(0x2A), 1}, {self.u8(0x2A), 1}},
              {},
              {etc},
              {{dash_count, 2}, {sub_state, 1}}},
         });
}

TEST(PitchedDash, LeavesRestartsOrEndsInContact) {
    // With a dash_count of 4 the pattern decides: 3 clears state as well and so leaves, while 2
    // keeps state 6 and begins again at sub_state 0. The 6 left by the glide goes to the contact
    // ending even though the pattern is 3.
    play({"stage-h", pitched_dash, {self}, {steps, {sub_state, 4}, {dash_count, 4}, {pattern, 3}}},
         {
             {"leaves", {}, {}, {}, only({{state, 0}, {sub_state, 0}, {dash_count, 0}, {pattern, 0}})},
             {"restarts", {pattern, 2}, {}, {}, only({{sub_state, 0}, {dash_count, 0}, {pattern, 0}})},
             {"zones that disagree", {dash_count, 6}, {}, {contact}, only(contacted)},
         });
}

}  // namespace
}  // namespace test
