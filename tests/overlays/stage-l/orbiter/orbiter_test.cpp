/*
 * Runs one behaviour routine on a record in chosen states and checks the calls it makes and the
 * values it leaves. Main state 0 places the record on a circle, brings it to its base height and
 * bobs it. Main state 1 moves it round the circle and publishes its position, and main states 2
 * and 3 hand it to one resident routine. Answers of the resident routines are prescribed where a
 * result depends on them, so the expected numbers can be worked out from the inputs. A row's own
 * values are laid over those shared by its test.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// self is the record passed to the routine. part is the record that self points to at 0xC0 in main
// state 1, where the angle at offset 8 is turned.
constexpr Record self = record(0), part = record(1);
constexpr Address behave = 0x80116D48, resident_80051B70 = 0x80051B70, resident_cos = 0x80083F50,
                  resident_sin = 0x80083E80, resident_8006CBA8 = 0x8006CBA8, resident_8006E1E4 = 0x8006E1E4,
                  resident_8007778C = 0x8007778C, resident_800517F8 = 0x800517F8, resident_800782B0 = 0x800782B0,
                  resident_angle_approach = 0x800776F8, morph_step = 0x801156F4, face_step = 0x80116224,
                  capture_step = 0x80116350, closing_step = 0x80116714, resident_80051844 = 0x80051844,
                  resident_8007A624 = 0x8007A624;
// main_state picks the behaviour and state_step the step inside it. The orbit angle, the spin
// angle and the bob phase count 4096 to a turn and wrap to 0. A nonzero closing_calls_off leaves
// out the closing call to resident_8007778C. orbiter_position names the first of three halfwords,
// x, y and z.
constexpr Place main_state = self.u8(4), state_step = self.u8(5), closing_calls_off = self.u8(1),
                animation = self.u8(7), x = self.s16(0x2E), y = self.s16(0x32), z = self.s16(0x36),
                heading = self.s16(0x56), bob_phase = self.u16(0x60), orbit_angle = self.u16(0x62),
                base_height = self.s16(0x7C), spin_angle = part.u16(8), progress_800BFA1A = mem.u8(0x800BFA1A),
                progress_800BF841 = mem.u8(0x800BF841), orbiter_alert_byte = mem.u8(0x1F800246),
                object_gate_byte = mem.u8(0x1F800137), orbiter_position = mem.s16(0x1F800240);
constexpr auto modules = "stage-l-01 stage-l-02";

TEST(Orbiter, StatesWithoutWorkTouchNothing) {
    // Rows that leave main_state out rely on it being 0. A nonzero answer from resident_80051B70
    // stops the set-up before it stores anything, so state and step stay 0 and the next call tries
    // again.
    play(
        {modules, behave, {self}},
        {
            {"main state 4", {main_state, 4}, {}, {}, only()},
            {"main state 255", {main_state, 255}, {}, {}, only()},
            {"waiting off its height", {state_step, 1}, {}, {}, only()},
            {"entry step 4", {state_step, 4}, {}, {}, only()},
            {"parked", {main_state, 2}, {}, {{resident_8007A624, self, with({ra, 0x8011723C})}}, only()},
            {"parked too", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
            {"the set-up call answers nonzero", {}, {resident_80051B70, 1}, {{resident_80051B70, self, 12, 3}}, only()},
        });
}

TEST(Orbiter, SetUpPlacesItOnTheCircle) {
    // The radius is 600 and the centre (10368, 9728). A cosine of 1024 gives 600 * 1024 / 4096 =
    // 150 for x; a sine of 4096 gives the full 600, which is taken from z. The heading starts
    // equal to the orbit angle.
    const Values set_up{{orbit_angle, 1024},    {base_height, -3800},  {y, -3800},
                        {self.u16(0x80), 400},  {self.u16(0x82), 800}, {self.u16(0x84), 100},
                        {self.u16(0x86), 200},  {self.u16(0x78), 600}, {self.u16(0x7A), 10368},
                        {self.u16(0x7E), 9728}, {self.u8(0), 1},       {self.u8(0x29), 0},
                        {bob_phase, 0},         {self.u16(0x64), 0},   {self.u16(0x54), 0},
                        {self.u16(0x58), 0},    {self.u16(0x40), 0},   {mem.u32(0x1F800248), self},
                        {heading, 1024},        {x, 10368 + 150},      {z, 9728 - 600}};
    // The record, the state byte as read at entry and 1 stay in s0, s1 and s2 for the whole call.
    const Calls calls{{resident_80051B70, self, 12, 3, with({{ra, 0x80116DEC}, {s0, self}, {s1, 0}, {s2, 1}})},
                      {resident_cos, 1024, with({ra, 0x80116E70})},
                      {resident_sin, 1024, with({ra, 0x80116E98})},
                      {resident_8006CBA8, self + 0x2C, with({ra, 0x80116F08})}};
    // The 0xEE fill makes a missing store of 0 show. It would also spoil the three bytes that
    // steer the routine, so they are put back to 0 after it. Bit 0x10 of progress_800BFA1A decides
    // where set-up leads: with it the record goes to main state 1 at its base height; with 0xEF,
    // all the other bits, it still waits at -3800 - 2000 = -5800.
    play({modules,
          behave,
          {self},
          fill(self, 0x90, 0xEE) + Values{{main_state, 0}, {state_step, 0}, {closing_calls_off, 0}},
          {{resident_cos, 1024}, {resident_sin, 4096}}},
         {
             {"it waits 2000 off its base", {}, {}, calls, {}, any, set_up + Values{{state_step, 1}, {y, -5800}}},
             {"or starts circling at once",
              {progress_800BFA1A, 0x10},
              {},
              calls,
              {},
              any,
              set_up + Values{{main_state, 1}}},
             {"another bit does not start it",
              {progress_800BFA1A, 0xEF},
              {},
              calls,
              {},
              any,
              set_up + Values{{state_step, 1}, {y, -5800}}},
         });
}

TEST(Orbiter, ApproachesItsBaseHeightAndBobs) {
    // Each row ends with this test of the record. A nonzero answer leads on to resident_800517F8,
    // as the third row shows.
    const Calls closing_calls{{resident_8007778C, self, with({ra, 0x80116FB4})}};
    // Step 2 ends when y passes the base, not when it meets it: -3816 + 16 = -3800 stays in step
    // 2, and the next call gets -3784, goes back to -3800 and moves to step 3. That call makes the
    // resident_8006E1E4 call in place of resident_8006CBA8. In step 3, y is the base plus a
    // sixteenth of the sine, so -800 gives -3850, and the phase grows by 64. Main state 1 has to
    // wait until object_gate_byte is 0.
    play({modules, behave, {self}, {{base_height, -3800}, {state_step, 2}}},
         {
             {"16 a step",
              {y, -5800},
              {},
              Calls{{resident_8006CBA8, self + 0x2C, with({ra, 0x80116F5C})}} + closing_calls,
              only({y, -5784})},
             {"reaching the base it goes on",
              {y, -3816},
              {},
              Calls{{resident_8006CBA8, self + 0x2C}} + closing_calls,
              only({y, -3800})},
             {"past it, back to the base and on to step 3",
              {y, -3800},
              {resident_8007778C, 1},
              Calls{{resident_8006E1E4, with({ra, 0x80116F40})}} + closing_calls
                  + Calls{{resident_800517F8, self, with({ra, 0x80116FC4})}},
              only({{y, -3800}, {state_step, 3}})},
             {"step 3 bobs",
              {{state_step, 3}, {object_gate_byte, 1}, {bob_phase, 4032}},
              {resident_sin, -800},
              Calls{{resident_sin, 4032, with({ra, 0x80116F88})}} + closing_calls,
              only({{y, -3850}, {bob_phase, 0}})},
             {"until object_gate_byte clears",
              {{state_step, 3}, {bob_phase, 64}},
              {resident_sin, 800},
              Calls{{resident_sin, 64}} + closing_calls,
              only({{y, -3750}, {bob_phase, 128}, {main_state, 1}, {state_step, 0}})},
         });
}

TEST(Orbiter, CirclesBobsAndSpinsItsFirstPart) {
    // Both angles start one step short of a full turn: 4088 + 8 and 4032 + 64 reach 4096 and must
    // be stored as 0. The heading of 5 differs from both expected results, so a missing store
    // shows.
    const Values circling{{main_state, 1},  {self.u32(0xC0), part}, {base_height, -3800}, {orbit_angle, 4088},
                          {bob_phase, 100}, {spin_angle, 4032},     {heading, 5}};
    // x is 10368 + 600 * 4096 / 4096 and z is 9728 - 600 * 2048 / 4096. The bob adds 800 / 16 = 50
    // to the base height. orbiter_position holds the new values, so the publishing has to follow
    // all the movement.
    const Values moved{{x, 10368 + 600},
                       {z, 9728 - 300},
                       {orbit_angle, 0},
                       {spin_angle, 0},
                       {y, -3800 + 50},
                       {bob_phase, 164},
                       {orbiter_position, {10968, -3750, 9428}}};
    // The cosine and sine are asked for the angle before it advances, 4088 and not 0, whereas the
    // heading takes the advanced one. The list is cut after morph_step because the alerted row
    // puts two steering calls there.
    const Calls before{{resident_cos, 4088, with({{ra, 0x80117018}, {s1, 1}, {s2, 1}})},
                       {resident_sin, 4088, with({ra, 0x80117040})},
                       {morph_step, self, with({ra, 0x8011707C})}};
    // The phase passed to the bob's sine is likewise the old one, 100, before 64 is added.
    const Calls after{{resident_sin, 100, with({ra, 0x8011711C})}, {resident_8007778C, self, with({ra, 0x801171FC})}};
    // resident_sin answers 2048 for the circle and then 800 for the bob. In the alerted row the
    // direction 0 less 1024 becomes the target, passed on with the present heading 5 and the
    // number 128; the answer 77 becomes the heading. Closing calls that are switched off do not
    // stop the publishing.
    play({modules, behave, {self}, circling, {{resident_cos, 4096}, {resident_sin, {2048, 800}}}},
         {
             {"it heads along the circle", {}, {}, before + after, only(moved + Values{{heading, 0}})},
             {"alerted it steers by resident_800782B0's direction",
              {{orbiter_alert_byte, 1}, {mem.s16(0x1F800160), 7}, {mem.s16(0x1F800164), 9}},
              {{resident_800782B0, 0}, {resident_angle_approach, 77}},
              before
                  + Calls{{resident_800782B0, self + 0x2C, 7, 9, with({ra, 0x801170C4})},
                          {resident_angle_approach, -1024, 5, 128, with({ra, 0x801170DC})}}
                  + after,
              only(moved + Values{{heading, 77}, {animation, 1}, {state_step, 1}})},
             {"a nonzero test makes the next call",
              {},
              {resident_8007778C, 1},
              before + after + Calls{{resident_80051844, self, with({ra, 0x8011720C})}},
              {}},
             {"with the calls off it still publishes",
              {closing_calls_off, 1},
              {},
              before + Calls{{resident_sin, 100}},
              moved},
         });
}

TEST(Orbiter, LaterStepsRunTheirStateRoutinesThenPublish) {
    // The place (1, 2, 3) is published unchanged by a row that does not move the record, so any
    // movement can be told from it.
    const Values circling{{main_state, 1}, {orbit_angle, 8}, {x, 1}, {y, 2}, {z, 3}};
    const Calls tail{{resident_8007778C, self}};
    // This answer acts as a step routine that moves the record: it stores 40 in x and returns 0.
    // Finding 40 in orbiter_position proves that x is read after the step routine has run.
    const auto shifted = sets({x, 40}, 0);
    // Step 1 circles before it calls face_step, unless progress_800BF841 is 1: then the angle
    // stays at 8 and no cosine is asked for. Steps 2 and 3 leave movement to the routines they
    // call. Step 4 calls no step routine, yet the closing call and the publishing still happen.
    play({modules, behave, {self}, circling, {{resident_cos, 4096}, {resident_sin, 0}}},
         {
             {"alerted it still circles",
              {state_step, 1},
              {},
              Calls{{resident_cos, 8, with({ra, 0x80117160})},
                    {resident_sin, 8, with({ra, 0x80117188})},
                    {face_step, self, with({ra, 0x801171C4})}}
                  + tail,
              only({{x, 10968}, {z, 9728}, {orbit_angle, 16}, {orbiter_position, {10968, 2, 9728}}})},
             {"held still it does not",
              {{state_step, 1}, {progress_800BF841, 1}},
              {face_step, shifted},
              Calls{{face_step, self}} + tail,
              only({{x, 40}, {orbiter_position, {40, 2, 3}}})},
             {"step 2",
              {state_step, 2},
              {capture_step, shifted},
              Calls{{capture_step, self, with({ra, 0x801171D4})}} + tail,
              only({{x, 40}, {orbiter_position, {40, 2, 3}}})},
             {"closing",
              {state_step, 3},
              {},
              Calls{{closing_step, self, with({ra, 0x801171E4})}} + tail,
              only({orbiter_position, {1, 2, 3}})},
             {"closing with the calls off",
              {{state_step, 3}, {closing_calls_off, 1}},
              {},
              Calls{{closing_step, self}},
              only({orbiter_position, {1, 2, 3}})},
             {"beyond", {state_step, 4}, {}, tail, only({orbiter_position, {1, 2, 3}})},
         });
}

}  // namespace
}  // namespace test
