/*
 * Runs single frames of a manoeuvre in six steps: set up, steer, tip the path down to -0x400 while
 * reversing the target, fly on, tip back to level, and finish with result 1. The step code changes
 * the path angle, heading and manoeuvre speed; shared motion code then splits that speed into a
 * vertical move and a forward speed and eases the height. This shared part also runs for steps
 * past the table. Steps 3 to 5 end by the countdown, but step 2 ends by the angle and leaves the
 * countdown alone until then.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address turn_back_manoeuvre = 0x801175D0, resident_sin = 0x80083E80, resident_cos = 0x80083F50;
constexpr Place variant = self.u8(3), main_state = self.u8(5), step = self.u8(7), fine_y = self.s32(0x30);
constexpr Place y = self.s16(0x32), countdown = self.u16(0x40), speed = self.s16(0x4E);
constexpr Place manoeuvre_speed = self.s16(0x50), path_angle = self.s16(0x52), heading = self.u16(0x56);
constexpr Place climb = self.s16(0x58), target = self.u16(0x64), flag_half = self.u16(0x66);

// The first table holds the code for steps 0 to 5 and the second the height rules for variants 0
// to 4. Variant 5 is past the second, so no fixed height pulls on y.
const Values manoeuvre{{variant, 5},
                       {mem.u32(0x8010989C), {0x80117628, 0x80117648, 0x801176D4, 0x80117758, 0x801177E0, 0x80117850}},
                       {mem.u32(0x801098B4), {0x80117914, 0x8011796C, 0x80117974, 0x8011797C, 0x80117984}}};
const Answers level{{resident_sin, 0}, {resident_cos, 0}};

TEST(StageETurnBack, Step0SetsUpAndSteersInTheSameFrame) {
    const Values at_step_0{{step, 0}, {path_angle, 0x123}, {speed, 300}, {climb, 0x100}, {target, 0x400}};
    // Set-up copies speed into manoeuvre_speed and clears the path angle, then steers at once, so
    // the first sines already see climb 0x100 and target 0x400. Each steered value gains 4096 / 32
    // = 0x80. The climb reaches 0x180 and the height code then leaves -0x180 >> 4 = -24 in it.
    play({"stage-e-01", turn_back_manoeuvre, {self}, manoeuvre + at_step_0, {{resident_sin, 4096}, {resident_cos, 0}}},
         {
             {"set up",
              {},
              {},
              {{resident_sin, -0x100}, {resident_sin, 0x400}, {resident_sin, 0}, resident_cos, resident_cos, etc},
              {{step, 1},
               {countdown, 9},
               {manoeuvre_speed, 300},
               {path_angle, 0},
               {heading, 0x80},
               {climb, (0x100 + 0x80) * -1 >> 4}},
              0},
             {.name = "the step-1 code's own entry is the host's", .given = {step, 1}, .exit = 0x80117648},
         });
}

TEST(StageETurnBack, ThePathTipsAQuarterTurnAndTheTargetHeadingReverses) {
    const Values tipping{{step, 2}, {manoeuvre_speed, 0}, {target, 0x0100}, {countdown, 3}};
    // Each frame takes 0x44 from the path angle and adds it to the heading. From -0x3BC the angle
    // lands exactly on -0x400 and the step goes on; from -0x3BD it reaches -0x401, is clamped, and
    // the target turns by 0x800. Speed closes a sixteenth of its gap to 640, rounded toward zero:
    // 700 loses 3. The overshoot is stored before the clamp, so two stores are expected.
    play({"stage-e-02", turn_back_manoeuvre, {self}, manoeuvre + tipping, level},
         {
             {"tipping",
              {path_angle, 0},
              {},
              {etc},
              {{manoeuvre_speed, 40}, {path_angle, -0x44}, {heading, 0x44}, {step, 2}},
              0},
             {"at a quarter turn it goes on",
              {path_angle, -0x3BC},
              {},
              {etc},
              {{path_angle, -0x400}, {step, 2}, {countdown, 3}}},
             {"past it",
              {path_angle, -0x3BD},
              {},
              {etc},
              {{path_angle, -0x400}, {countdown, 15}, {target, 0x0900}, {step, 3}}},
             {"the speed eases toward 640 from above", {manoeuvre_speed, 700}, {}, {etc}, {manoeuvre_speed, 697}},
             {.name = "the tipped angle is tested as stored, not read again",
              .given = {path_angle, -0x3BD},
              .accesses = {etc, load(self.u16(0x52)), store(self.u16(0x52), u16(-0x401)), load(self.u16(0x56)),
                           store(self.u16(0x56)), store(self.u16(0x52), u16(-0x400)), etc}},
         });
}

TEST(StageETurnBack, TheLaterStepsFlyOnAndTipThePathBack) {
    // The speed target here is 160, and a gap of one is too small to close. Main state 3 clears
    // bit 0 of flag_half and another state sets it; the other bits must survive, as 0xFFFF and
    // 0x8000 show. Step 4 lasts 15 frames of 0x44, 1020 in all, which is 4 short of 0x400, so its
    // last frame sets the angle to 0 outright. The final step returns 1 again if it is called
    // after ending.
    play({"stage-e-01", turn_back_manoeuvre, {self}, manoeuvre + Values{{manoeuvre_speed, 160}, {countdown, 2}}, level},
         {
             {"step 3 flies on", {step, 3}, {}, {etc}, {{countdown, 1}, {step, 3}}, 0},
             {"a speed one above stays", {{step, 3}, {manoeuvre_speed, 161}}, {}, {etc}, {manoeuvre_speed, 161}},
             {"one below stays too", {{step, 3}, {manoeuvre_speed, 159}}, {}, {etc}, {manoeuvre_speed, 159}},
             {"in main state 3 it aims at the target heading",
              {{step, 3}, {countdown, 1}, {main_state, 3}, {flag_half, 0xFFFF}},
              {},
              {etc},
              {{countdown, 15}, {step, 4}, {flag_half, 0xFFFE}}},
             {"in another main state half a turn off",
              {{step, 3}, {countdown, 0}, {main_state, 2}, {flag_half, 0x8000}},
              {},
              {etc},
              {{countdown, 15}, {step, 4}, {flag_half, 0x8001}}},
             {"step 4 tips back while it turns",
              {{step, 4}, {path_angle, -0x400}},
              {},
              {etc},
              {{path_angle, -0x3BC}, {heading, 0x44}, {countdown, 1}, {step, 4}}},
             {"and levels the path at its end",
              {{step, 4}, {path_angle, -0x3BC}, {countdown, 1}},
              {},
              {etc},
              {{path_angle, 0}, {countdown, 15}, {step, 5}}},
             {"the last step", {step, 5}, {}, {etc}, {{countdown, 1}, {step, 5}}, 0},
             {"ends with its countdown", {{step, 5}, {countdown, 1}}, {}, {etc}, {{countdown, 0}, {step, 5}}, 1},
             {"and stays ended", {{step, 5}, {countdown, 0}}, {}, {etc}, {countdown, 0xFFFF}, 1},
             {"past the steps only the motion runs", {{step, 6}, {countdown, 1}}, {}, {etc}, {countdown, 1}, 0},
         });
}

TEST(StageETurnBack, EveryFrameItMovesAlongThePathAndKeepsItsHeight) {
    // The path lowers y by 204800 / 65536, a little over 3; the height then eases a sixteenth of its gap of 20.
    const Values past_the_steps{{step, 6},      {manoeuvre_speed, 100}, {path_angle, -0x200},
                                {climb, 0x100}, {y, -5121 - 16},        {variant, 3}};
    // y starts at -5137 and drops 3.125, which is held as -5141 with a fraction of 0xE000. The gap
    // to variant 3's -5121 is then 20, and 20 / 16 adds 1 to the high half alone: -5140 is 0xEBEC,
    // and the fraction stays. The first cosine answer scales the speed to 50; the second belongs
    // to the bob.
    play({"stage-e-01",
          turn_back_manoeuvre,
          {self},
          manoeuvre + past_the_steps,
          {{resident_sin, -2048}, {resident_cos, {2048, 0}}}},
         {
             {"moved",
              {},
              {},
              {{resident_sin, -0x200}, {resident_cos, -0x200}, {resident_cos, 0}, etc},
              only({{fine_y, s32(0xEBECE000)}, {speed, 50}, {climb, -16}}),
              0},
         });
}

TEST(StageETurnBack, TheSetUpIsAnEntryWhereItIsShared) {
    // The address is the table's entry for step 0, behind the routine's entry, so the registers it
    // uses are given by hand.
    play({"stage-e-26", 0x80117628, {}, manoeuvre + Values{{s2, self}, {s3, self + 0x60}, {s4, 0}, {speed, 90}}, level},
         {{"from the set-up on", {}, {}, {etc}, {{manoeuvre_speed, 90}, {countdown, 9}, {step, 1}}, 0}});
}

}  // namespace
}  // namespace test
