/*
 * Checks the launch-and-fall routine at 0x8010B938, a state machine driven by the sub-state byte
 * at +6 of the record it is given. Sub-state 0 sets up and goes to 1 or 2 as the phase byte at
 * +0x145 says, 1 rises until the vertical speed is positive, and 2 falls until the byte at +0x29
 * is set. Leaving means main state 1, state 26 and a cleared sub-state and phase. The rows run
 * single steps from prepared memory and compare the calls and the memory left behind; the last
 * test enters midway, where a callee returns.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), child = record(1);
constexpr Address resident_80076D68 = 0x80076D68, resident_80074590 = 0x80074590, resident_800312D4 = 0x800312D4,
                  resident_80053D90 = 0x80053D90, resident_object_change_state = 0x80054D14,
                  resident_actor_alloc_alt = 0x8007A980, resident_800551C4 = 0x800551C4, resident_80056B48 = 0x80056B48,
                  resident_80055D5C = 0x80055D5C, resident_8005444C = 0x8005444C, resident_8005314C = 0x8005314C;
// Both speeds are signed, and a negative vertical speed is a rise. fine_y is 256 times finer than
// vertical_speed: a step at 1024 adds 0x40000 to it.
constexpr Place main_state = self.u8(4), state = self.u8(5), sub_state = self.u8(6), byte_07 = self.u8(7),
                flag_29 = self.u8(0x29), fine_y = self.s32(0x30), speed = self.s16(0x44),
                vertical_speed = self.s16(0x4A), half_50 = self.u16(0x50), half_58 = self.u16(0x58),
                byte_61 = self.u8(0x61), launch_phase = self.u8(0x145), byte_146 = self.u8(0x146),
                base_value = self.u8(0x147), byte_148 = self.u8(0x148), byte_149 = self.u8(0x149),
                byte_14A = self.u8(0x14A), flags_177 = self.u8(0x177), progress_800BF809 = mem.u8(0x800BF809);

// What set-up clears starts out nonzero here, so that a missing store shows. +0x177 starts at 0x10
// and must end at 0x12, which proves that 2 is ORed in and the other bit kept.
const Values setting_up{{sub_state, 0}, {base_value, 1}, {flags_177, 0x10},      {progress_800BF809, 5}, {byte_61, 3},
                        {byte_146, 4},  {half_58, 9},    {child.u8(0x28), 0x01}, {child.u8(2), 7}};
// byte_07 ends at 0 although set-up also uses it as a condition for two calls, so it must be
// tested before it is cleared.
const Values set_up_holds{{flags_177, 0x12}, {progress_800BF809, 0}, {byte_07, 0},  {byte_61, 0},
                          {byte_146, 0},     {half_58, 0},           {byte_149, 3}, {byte_14A, 3}};
// Kept apart from set_up_holds because these stores need a child, and there is none when the
// allocator answers 0. The byte at +0x28 goes from 1 to 0x81: bit 0x80 is added and the low bit
// survives.
const Values child_holds{{child.u32(0x1C), 0x80114608}, {child.u8(2), 0}, {child.u8(0x28), 0x81}};
// These four come in this order whichever phase is picked, and the last is made even when the
// allocator in front of it answers 0.
const Calls set_up_calls{{resident_80053D90, self},
                         {resident_object_change_state, self, 2, 4},
                         {resident_actor_alloc_alt, 2, 3, 1},
                         {resident_800551C4, self}};
// Opens both a rise step and a fall step. The step then adds its own call, resident_800551C4 when
// rising and resident_8005444C when falling.
const Calls phase_calls{
    {resident_80076D68, self, with({ra, 0x8010B960})}, {resident_80056B48, self, 1}, {resident_80055D5C, self}};
const Calls rise_calls = phase_calls + Calls{{resident_800551C4, self, with({ra, 0x8010BB18})}};

// Phases 1 and 2 become the next sub-state, while 0 and 3 leave in the same call. byte_07 decides
// separately: at 0 the two extra calls come before the common ones, at 1 or 3 they are left out. A
// failed allocation drops the child's fields and nothing else. The phase 0 row also fixes the
// order of the stores, where byte_07 is cleared twice, once by set-up and once on leaving.
TEST(LaunchAndFall, SetsUpAndPicksThePhase) {
    play({"stage-m-01", 0x8010B938, {self}, setting_up, {resident_actor_alloc_alt, child}},
         {
             {"a rise, with resident_80074590 and resident_800312D4",
              {{byte_07, 0}, {launch_phase, 1}},
              {},
              Calls{{resident_80076D68, self},
                    {resident_80074590, 35, 0, 0, with({ra, 0x8010B9BC})},
                    {resident_800312D4, 6, self + 0x2C, -80}}
                  + set_up_calls,
              only(set_up_holds + child_holds + Values{{sub_state, 1}})},
             {"a fall, without the two extra calls while +0x07 is set",
              {{byte_07, 3}, {launch_phase, 2}},
              {},
              Calls{{resident_80076D68, self}} + set_up_calls,
              only(set_up_holds + child_holds + Values{{sub_state, 2}})},
             {"no phase ends the state at once, with no child to be had",
              {{byte_07, 0}, {launch_phase, 0}},
              {resident_actor_alloc_alt, 0},
              Calls{{resident_80076D68, self}, resident_80074590, resident_800312D4} + set_up_calls,
              only(set_up_holds + Values{{main_state, 1}, {state, 26}, {sub_state, 0}, {launch_phase, 0}}),
              any,
              {{flags_177, 0x12},
               {progress_800BF809, 0},
               {byte_07, 0},
               {byte_61, 0},
               {byte_146, 0},
               {half_58, 0},
               {byte_14A, 3},
               {byte_149, 3},
               {launch_phase, 0},
               {main_state, 1},
               {state, 26},
               {sub_state, 0},
               {byte_07, 0}}},
             {"phase 3 ends it too",
              {{byte_07, 1}, {launch_phase, 3}},
              {},
              Calls{{resident_80076D68, self}} + set_up_calls,
              only(set_up_holds + child_holds
                   + Values{{main_state, 1}, {state, 26}, {sub_state, 0}, {launch_phase, 0}})},
             {"another sub-state only sets bit value 2 of +0x177 and calls resident_80076D68",
              {sub_state, 3},
              {},
              {{resident_80076D68, self}},
              only({flags_177, 0x12})},
         });
}

// A step takes 224 off the size of the speed, so -500 becomes -276, and a size of 224 or less
// gives 0 instead of crossing to the other sign. The vertical speed gains 1024 first and the new
// value moves fine_y: -2048 becomes -1024, and fine_y loses 1024 * 256. The fall needs a value
// strictly above zero, so -1024 + 1024 = 0 stays in the rise. From -512 the sum is 512, which
// switches phase and sub-state to 2 and still moves the record in that step.
TEST(LaunchAndFall, RisesUntilTheVerticalSpeedTurnsPositive) {
    play({"stage-m-01", 0x8010B938, {self}, {{sub_state, 1}, {launch_phase, 1}, {fine_y, 0x01000000}}},
         {
             {"the speed loses 224 and keeps its sign",
              {{speed, 500}, {vertical_speed, -2048}},
              {},
              rise_calls,
              only({{speed, 276}, {vertical_speed, -1024}, {fine_y, 0x01000000 - 1024 * 256}, {flags_177, 2}})},
             {"a negative speed too",
              {{speed, -500}, {vertical_speed, -4096}},
              {},
              rise_calls,
              only({{speed, -276}, {vertical_speed, -3072}, {fine_y, 0x01000000 - 3072 * 256}, {flags_177, 2}})},
             {"a speed of 224 or less stops",
              {{speed, -224}, {vertical_speed, -1024}},
              {},
              rise_calls,
              only({{speed, 0}, {vertical_speed, 0}, {flags_177, 2}})},
             {"a vertical speed of zero rises once more without moving; 225 keeps 1",
              {{speed, 225}, {vertical_speed, -1024}},
              {},
              rise_calls,
              only({{speed, 1}, {vertical_speed, 0}, {flags_177, 2}})},
             {"a vertical speed turning positive starts the fall",
              {{speed, 0}, {vertical_speed, -512}},
              {},
              rise_calls,
              only({{vertical_speed, 512},
                    {launch_phase, 2},
                    {sub_state, 2},
                    {fine_y, 0x01000000 + 512 * 256},
                    {flags_177, 2}})},
         });
}

// The same steps of 224 and 1024 apply here, with the limit of 0x3E00 = 15872 put on the vertical
// speed before it moves fine_y. 14849 + 1024 = 15873 is the smallest sum that the limit changes.
TEST(LaunchAndFall, FallsUntilItsFlagByteIsSet) {
    const Values fall_ended{{main_state, 1}, {byte_148, 0},  {half_50, 0}, {launch_phase, 0},
                            {state, 26},     {sub_state, 0}, {byte_07, 0}};
    // state, byte_07, byte_148 and half_50 start nonzero, so the rows that go on falling show them
    // untouched and the last row shows them replaced. There the flag byte is set from inside
    // resident_8005444C, so the routine has to read it after that call. The move of that step
    // stands: the vertical speed stays at 1024 and fine_y keeps its gain.
    play({"stage-m-01",
          0x8010B938,
          {self},
          {{sub_state, 2},
           {launch_phase, 2},
           {fine_y, 0x100000},
           {state, 9},
           {byte_07, 4},
           {byte_148, 1},
           {half_50, 3}}},
         {
             {"the fall speed is capped at 0x3E00",
              {{speed, 1000}, {vertical_speed, 15000}},
              {},
              phase_calls + Calls{{resident_8005444C, self}},
              only({{speed, 776}, {vertical_speed, 0x3E00}, {fine_y, 0x100000 + 0x3E00 * 256}, {flags_177, 2}})},
             {"15873 is capped to 0x3E00 too",
              {vertical_speed, 14849},
              {},
              phase_calls + Calls{{resident_8005444C, self}},
              only({{vertical_speed, 0x3E00}, {fine_y, 0x100000 + 0x3E00 * 256}, {flags_177, 2}})},
             {"below the cap it grows freely",
              {vertical_speed, 14000},
              {},
              phase_calls + Calls{{resident_8005444C, self}},
              only({{vertical_speed, 15024}, {fine_y, 0x100000 + 15024 * 256}, {flags_177, 2}})},
             {"flag byte +0x29 ends the state",
              {vertical_speed, 0},
              {resident_8005444C, sets({flag_29, 1}, 0)},
              phase_calls
                  + Calls{{resident_8005444C, self},
                          {resident_8005314C, self},
                          {resident_800551C4, self, with({ra, 0x8010BBD8})}},
              only(fall_ended
                   + Values{{vertical_speed, 1024}, {fine_y, 0x100000 + 1024 * 256}, {flags_177, 2}, {flag_29, 1}}),
              any,
              {{flags_177, 2},
               {speed, 0},
               {vertical_speed, 1024},
               {fine_y, any},
               {main_state, 1},
               {byte_148, 0},
               {half_50, 0},
               {launch_phase, 0},
               {state, 26},
               {sub_state, 0},
               {byte_07, 0}}},
         });
}

TEST(LaunchAndFall, StageM14ResumesAfterResident8005444C) {
    constexpr Address back = 0x80109000;
    // The start of the routine is skipped, so its registers and frame are given: the record in s0,
    // 1 in s1 and the return address 24 bytes into the stack. Bit value 2 of +0x177 is therefore
    // not among the expected changes, nor are the speeds.
    play({"stage-m-14", 0x8010BBB8, {}, {{s0, self}, {s1, 1}, {stack.u32(24), back}, {flag_29, 1}, {launch_phase, 2}}},
         {{"flag byte +0x29 ends the state",
           {},
           {},
           {{resident_8005314C, self}, {resident_800551C4, self}},
           only({{main_state, 1}, {state, 26}, {launch_phase, 0}}),
           any,
           any_stores(),
           {etc},
           back}});
}

}  // namespace
}  // namespace test
