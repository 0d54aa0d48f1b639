/*
 * Checks the watching phase at 0x8011B210 and the facing test at 0x8011CB08 that it calls. Each
 * frame moves the object and asks for its range class, then may leave early; otherwise the
 * sub-state runs. Sub-state 0 tests the facing, 1 turns around, 2 draws a random number to choose
 * between phase 3 and more watching, and 3 pauses before going back to 0.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place phase = self.u8(5), sub_state = self.u8(6), phase_timer = self.u16(0x40), busy_flag = self.s16(0x68);
constexpr Address move_step = 0x8011BFA4, range_test = 0x8011BCB0, resident_80077CFC = 0x80077CFC,
                  fall_start = 0x8011C1D4, aim_pose = 0x8011B9EC, test_facing = 0x8011CB08, turn_around = 0x8011BB94,
                  resident_rand = 0x8009A450;
// The calls of a frame that reaches its sub-state, in order. A nonzero answer from the fall
// routine ends the frame before the pose call.
const Calls common{{move_step, self, 0}, {range_test, self}, {fall_start, self, 1}, {aim_pose, self, 0}};

// The rows start from range class 3 unless they set another answer. Facing the target or finishing
// a turn sets the phase timer to 1, so the choice in sub-state 2 falls on the very next frame.
TEST(MultiPhaseWatch, FacesPausesAndChooses) {
    // When the fall routine answers 1, it has already chosen the next state, and this phase must
    // write nothing over it. Turning sets +0x72 to 0, which also stops the mover from replacing
    // the heading meanwhile. The random limits are 10 for class 3 and 14 for class 2, so 9 and 13
    // start phase 3 while 10 waits 60 frames. Class 0x80 stays in this phase even with a draw of
    // 0.
    play({"stage-z-01", 0x8011B210, {self}, {}, {{range_test, 3}}},
         {
             {"class 1: back to phase 1",
              {self.s16(0x66), 1},
              {range_test, 1},
              {{move_step, self, 0}, range_test, {resident_80077CFC, self, 0x80141E14, 0, 4}},
              only({{self.s16(0x66), 0}, {phase, 1}, {sub_state, 0}})},
             {"busy, out of range",
              {{busy_flag, 1}, {phase_timer, 3}, {sub_state, 2}},
              {range_test, 0},
              {{move_step, self, 0}, range_test, {aim_pose, self, 0}},
              only({phase_timer, 2})},
             {"the support test chose",
              {},
              {fall_start, 1},
              {{move_step, self, 0}, range_test, {fall_start, self, 1}},
              only()},
             {"faces it", {}, {}, common + Calls{{test_facing, self}}, only({{sub_state, 2}, {phase_timer, 1}})},
             {"turns to it",
              {{self.s16(0x72), -1}},
              {test_facing, 1},
              common + Calls{test_facing},
              only({{self.s16(0x72), 0}, {sub_state, 1}})},
             {"turned",
              {{sub_state, 1}, {self.u8(0xBE), 0}},
              {turn_around, 1},
              common + Calls{turn_around},
              only({{phase_timer, 1}, {self.u8(0xBE), 1}, {sub_state, 2}})},
             {"class 3, below 10: to phase 3",
              {{sub_state, 2}, {phase_timer, 1}},
              {resident_rand, 9},
              common + Calls{resident_rand},
              only({{phase_timer, 0}, {phase, 3}, {sub_state, 0}})},
             {"class 3, at 10: keeps watching",
              {{sub_state, 2}, {phase_timer, 1}},
              {resident_rand, 10},
              common + Calls{resident_rand},
              only({{phase_timer, 60}, {sub_state, 3}})},
             {"class 2, below 14: to phase 3",
              {{sub_state, 2}, {phase_timer, 1}},
              {{range_test, 2}, {resident_rand, 13}},
              {etc, resident_rand},
              only({{phase_timer, 0}, {phase, 3}, {sub_state, 0}})},
             {"range class 0x80: not phase 3",
              {{sub_state, 2}, {phase_timer, 1}},
              {{range_test, 0x80}, {resident_rand, 0}},
              {etc, resident_rand},
              only({{phase_timer, 60}, {sub_state, 3}})},
             {"pausing", {{sub_state, 3}, {phase_timer, 2}}, {}, common, only({phase_timer, 1})},
             {"paused", {{sub_state, 3}, {phase_timer, 1}}, {}, common, only({{phase_timer, 0}, {sub_state, 0}})},
             {"past the steps", {sub_state, 4}, {}, common, only()},
         });
}

TEST(MultiPhaseWatch, TestsTheFacing) {
    // The differences are 150 - 200 = -50 in z and 130 - 100 = 30 in x, passed in that order.
    const Values placed{{self.s16(0x2E), 100},
                        {self.s16(0x36), 200},
                        {mem.s16(0x1F800160), 130},
                        {mem.s16(0x1F800164), 150},
                        {self.s16(0x56), 0x123}};
    // The 0x40 from 0x80085690 is negated before it is compared with the heading 0x123. A result
    // of 0 means no turn is needed, and -1 is turned into 1. Bit 0x8000 of the main actor's
    // halfword or a set +3 answers 0 at once, without a call, so the watching phase then treats
    // the object as facing.
    play({"stage-z-01", 0x8011CB08, {self}, placed, {{0x80085690, 0x40}}},
         {
             {"faces it", {}, {0x80077768, 0}, {{0x80085690, -50, 30}, {0x80077768, -0x40, 0x123, 0}}, only(), 0},
             {"does not", {}, {0x80077768, -1}, {etc}, only(), 1},
             {.name = "the z difference first",
              .accesses = {etc,
                           load(mem.s16(0x1F800164)),
                           load(self.s16(0x36)),
                           load(mem.s16(0x1F800160)),
                           load(self.s16(0x2E)),
                           {0x80085690, -50, 30},
                           etc}},
             {"bit 0x8000 of the main actor's +0x17E set", {mem.u16(0x800E7FFE), 0x8000}, {}, {}, only(), 0},
             {"aim source set", {self.u8(3), 1}, {}, {}, only(), 0},
         });
}

}  // namespace
}  // namespace test
