/*
 * Runs the routine at 0x8011C2E4 one frame at a time and checks what it writes and calls. The step
 * byte at +6 selects the work: step 0 throws the object, step 1 flies and bounces it, step 2 turns
 * the spin angle back to 0, and step 3 rests until the timer runs out and the state bytes are
 * reset. The timer and second counter change meaning from step to step, so a row has to give
 * values that fit its step. The mover and the range test answer with values set by the rows.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked_c0 = record(1), linked_c4 = record(2);
// The timer counts landings left in step 1, the angle still to turn in step 2 and frames left in
// step 3. The second counter is the turn per frame in step 2, and in step 3 the number of
// unsupported frames left before a fall.
constexpr Place step = self.u8(6), timer = self.u16(0x40), second_counter = self.u16(0x42), mode = self.u8(0xBF),
                vertical_speed = self.s16(0x4A), spin = self.u16(0x58), spin_rate = self.s16(0x52);
constexpr Address move_step = 0x8011BFA4, resident_turn_direction = 0x80077768, range_test = 0x8011BCB0,
                  resident_8004766C = 0x8004766C;

TEST(MultiPhaseLaunch, IsLaunched) {
    // With +0xBE at 1 the contact angle is turned half way round: 0x900 less 0x800 gives the
    // heading 0x100 expected below. +0x2B and +3 start nonzero so that clearing them is a visible
    // change.
    const Values ready{{self.u32(0xC0), linked_c0},  {self.u8(0x2B), 3}, {self.s16(0x72), 0},
                       {mem.u16(0x1F8001A0), 0x900}, {self.u8(0xBE), 1}, {self.u8(3), 1}};
    // Opening calls of a throw that finds bit 0x40 of +0x1B clear. When the bit is already set,
    // the list starts at 0x80051B04 and the 0x800331D8 call is not made.
    const Calls start{{0x800331D8, self, linked_c0, -100, 0},
                      {0x80051B04, linked_c0, 25, 8},
                      {0x80077C40, self, 0x80141E14, 27},
                      {resident_8004766C, self},
                      {0x80049760, self}};
    // The second turn direction question uses the heading already turned to 0x100. Answers of 1
    // then 0 launch with +0x44 at 0x900 and spin rate 0x100; the reversed answers give -0x900 and
    // -0x100. A turn state of -1 keeps the heading 0x234 instead of taking the contact angle.
    play({"stage-z-01", 0x8011C2E4, {self}, ready},
         {
             {"thrown",
              {},
              {resident_turn_direction, {1, 0}},
              start
                  + Calls{{resident_turn_direction, 48, 0x900, 1},
                          {resident_turn_direction, 48, 0x100, 1},
                          {0x80077E20, self, 240, 80, 80}},
              only({{self.u8(0x1B), 0x40},
                    {self.s16(0x72), -1},
                    {self.u16(0x56), 0x100},
                    {mode, 1},
                    {vertical_speed, -0x2000},
                    {self.s16(0x50), 0x300},
                    {self.s16(0x44), 0x900},
                    {spin_rate, 0x100},
                    {timer, 3},
                    {self.u8(0x2B), 0},
                    {self.u8(3), 0},
                    {step, 1}})},
             {"bit 0x40 of +0x1B already set, turn state already idle",
              {{self.u8(0x1B), 0x40}, {self.s16(0x72), -1}, {self.u16(0x56), 0x234}},
              {resident_turn_direction, {0, 1}},
              {{0x80051B04, linked_c0, 25, 8}, etc, {resident_turn_direction, 48, 0x234, 1}, etc},
              {{self.u16(0x56), 0x234}, {self.s16(0x44), -0x900}, {spin_rate, -0x100}}},
             {"past its steps", {step, 4}, {}, {}, only()},
         });
}

// In flight the test of vertical speed sees the value before +0x50 is added: -0x100 stays in
// motion mode 1 although the sum is 0x200, while 0 changes to mode 2 and still becomes 0x300. In
// mode 2 the sum 0x2A00 is stored before it is cut to 10240. Mode 0 leaves the vertical speed
// alone.
TEST(MultiPhaseLaunch, BouncesRightsAndRests) {
    // The spin rate is subtracted, so 0x500 becomes 0x400, or 0x600 with a rate of -0x100. The
    // mover gets 1 as its second argument, which makes it leave +0x58 alone; otherwise contact
    // could replace the angle set here.
    const Values flying{{step, 1},          {timer, 3},   {mode, 1}, {vertical_speed, -0x100}, {self.s16(0x50), 0x300},
                        {spin_rate, 0x100}, {spin, 0x500}};
    // The last landing stores the angle left to turn: 0x400 for a positive rate, 0x1000 - 0x600 =
    // 0xA00 for a negative one. At 0x100 a frame, 0x400 takes four frames, after which step 3
    // starts with a timer of 100. There a mover answer of 1 refills the second counter to 10 and 0
    // counts it down; on reaching 0 it sets +7 and starts a fall that gains 0x100 a frame up to
    // 0x2000.
    play({"stage-z-01", 0x8011C2E4, {self}, flying},
         {
             {"rising", {}, {move_step, 0}, {{move_step, self, 1}}, only({{spin, 0x400}, {vertical_speed, 0x200}})},
             {.name = "tests the sum that it stored",
              .given = {{mode, 2}, {vertical_speed, 0x2700}},
              .accesses = {etc,
                           load(self.s16(0x50)),
                           store(vertical_speed, 0x2A00),
                           store(vertical_speed, 10240),
                           {move_step, self, 1},
                           etc}},
             {"vertical speed 0: motion mode 2",
              {vertical_speed, 0},
              {move_step, 0},
              {{move_step, self, 1}},
              only({{spin, 0x400}, {mode, 2}, {vertical_speed, 0x300}})},
             {"falling, capped at 10240",
              {{mode, 2}, {vertical_speed, 0x2700}},
              {move_step, 0},
              {etc},
              only({{spin, 0x400}, {vertical_speed, 10240}})},
             {"bounces", {}, {move_step, 1}, {etc}, only({{spin, 0x400}, {timer, 2}, {vertical_speed, -0x1800}})},
             {"the last landing",
              {{timer, 1}, {mode, 0}},
              {move_step, 1},
              {etc},
              only({{spin, 0x400}, {timer, 0x400}, {second_counter, 0x100}, {step, 2}})},
             {"the last landing, spin rate negative",
              {{timer, 1}, {mode, 0}, {spin_rate, -0x100}},
              {move_step, 1},
              {etc},
              only({{spin, 0x600}, {timer, 0xA00}, {second_counter, 0x100}, {step, 2}})},
             {"righting",
              {{step, 2}, {timer, 0x400}, {second_counter, 0x100}},
              {},
              {{move_step, self, 1}},
              only({{timer, 0x300}, {spin, 0x400}})},
             {"righted",
              {{step, 2}, {timer, 0x100}, {second_counter, 0x100}, {self.s16(0x44), 5}},
              {},
              {{move_step, self, 1}},
              only({{timer, 100}, {self.s16(0x44), 0}, {spin, 0}, {second_counter, 10}, {self.u8(7), 0}, {step, 3}})},
             {"resting",
              {{step, 3}, {timer, 50}, {second_counter, 4}},
              {move_step, 1},
              {{resident_8004766C, self}, {move_step, self, 1}},
              only({{timer, 49}, {second_counter, 10}})},
             {"unsupported",
              {{step, 3}, {timer, 50}, {second_counter, 4}},
              {move_step, 0},
              {{resident_8004766C, self}, {move_step, self, 1}},
              only({{timer, 49}, {second_counter, 3}})},
             {"starts to fall",
              {{step, 3}, {timer, 50}, {second_counter, 1}},
              {move_step, 0},
              {etc},
              only({{timer, 49}, {second_counter, 0}, {mode, 2}, {vertical_speed, 0x800}, {self.u8(7), 1}})},
             {"falling",
              {{step, 3}, {timer, 50}, {self.u8(7), 1}, {vertical_speed, 0x1F80}},
              {move_step, 0},
              {{resident_8004766C, self}, {move_step, self, 1}},
              only({{timer, 49}, {vertical_speed, 0x2000}})},
             {.name = "tests the fall that it stored",
              .given = {{step, 3}, {timer, 50}, {self.u8(7), 1}, {vertical_speed, 0x1F80}},
              .accesses = {etc,
                           load(vertical_speed),
                           store(vertical_speed, 0x2080),
                           store(vertical_speed, 0x2000),
                           {move_step, self, 1},
                           etc}},
             {"move answering 1",
              {{step, 3}, {timer, 50}, {self.u8(7), 1}, {mode, 2}},
              {move_step, 1},
              {etc},
              only({{timer, 49}, {vertical_speed, 0}, {mode, 0}, {second_counter, 10}, {self.u8(7), 0}})},
         });
    // Timer 1 makes this the last resting frame. The value 0x41 shows that bit 0x40 of +0x1B is
    // dropped while bit 0 survives.
    const Values rested{
        {step, 3}, {timer, 1}, {self.u32(0xC0), linked_c0}, {self.u32(0xC4), linked_c4}, {self.u8(0x1B), 0x41}};
    // With bit 0x40 cleared and the step back at 0, a later throw makes its 0x800331D8 call again.
    const Values back{{self.u8(0), 1},
                      {self.u8(4), 1},
                      {step, 0},
                      {self.s16(0x70), 255},
                      {self.s16(0x72), -1},
                      {self.u8(7), 0},
                      {self.u8(0xD), 0},
                      {self.s16(0x68), 0},
                      {mode, 0},
                      {timer, 1},
                      {self.u8(0x1B), 1},
                      {linked_c4.s16(0x38), {0x1000, 0x1000, 0x1000}}};
    // The last frame asks for the range and does not move. Two calls of the throw are repeated
    // with 0 in place of 8 and 27.
    const Calls ending{{range_test, self}, {0x80051B04, linked_c0, 25, 0}, {0x80077C40, self, 0x80141E14, 0}};
    // An answer of 0x10000, whose low half is zero, comes with +0x66 at 2 and ends with +5 at 1
    // and +0x66 cleared. An answer of 2 without +0x66 set ends with +5 at 0.
    play({"stage-z-01", 0x8011C2E4, {self}, rested},
         {
             {"back to facing",
              {self.s16(0x66), 2},
              {range_test, 0x10000},
              ending,
              only(back + Values{{self.s16(0x66), 0}, {self.u8(5), 1}})},
             {"back to idling", {self.u8(5), 9}, {range_test, 2}, ending, only(back + Values{self.u8(5), 0})},
         });
}

}  // namespace
}  // namespace test
