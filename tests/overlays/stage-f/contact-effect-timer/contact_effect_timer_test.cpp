/*
 * Tests a countdown that sets off an effect, a sound or both on reaching zero and then rearms
 * itself. A contact byte of 3 takes a path of its own; otherwise the kind at +0x46 picks an action
 * through a table in memory. The countdown restarts at 9, or at 11 for some kinds, even when
 * nothing is played.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), result_record = record(1);
constexpr Address time_contact_effect = 0x8010D6A8, resident_8003116C = 0x8003116C, resident_80074590 = 0x80074590;
// The countdown is unsigned and is lowered before it is tested, so starting from 0 it wraps to
// 0xFFFF and does not fire.
constexpr Place ground_contact = self.u8(0x29), frame_countdown = self.u16(0x40), alternation_flag = self.s16(0x42),
                kind_46 = self.u8(0x46);

// Kinds 4 to 7 take the four actions in turn; the others of the table take the last.
const Values actions{{mem.u32(0x80109140),
                      {0x8010D770, 0x8010D7B0, 0x8010D7C8, 0x8010D834, 0x8010D834, 0x8010D834, 0x8010D834, 0x8010D834,
                       0x8010D834, 0x8010D834, 0x8010D834, 0x8010D834, 0x8010D834}},
                     {self.s16(0x2E), 100},
                     {self.s16(0x32), 50},
                     {self.s16(0x36), 300},
                     {self.u16(0x84), 20},
                     {frame_countdown, 1}};
// The effect is placed at the record's y plus its +0x84, here 50 + 20 = 70, with x and z as they
// are.
const Argument effect_position_vector = halves({any, 100, any, 70, any, 300});

TEST(ContactEffectTimer, FiresWhenTheCountdownRunsOut) {
    // The thirteen words serve kinds 4 to 16, so 3 and 17 fall outside and merely rearm with 9.
    // The alternation flag becomes 1 minus itself, while any nonzero value picks the argument 5: 0
    // turns to 1, 1 to 0, and 7 to -6. Action 3 marks byte +0x28 of the record it gets back, so an
    // answer of 0 must skip that write but still rearm with 11.
    play({"stage-f-01", time_contact_effect, {self}, actions},
         {
             {"counting", {frame_countdown, 5}, {}, {}, only({frame_countdown, 4})},
             {"from zero", {frame_countdown, 0}, {}, {}, only({frame_countdown, 0xFFFF})},
             {"the first path, kind 0x10",
              {{ground_contact, 3}, {kind_46, 0x10}},
              {},
              {{resident_8003116C, 8, effect_position_vector, -80}, {resident_80074590, 2, 0, 0}},
              only({frame_countdown, 11})},
             {"the first path",
              {{ground_contact, 3}, {kind_46, 4}},
              {},
              {{resident_8003116C, 8, effect_position_vector, -80}, {resident_80074590, 2, 0, 0}},
              only({frame_countdown, 9})},
             {"action 1",
              {kind_46, 4},
              {},
              {{resident_80074590, 0, -3, 0}},
              only({{frame_countdown, 9}, {alternation_flag, 1}})},
             {"action 1 with the alternation flag set",
              {{kind_46, 4}, {alternation_flag, 1}},
              {},
              {{resident_80074590, 0, 5, 0}},
              only({{frame_countdown, 9}, {alternation_flag, 0}})},
             {"an odd alternation flag",
              {{kind_46, 4}, {alternation_flag, 7}},
              {},
              {{resident_80074590, 0, 5, 0}},
              only({{frame_countdown, 9}, {alternation_flag, -6}})},
             {"action 2", {kind_46, 5}, {}, {{resident_80074590, 1, 0, 0}}, only({frame_countdown, 9})},
             {"action 3",
              {kind_46, 6},
              {resident_8003116C, result_record},
              {{resident_80074590, 1, 0, 0}, {resident_8003116C, 0x35, effect_position_vector, -90}},
              only({{frame_countdown, 11}, {result_record.u8(0x28), 0x80}})},
             {"action 3, resident_8003116C answering 0",
              {kind_46, 6},
              {resident_8003116C, 0},
              {{resident_80074590, 1, 0, 0}, resident_8003116C},
              only({frame_countdown, 11})},
             {"action 4", {kind_46, 7}, {}, {}, only({frame_countdown, 9})},
             {"below the table", {kind_46, 3}, {}, {}, only({frame_countdown, 9})},
             {"above it", {kind_46, 17}, {}, {}, only({frame_countdown, 9})},
         });
}

}  // namespace
}  // namespace test
