#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place phase = self.u8(5), sub_state = self.u8(6), timer = self.u16(0x40), busy = self.s16(0x68);
constexpr Address range_test = 0x8011BCB0, fall_start = 0x8011C1D4, move_step = 0x8011BFA4, resident_rand = 0x8009A450,
                  resident_80077CFC = 0x80077CFC, turn_around = 0x8011BB94;
const Calls tests{{range_test, self}, {fall_start, self, 0}, {move_step, self, 0}};

TEST(MultiPhaseIdle, PausesTurnsAndPoses) {
    play({"stage-z-01", 0x8011ACC4, {self}},
         {
             {"something in range",
              {{self.s16(0x66), 2}, {sub_state, 2}},
              {range_test, 0x10000 | 2},
              {{range_test, self}},
              only({{self.s16(0x66), 0}, {phase, 1}, {sub_state, 0}})},
             {"only the high half", {timer, 5}, {range_test, 0x10000}, tests, only({timer, 4})},
             {"the support test chose",
              {timer, 5},
              {fall_start, 1},
              {{range_test, self}, {fall_start, self, 0}},
              only()},
             {"busy", {{busy, 1}, {timer, 5}}, {}, {{move_step, self, 0}}, only({timer, 4})},
             {"a pause from 0", {timer, 0}, {}, tests, only({timer, 0xFFFF})},
             {"turns",
              {timer, 1},
              {resident_rand, 0x104},
              tests + Calls{resident_rand},
              only({{timer, 30 + 4}, {sub_state, 2}, {self.s16(0x72), 0}})},
             {"starts a pose change",
              {timer, 1},
              {resident_rand, 0x3F},
              tests + Calls{resident_rand, {resident_80077CFC, self, 0x80141E14, 30, 2}},
              only({{timer, 93}, {sub_state, 1}})},
             {"pauses again", {timer, 1}, {resident_rand, 0x42}, tests + Calls{resident_rand}, only({timer, 32})},
             {"ends the pose pause",
              {{sub_state, 1}, {timer, 1}},
              {},
              tests + Calls{{resident_80077CFC, self, 0x80141E14, 0, 4}},
              only({{timer, 60}, {sub_state, 0}})},
             {"in the pose pause", {{sub_state, 1}, {timer, 2}}, {}, tests, only({timer, 1})},
             {"turning", {sub_state, 2}, {turn_around, 0x10000}, tests + Calls{{turn_around, self}}, only()},
             {"turned",
              {{sub_state, 2}, {self.u8(0xBE), 1}},
              {turn_around, 1},
              tests + Calls{{turn_around, self}},
              only({{timer, 60}, {sub_state, 0}, {self.u8(0xBE), 0}})},
             {"past the sub-states", {sub_state, 3}, {}, tests, only()},
         });
}

}  // namespace
}  // namespace test
