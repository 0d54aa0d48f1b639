/*
 * Checks the idle phase at 0x8011ACC4, which fills its time with random pauses, poses and turns
 * until something comes into range. A call asks the range test, then the support test, then moves,
 * and after that runs the sub-state in byte +6; a hit in either test ends the call early. A range
 * hit moves the record on to phase 1, the facing phase.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place phase = self.u8(5), sub_state = self.u8(6), phase_timer = self.u16(0x40), busy_flag = self.s16(0x68);
constexpr Address range_test = 0x8011BCB0, fall_start = 0x8011C1D4, move_step = 0x8011BFA4, resident_rand = 0x8009A450,
                  resident_80077CFC = 0x80077CFC, turn_around = 0x8011BB94;
// The calls of an undisturbed step, in order. A set busy_flag skips the two tests but keeps the
// move and the timer going.
const Calls tests{{range_test, self}, {fall_start, self, 0}, {move_step, self, 0}};

// phase_timer is decremented before it is compared with 0, so a pause entered at 0 wraps to 0xFFFF
// and goes on.
TEST(MultiPhaseIdle, PausesTurnsAndPoses) {
    // One random number gives the new time as 30 plus its low six bits, so 0x104 gives 34, 0x3F
    // gives 93 and 0x42 gives 32, and it also picks between turning, posing and pausing. Range and
    // turn answers count by their low half: 0x10000 is neither a hit nor a finished turn.
    play({"stage-z-01", 0x8011ACC4, {self}},
         {
             {"something in range",
              {{self.s16(0x66), 2}, {sub_state, 2}},
              {range_test, 0x10000 | 2},
              {{range_test, self}},
              only({{self.s16(0x66), 0}, {phase, 1}, {sub_state, 0}})},
             {"only the high half", {phase_timer, 5}, {range_test, 0x10000}, tests, only({phase_timer, 4})},
             {"the support test chose",
              {phase_timer, 5},
              {fall_start, 1},
              {{range_test, self}, {fall_start, self, 0}},
              only()},
             {"busy", {{busy_flag, 1}, {phase_timer, 5}}, {}, {{move_step, self, 0}}, only({phase_timer, 4})},
             {"a pause from 0", {phase_timer, 0}, {}, tests, only({phase_timer, 0xFFFF})},
             {"turns",
              {phase_timer, 1},
              {resident_rand, 0x104},
              tests + Calls{resident_rand},
              only({{phase_timer, 30 + 4}, {sub_state, 2}, {self.s16(0x72), 0}})},
             {"starts a pose change",
              {phase_timer, 1},
              {resident_rand, 0x3F},
              tests + Calls{resident_rand, {resident_80077CFC, self, 0x80141E14, 30, 2}},
              only({{phase_timer, 93}, {sub_state, 1}})},
             {"pauses again",
              {phase_timer, 1},
              {resident_rand, 0x42},
              tests + Calls{resident_rand},
              only({phase_timer, 32})},
             {"ends the pose pause",
              {{sub_state, 1}, {phase_timer, 1}},
              {},
              tests + Calls{{resident_80077CFC, self, 0x80141E14, 0, 4}},
              only({{phase_timer, 60}, {sub_state, 0}})},
             {"in the pose pause", {{sub_state, 1}, {phase_timer, 2}}, {}, tests, only({phase_timer, 1})},
             {"turning", {sub_state, 2}, {turn_around, 0x10000}, tests + Calls{{turn_around, self}}, only()},
             {"turned",
              {{sub_state, 2}, {self.u8(0xBE), 1}},
              {turn_around, 1},
              tests + Calls{{turn_around, self}},
              only({{phase_timer, 60}, {sub_state, 0}, {self.u8(0xBE), 0}})},
             {"past the sub-states", {sub_state, 3}, {}, tests, only()},
         });
}

}  // namespace
}  // namespace test
