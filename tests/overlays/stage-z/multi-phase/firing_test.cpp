/*
 * Covers the firing phase at 0x8011B3E8, together with the routines that start a jump (0x8011CB9C)
 * and apply gravity (0x8011CCBC). The phase asks the support routine first and stops if that
 * chose; step 0 then picks the number of shots, their speed and whether to shoot from the ground
 * or from a jump. Ground shots alternate between aiming in step 1 and firing in step 2, air shots
 * between steps 3 and 4, with inner as the position inside a step. When the last shot is gone and
 * the record is on the ground, control passes to phase 2 at step 3.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
// motion is 0 on the ground, 1 rising and 2 falling; it decides whether gravity is applied, when a
// jump may fire and where a shot leads next. event is the field that behaviour_test sees filled
// from resident_80076D68 before the phase runs, and the steps here wait for it to be 1.
constexpr Place source = self.u8(3), phase = self.u8(5), step = self.u8(6), inner = self.u8(7), timer = self.u16(0x40),
                shots = self.u16(0x42), speed = self.s16(0x44), vertical_speed = self.s16(0x4A),
                gravity = self.s16(0x50), event = self.s16(0x6A), height = self.s16(0x6E), turn_state = self.s16(0x72),
                shot_speed = self.s16(0x7A), sense = self.u8(0xBE), motion = self.u8(0xBF);
constexpr Address support = 0x8011C1D4, range = 0x8011BCB0, aim = 0x8011B9EC, jump = 0x8011CB9C, move = 0x8011BFA4,
                  vertical = 0x8011CCBC, facing = 0x8011CB08, turn = 0x8011BB94, resident_8004766C = 0x8004766C,
                  resident_8004954C = 0x8004954C, resident_80077CFC = 0x80077CFC;
const Values cases{mem.u32(0x80109A20), {0x8011B440, 0x8011B5A8, 0x8011B680, 0x8011B6F4, 0x8011B86C}};
// With -1 no turn is under way and the step asks facing, whose answer of 1 sets turn_state to 0.
// From then on the step calls turn instead.
const Values idle_turn{turn_state, -1};
// What the phase leaves behind when it is done, whichever way the last shot was fired: phase 2,
// entered at step 3 with timer at 60.
const Values handed_over{{phase, 2}, {step, 3}, {timer, 60}};

// Puts the record at x 100, z -200 and the point it measures to at the given offsets from there,
// so the arguments are the differences themselves. Height is a separate field that a case has to
// add.
Values away(s16 x, s16 z) {
    return {{self.s16(0x2E), 100},
            {self.s16(0x36), -200},
            {mem.s16(0x1F800160), s16(100 + x)},
            {mem.s16(0x1F800164), s16(-200 + z)}};
}

// Distance takes in height as well as x and z. 400 along x with a height of 1 is just over 400 and
// gives two shots, while 400 of height alone still gives three, so the limit itself belongs to the
// nearer band. The same holds at 700: z -700 gives two shots, x 700 with height -1 gives one.
TEST(MultiPhaseFiring, ChoosesARange) {
    // Height picks the way of shooting: -50 aims from the ground, -120 makes a low jump and 400 a
    // high one. For the high jump the range answer sets the forward speed, 0x780 for 3 and 0 for
    // 2. An answer of 0x81 clears motion and stays at step 0.
    play({"stage-z-01", 0x8011B3E8, {self}, cases + away(300, 0), {{range, 2}}},
         {
             {"the support test chose", {}, {support, 1}, {{support, self, 2}}, only()},
             {"past the steps", {step, 5}, {}, {support}, only()},
             {"nothing near", {motion, 1}, {range, 0x81}, {support, {range, self}}, only({motion, 0})},
             {"level: aims from the ground, three shots",
              {{height, -50}, {inner, 5}},
              {},
              {support, range, {aim, self, 2}},
              only({{timer, 30}, {step, 1}, {inner, 0}, {shots, 3}, {shot_speed, 47}})},
             {"just past 400: two shots",
              away(400, 0) + Values{height, 1},
              {},
              {etc},
              only({{timer, 30}, {step, 1}, {shots, 2}, {shot_speed, 43}})},
             {"700: two shots", away(0, -700), {}, {etc}, only({{timer, 30}, {step, 1}, {shots, 2}, {shot_speed, 43}})},
             {"just past 700: one shot",
              away(700, 0) + Values{height, -1},
              {},
              {etc},
              only({{timer, 30}, {step, 1}, {shots, 1}, {shot_speed, 39}})},
             {"120 below: a low jump",
              away(0, 0) + Values{height, -120},
              {},
              {support, range, {jump, self, 0x500, -0x2000, 0x180}},
              only({{step, 3}, {shots, 3}, {shot_speed, 47}})},
             {"400 above, moving: a high jump at 400",
              away(0, 0) + Values{height, 400},
              {range, 3},
              {support, range, {jump, self, 0x780, -0x2800, 0x180}},
              only({{step, 3}, {shots, 3}, {shot_speed, 47}})},
             {"400 above: a high jump in place",
              away(0, 0) + Values{height, 400},
              {},
              {support, range, {jump, self, 0, -0x2800, 0x180}},
              only({{step, 3}, {shots, 3}, {shot_speed, 47}})},
         });
}

// While turn_state is 0, inner stays at 2 and the shot waits, so a turn has to end before step 2
// is entered. turn is read by its low half: 0x10000 goes on waiting and 1 flips sense.
TEST(MultiPhaseFiring, AimsAndFiresFromTheGround) {
    // A shot is aim with -1, followed by a second aim call that depends on what is left: 2 to go
    // on, 0 to finish. Shot speed 47 sets a reload of 8 and 43 one of 16. The last shot also
    // clears source. inner must be 0 for a shot, so event 1 at inner 1 does not fire.
    play({"stage-z-01", 0x8011B3E8, {self}, cases + idle_turn + Values{step, 1}},
         {
             {"waits for the step", {}, {}, {support, {move, self, 0}, {facing, self}}, only()},
             {"the step comes", {event, 1}, {}, {support, move, facing}, only({inner, 1})},
             {"aiming", {{inner, 1}, {timer, 2}}, {}, {support, move, {aim, self, 3}, facing}, only({timer, 1})},
             {"aimed", {{inner, 1}, {timer, 1}}, {}, {etc}, only({{timer, 0}, {inner, 2}})},
             {"it asks to turn", {inner, 5}, {facing, 1}, {support, move, facing}, only({turn_state, 0})},
             {"turning, it waits",
              {{inner, 2}, {turn_state, 0}},
              {turn, 0x10000},
              {support, move, {turn, self}},
              only()},
             {"turned", {{inner, 2}, {turn_state, 0}}, {turn, 1}, {support, move, turn}, only({sense, 1})},
             {"ready to fire", {inner, 2}, {}, {support, move, {aim, self, 4}, facing}, only({{inner, 0}, {step, 2}})},
             {"waits to fire", {step, 2}, {}, {support, {move, self, 0}}, only()},
             {"between the steps of a shot", {{step, 2}, {inner, 1}, {event, 1}}, {}, {support, move}, only()},
             {"fires, a quick reload",
              {{step, 2}, {event, 1}, {shots, 3}, {shot_speed, 47}, {inner, 0}},
              {},
              {support, move, {aim, self, -1}, {aim, self, 2}},
              only({{shots, 2}, {timer, 8}, {step, 1}, {inner, 0}})},
             {"fires, a slow reload",
              {{step, 2}, {event, 1}, {shots, 2}, {shot_speed, 43}},
              {},
              {etc},
              only({{shots, 1}, {timer, 16}, {step, 1}})},
             {"the last shot hands over",
              {{step, 2}, {event, 1}, {shots, 1}, {source, 1}},
              {},
              {support, move, {aim, self, -1}, {aim, self, 0}},
              only(handed_over + Values{{shots, 0}, {source, 0}})},
         });
}

// While motion is nonzero, vertical and move run before the aiming; with motion 0 neither is
// called. At inner 2 the record keeps aiming as it rises and goes to step 4 once motion is 2,
// unless a turn is under way: then the step ends in turn and the shot waits.
TEST(MultiPhaseFiring, JumpsAndFiresFromTheAir) {
    // inner 5 in the landing case matches no part of the step, which leaves the landing alone to
    // write. inner 3 is where a shot in the air comes back to: it holds the aim until timer
    // reaches 0 and then rejoins at inner 2.
    play({"stage-z-01", 0x8011B3E8, {self}, cases + idle_turn + Values{step, 3}},
         {
             {"rising, it aims",
              {{motion, 1}, {event, 1}},
              {},
              {support, {vertical, self}, {move, self, 0}, {aim, self, 5}, facing},
              only({inner, 1})},
             {"lands",
              {{motion, 2}, {inner, 5}, {speed, 900}},
              {move, 1},
              {support, vertical, move, facing},
              only({{speed, 0}, {motion, 0}})},
             {"on the ground, the step comes", {{inner, 1}, {event, 1}}, {}, {support, facing}, only({inner, 2})},
             {"still rising", {{inner, 2}, {motion, 1}}, {}, {support, vertical, move, {aim, self, 6}, facing}, only()},
             {"falling, it will fire",
              {{inner, 2}, {motion, 2}},
              {},
              {support, vertical, move, {aim, self, 6}, {aim, self, 7}, facing},
              only({{inner, 0}, {step, 4}})},
             {"falling, it turns first",
              {{inner, 2}, {motion, 2}, {turn_state, 0}},
              {},
              {support, vertical, move, {aim, self, 6}, {turn, self}},
              only()},
             {"holding its aim",
              {{inner, 3}, {timer, 1}},
              {},
              {support, {aim, self, 6}, facing},
              only({{timer, 0}, {inner, 2}})},
         });
    // 77 is a marker that must turn up again as the second argument of resident_8004954C, which
    // shows that +0x80 is passed on.
    const Values at_step_4{{step, 4}, {self.s16(0x80), 77}};
    // With shots left, motion picks the way back: 2 returns to step 3 at inner 3, 0 goes to step 1
    // at inner 0. The last shot in the air cannot hand over yet, so inner 1 keeps applying gravity
    // and movement until the record is down. A nonzero byte at +0x29 counts as down before move is
    // called, and speed and motion are cleared along with the hand-over.
    play({"stage-z-01", 0x8011B3E8, {self}, cases + at_step_4},
         {
             {"waits to fire", {}, {}, {support, {resident_8004766C, self}, {resident_8004954C, self, 77, 0}}, only()},
             {"fires in the air, shots left",
              {{event, 1}, {motion, 2}, {shots, 2}, {shot_speed, 47}},
              {},
              {support, resident_8004766C, resident_8004954C, {aim, self, -1}, {aim, self, 5}},
              only({{shots, 1}, {timer, 8}, {step, 3}, {inner, 3}})},
             {"fires from the ground, shots left",
              {{event, 1}, {shots, 2}, {shot_speed, 39}},
              {},
              {etc},
              only({{shots, 1}, {timer, 16}, {step, 1}, {inner, 0}})},
             {"the last shot in the air",
              {{event, 1}, {motion, 2}, {shots, 1}},
              {},
              {support, resident_8004766C, resident_8004954C, {aim, self, -1}, {aim, self, 1}},
              only({{shots, 0}, {inner, 1}})},
             {"the last shot on the ground",
              {{event, 1}, {shots, 1}},
              {},
              {support, resident_8004766C, resident_8004954C, {aim, self, -1}, {aim, self, 0}},
              only(handed_over + Values{shots, 0})},
             {"down already", {inner, 1}, {}, {support, {aim, self, 0}}, only(handed_over)},
             {"down on something",
              {{inner, 1}, {motion, 2}, {self.u8(0x29), 1}, {speed, 900}},
              {},
              {support, {vertical, self}, {aim, self, 0}},
              only(handed_over + Values{{speed, 0}, {motion, 0}})},
             {"still in the air",
              {{inner, 1}, {motion, 2}},
              {},
              {support, vertical, {move, self, 0}, {aim, self, 1}},
              only()},
             {"past its steps", {inner, 2}, {}, {support}, only()},
         });
}

// The arguments after the record are forward speed, vertical speed and gravity. sense 1 negates
// the first and leaves the other two as given. Setting motion to 1 is what makes the gravity
// routine act on the record from then on.
TEST(MultiPhaseFiring, StartsAJump) {
    play({"stage-z-01", 0x8011CB9C, {self, 0x500, -0x2000, 0x180}},
         {
             {"ahead",
              {},
              {},
              {{resident_80077CFC, self, 0x80141E14, 6, 6}},
              only({{motion, 1}, {speed, 0x500}, {vertical_speed, -0x2000}, {gravity, 0x180}}),
              1},
             {"turned round",
              {sense, 1},
              {},
              {resident_80077CFC},
              only({{motion, 1}, {speed, -0x500}, {vertical_speed, -0x2000}, {gravity, 0x180}}),
              1},
         });
}

// Gravity is added at motion 1 and 2 and skipped at 0 and 3: -0x2000 + 0x180 = -0x1E80. A rise
// that has come to speed 0 gets 0x180, and motion changes to 2 on that same step.
TEST(MultiPhaseFiring, PullsItDown) {
    // Both ways out are jumps into the tail that answers zero, or that keeps v0.
    constexpr Address answer_zero = 0x8011CD24, keep_answer = 0x8011CD28;
    // The cap is 0x2800. 0x2680 + 0x180 lands on it exactly and still leaves through the zero
    // answer, while 0x2700 + 0x180 = 0x2880 is cut back to 0x2800 and answers 1. The hop takes
    // that 1 as its sign to stop calling this routine. Both tail addresses are set to stop, so a
    // case that jumps there ends at the jump and is told apart by its exit.
    play({"stage-z-01", 0x8011CCBC, {self}, {gravity, 0x180}, {{answer_zero, stops}, {keep_answer, stops}}},
         {
             {.name = "on the ground",
              .given = {vertical_speed, -0x2000},
              .holds = only(),
              .result = 0,
              .exit = keep_answer},
             {.name = "past the falling mode",
              .given = {{motion, 3}, {vertical_speed, -0x2000}},
              .holds = only(),
              .result = 0,
              .exit = keep_answer},
             {.name = "rising",
              .given = {{motion, 1}, {vertical_speed, -0x2000}},
              .holds = only({vertical_speed, -0x1E80}),
              .exit = answer_zero},
             {.name = "at the top it falls",
              .given = {{motion, 1}, {vertical_speed, 0}},
              .holds = only({{motion, 2}, {vertical_speed, 0x180}}),
              .exit = answer_zero},
             {.name = "falling up to the cap",
              .given = {{motion, 2}, {vertical_speed, 0x2680}},
              .holds = only({vertical_speed, 0x2800}),
              .exit = answer_zero},
             {"capped", {{motion, 2}, {vertical_speed, 0x2700}}, {}, {}, only({vertical_speed, 0x2800}), 1},
         });
}

}  // namespace
}  // namespace test
