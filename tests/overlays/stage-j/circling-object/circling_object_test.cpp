/*
 * Runs single frames of an object that is placed on a circle, moves to its resting height, bobs
 * there and then circles. main_state picks the stage and sub_state the step in it: 0 covers
 * set-up, waiting, approach and hold, 1 covers circling and the engaged steps, and 2 and 3 make a
 * single call. A frame in main state 1 publishes the position after the steps that may move the
 * object. Stubs answer for sine and cosine, with 4096 standing for 1.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked_model = record(1);
// morph_step (stage J): "animation step"
// test_cone (stage J): "view test"
constexpr Address behave = 0x801179C0, resident_80051B70 = 0x80051B70, resident_cos = 0x80083F50,
                  resident_sin = 0x80083E80, resident_8006CBA8 = 0x8006CBA8, resident_8006E1E4 = 0x8006E1E4,
                  resident_8007778C = 0x8007778C, resident_800517F8 = 0x800517F8, resident_800782B0 = 0x800782B0,
                  resident_angle_approach = 0x800776F8, morph_step = 0x8011636C, face_step = 0x80116E9C,
                  capture_step = 0x80116FC8, closing_step = 0x8011738C, test_cone = 0x80117864,
                  resident_80051844 = 0x80051844, resident_8007A624 = 0x8007A624;
constexpr Place main_state = self.u8(4), sub_state = self.u8(5), view_latch = self.u8(1), anim_select = self.u8(7),
                x = self.s16(0x2E), y = self.s16(0x32), z = self.s16(0x36), heading = self.s16(0x56),
                bob_phase = self.u16(0x60), orbit_angle = self.u16(0x62), rest_height = self.s16(0x7C),
                linked_angle = linked_model.u16(8), progress_800BFA1A = mem.u8(0x800BFA1A),
                progress_800BF841 = mem.u8(0x800BF841), circler_engage_flag = mem.u8(0x1F800246),
                object_gate_byte = mem.u8(0x1F800137), circler_position = mem.s16(0x1F800240);

TEST(CirclingObject, StatesWithoutWorkTouchNothing) {
    // The last row is the set-up step: an answer of 1 from resident_80051B70 ends the frame with
    // nothing written, so sub_state stays 0 and the next frame tries again.
    play({"stage-j-01 stage-j-04", behave, {self}},
         {
             {"main state 4", {main_state, 4}, {}, {}, only()},
             {"main state 255", {main_state, 255}, {}, {}, only()},
             {"waiting", {sub_state, 1}, {}, {}, only()},
             {"arrival sub-state 4", {sub_state, 4}, {}, {}, only()},
             {"finished", {main_state, 2}, {}, {{resident_8007A624, self}}, only()},
             {"finished too", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"resident_80051B70 answers 1", {}, {resident_80051B70, 1}, {{resident_80051B70, self, 12, 3}}, only()},
         });
}

TEST(CirclingObject, SetUpPlacesItOnTheCircle2000OffItsRest) {
    // The position follows from the stub answers, not from real trigonometry: x is 4800 + 1200 *
    // 1024 / 4096 = 5100 and z is 4450 - 1200 * 4096 / 4096 = 3250. The starting angle, 1024, also
    // becomes the heading.
    const Values set_up{{orbit_angle, 1024},    {rest_height, -1240},   {y, -1240},
                        {self.u16(0x80), 400},  {self.u16(0x82), 800},  {self.u16(0x84), 100},
                        {self.u16(0x86), 200},  {self.u16(0x78), 1200}, {self.u16(0x7A), 4800},
                        {self.u16(0x7E), 4450}, {self.u8(0), 1},        {self.u8(0x29), 0},
                        {bob_phase, 0},         {self.u16(0x64), 0},    {self.u16(0x54), 0},
                        {self.u16(0x58), 0},    {self.u16(0x40), 0},    {mem.u32(0x1F800248), self},
                        {heading, 1024},        {x, 4800 + 300},        {z, 4450 - 1200}};
    const Calls calls{
        {resident_80051B70, self, 12, 3}, {resident_cos, 1024}, {resident_sin, 1024}, {resident_8006CBA8, self + 0x2C}};
    // Filling the record with 0xEE first gives the zeros in set_up their meaning: they hold only
    // if the routine stores them. Values added later win, so y at -3240 replaces the -1240 from
    // set_up.
    play({"stage-j-01 stage-j-04",
          behave,
          {self},
          fill(self, 0x90, 0xEE) + Values{{main_state, 0}, {sub_state, 0}, {view_latch, 0}},
          {{resident_cos, 1024}, {resident_sin, 4096}}},
         {
             {"it waits 2000 off its rest", {}, {}, calls, {}, any, set_up + Values{{sub_state, 1}, {y, -3240}}},
             {"or starts at once", {progress_800BFA1A, 0xFF}, {}, calls, {}, any, set_up + Values{{main_state, 1}}},
         });
}

// Only a y past rest_height ends the move. From -1256 a step of 16 reaches -1240 and sub_state
// stays 2; the next frame gets -1224, puts y back to -1240 and goes to sub-state 3. From the -3240
// of the set-up, that makes 125 steps to the rest and one more to stop.
TEST(CirclingObject, MovesToItsRestAndHoldsThere) {
    const Calls call_8007778C{{resident_8007778C, self}};
    // While holding, y is rest_height plus a sixteenth of the sine: -800 / 16 = -50 gives -1290.
    // The phase grows by 64 and wraps at 4096, so 4032 becomes 0. The frame that finds
    // object_gate_byte at 0 still bobs as it goes on to main state 1.
    play({"stage-j-01 stage-j-04", behave, {self}, {{rest_height, -1240}, {sub_state, 2}}},
         {
             {"16 a frame", {y, -1272}, {}, Calls{{resident_8006CBA8, self + 0x2C}} + call_8007778C, only({y, -1256})},
             {"at the rest it still moves on",
              {y, -1256},
              {},
              Calls{{resident_8006CBA8, self + 0x2C}} + call_8007778C,
              only({y, -1240})},
             {"past it, back and hold",
              {y, -1240},
              {resident_8007778C, 1},
              Calls{{resident_8006E1E4, self}, {resident_8006CBA8, self + 0x2C}} + call_8007778C
                  + Calls{{resident_800517F8, self}},
              only({{y, -1240}, {sub_state, 3}})},
             {"holding bobs",
              {{sub_state, 3}, {object_gate_byte, 1}, {bob_phase, 4032}},
              {resident_sin, -800},
              Calls{{resident_sin, 4032}} + call_8007778C,
              only({{y, -1290}, {bob_phase, 0}})},
             {"until object_gate_byte is 0",
              {{sub_state, 3}, {bob_phase, 64}},
              {resident_sin, 800},
              Calls{{resident_sin, 64}} + call_8007778C,
              only({{y, -1190}, {bob_phase, 128}, {main_state, 1}, {sub_state, 0}})},
         });
}

TEST(CirclingObject, CirclesBobsAndTurnsItsLinkedModel) {
    const Values circling{{main_state, 1},  {self.u32(0xC0), linked_model}, {rest_height, -1240}, {orbit_angle, 4088},
                          {bob_phase, 100}, {linked_angle, 4032},           {heading, 5}};
    // From the stub answers, x = 4800 + 1200 * 4096 / 4096, z = 4450 - 1200 * 2048 / 4096 and y =
    // rest_height + 800 / 16. Two angles start just short of a full turn to show the wrap: 4088 +
    // 8 and 4032 + 64 both reach 4096 and are stored as 0. The published y includes the bob, so
    // publishing must come after it.
    const Values moved{{x, 6000},
                       {z, 4450 - 600},
                       {orbit_angle, 0},
                       {linked_angle, 0},
                       {y, -1240 + 50},
                       {bob_phase, 164},
                       {circler_position, {6000, -1190, 3850}}};
    // Sine and cosine get the orbit angle from before its step of 8, while the heading is given
    // the stepped one.
    const Calls before{{resident_cos, 4088}, {resident_sin, 4088}, {morph_step, self}};
    const Calls after{{resident_sin, 100}, {test_cone, self}, {resident_8007A624, self}};
    // The sine stub answers 2048 for the circle and 800 for the bob, so the order of those calls
    // decides the result. When engaged, the heading comes from resident_angle_approach instead,
    // which gets the answer of resident_800782B0 less 1024, the old heading 5 and 128. That frame
    // still circles and bobs; the new sub_state counts from the next one.
    play({"stage-j-01 stage-j-04", behave, {self}, circling, {{resident_cos, 4096}, {resident_sin, {2048, 800}}}},
         {
             {"its heading takes the orbit angle", {}, {}, before + after, only(moved + Values{{heading, 0}})},
             {"engaged it turns toward ref_position",
              {{circler_engage_flag, 1}, {mem.s16(0x1F800160), 7}, {mem.s16(0x1F800164), 9}},
              {{resident_800782B0, 0}, {resident_angle_approach, 77}},
              before + Calls{{resident_800782B0, self + 0x2C, 7, 9}, {resident_angle_approach, -1024, 5, 128}} + after,
              only(moved + Values{{heading, 77}, {anim_select, 1}, {sub_state, 1}})},
             {"a nonzero view test calls resident_80051844",
              {},
              {test_cone, 1},
              before
                  + Calls{{resident_sin, 100}, {test_cone, self}, {resident_80051844, self}, {resident_8007A624, self}},
              {}},
             {"a latched view is not tested",
              {view_latch, 1},
              {},
              before + Calls{{resident_sin, 100}, {resident_8007A624, self}},
              moved},
         });
}

TEST(CirclingObject, EngagedStepsRunBeforeThePositionIsPublished) {
    const Values engaged{{main_state, 1}, {orbit_angle, 8}, {x, 1}, {y, 2}, {z, 3}};
    const Calls tail{{test_cone, self}, {resident_8007A624, self}};
    // A stub that writes x and answers 0. Finding 40 in circler_position shows that the position
    // is published after the step has run.
    const auto shifted = sets({x, 40}, 0);
    // Sub-state 1 calls face_step either way; 0x800BF841 holds back only the movement round the
    // circle. y stays 2 in these rows, as the engaged sub-states do not bob. Sub-state 4 has no
    // step of its own but still publishes the position and runs the view test.
    play({"stage-j-01 stage-j-04", behave, {self}, engaged, {{resident_cos, 4096}, {resident_sin, 0}}},
         {
             {"it still circles",
              {sub_state, 1},
              {},
              Calls{{resident_cos, 8}, {resident_sin, 8}, {face_step, self}} + tail,
              only({{x, 6000}, {z, 4450}, {orbit_angle, 16}, {circler_position, {6000, 2, 4450}}})},
             {"not while 0x800BF841 is set",
              {{sub_state, 1}, {progress_800BF841, 1}},
              {face_step, shifted},
              Calls{{face_step, self}} + tail,
              only({{x, 40}, {circler_position, {40, 2, 3}}})},
             {"sub-state 2",
              {sub_state, 2},
              {capture_step, shifted},
              Calls{{capture_step, self}} + tail,
              only({{x, 40}, {circler_position, {40, 2, 3}}})},
             {"sub-state 3",
              {sub_state, 3},
              {},
              Calls{{closing_step, self}} + tail,
              only({circler_position, {1, 2, 3}})},
             {"beyond", {sub_state, 4}, {}, tail, only({circler_position, {1, 2, 3}})},
         });
}

}  // namespace
}  // namespace test
