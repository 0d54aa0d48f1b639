/*
 * Checks the routine at 0x8012EF0C, which drops an object, shakes it for eight steps after landing
 * and then holds it until progress byte 0x800BF816 reads 0. Sub-states 0, 1 and 2 carry these
 * phases, and the last one ends in life 3. Every run tested returns 1 and closes with
 * resident_800518FC.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), effect = record(1);
constexpr Place shown_flag = self.u8(1), life = self.u8(4), sub_state = self.u8(5), y = self.s16(0x32),
                step_counter = self.s16(0x40), fall_speed = self.s16(0x50), third_angle = self.s16(0x58);
constexpr Place byte_1FE = mem.u8(0x800E807E), progress_800BF816 = mem.u8(0x800BF816);
constexpr Address resident_80074590 = 0x80074590, resident_800521F4 = 0x800521F4, resident_800518FC = 0x800518FC,
                  resident_8003116C = 0x8003116C;

TEST(Drop, FallsJittersAndEnds) {
    const Calls closing{{resident_800518FC, self}};
    const Values shown_flag_set{shown_flag, 1};
    // The speed grows by 4 before it is added: 10 becomes 14 and y goes from -12300 to -12286.
    // From -12190 the sum is -12176, past the floor, so y is set to -12180 and the step counter
    // restarts for the shake. The floor is compared with the wrapped y: 32760 + 14 becomes -32762
    // and the fall goes on. Landing sets byte_1FE, and the eighth step clears it along with the
    // angle.
    play({"stage-z-02", 0x8012EF0C, {self}, {{progress_800BF816, 1}}},
         {{"falls",
           {{y, -12300}, {fall_speed, 10}},
           {},
           closing,
           only({shown_flag_set, {y, -12286}, {fall_speed, 14}}),
           1},
          {"lands",
           {{y, -12190}, {fall_speed, 10}, {step_counter, 5}},
           {},
           {{resident_80074590, 50, -8, 0}, {resident_800521F4, 0, 0, 240, 8}, {resident_800518FC, self}},
           only({shown_flag_set, {y, -12180}, {fall_speed, 14}, {step_counter, 0}, {byte_1FE, 1}, {sub_state, 1}}),
           1},
          {"y and the speed wrap as 16 bits",
           {{y, 32760}, {fall_speed, 10}},
           {},
           closing,
           only({shown_flag_set, {y, -32762}, {fall_speed, 14}}),
           1},
          {"the eighth step clears the jitter",
           {{sub_state, 1}, {step_counter, 7}, {byte_1FE, 1}, {third_angle, 9}},
           {0x8009A450, 0x41},
           {0x8009A450, {resident_800518FC, self}},
           only({shown_flag_set, {step_counter, 8}, {third_angle, 0}, {byte_1FE, 0}, {sub_state, 2}}),
           1},
          {"waits for byte 0x800BF816", {sub_state, 2}, {}, closing, only(shown_flag_set), 1},
          {"ends once byte 0x800BF816 is 0",
           {{sub_state, 2}, {progress_800BF816, 0}},
           {},
           closing,
           only({shown_flag_set, {life, 3}}),
           1},
          {"later sub-states", {sub_state, 7}, {}, closing, only(shown_flag_set), 1}});
}

TEST(Drop, SpreadsAnEffectWhileShaking) {
    Machine machine("stage-z-02");
    // The four answers of 0x8009A450 are used up in call order, so adding or moving such a call in
    // the routine shifts all the expected values after it.
    machine.given({{sub_state, 1}, {step_counter, 2}, {effect.u8(0x28), 4}})
        .answer(0x8009A450, {0x3F, 0x7F, 0x3F, 0x00})
        .answer(0x80083F50, 2048)
        .answer(0x80083E80, 1024)
        .answer(resident_8003116C, effect);
    EXPECT_EQ(machine.call(0x8012EF0C, self), 1);
    EXPECT_THAT(machine, Holds({{third_angle, -31}, {step_counter, 3}, {effect.u8(0x28), 0x84}}));
    // The offsets are products shifted right by 12, which rounds down: -63 * 2048 = -129024 gives
    // -32, not -31, so the first coordinate is 12938. The third is 18000 - 16 = 17984. The effect
    // that comes back gets bit 0x80 added to its byte +0x28, 4 becoming 0x84.
    EXPECT_THAT(machine, Called({0x8009A450,
                                 0x8009A450,
                                 {0x80083F50, 2689},
                                 0x8009A450,
                                 0x8009A450,
                                 {0x80083E80, 2689},
                                 {resident_8003116C, 0,
                                  points_to({{pointee.s16(2), 12970 + (-63 * 2048 >> 12)},
                                             {pointee.s16(6), -12137},
                                             {pointee.s16(10), 18000 + (64 * -1024 >> 12)}}),
                                  -100},
                                 {resident_800518FC, self}}));
}

}  // namespace
}  // namespace test
