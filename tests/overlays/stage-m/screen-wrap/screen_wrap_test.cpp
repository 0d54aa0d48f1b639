/*
 * Enters a routine partway, with its record and frame already set up, and checks one step of it.
 * The step derives a position from two angles, two scales and a y offset, brings it into a
 * rectangle by adding or taking whole widths and heights, and counts a byte down. The countdown is
 * stored before the position. The rows change one or two inputs of a shared starting state, so
 * each result can be worked out from x = 480 and y = 128.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place x_angle = mem.s16(0x1F8000F2), y_angle = mem.s16(0x1F8000F0), byte_03 = self.u8(3),
                y_offset = self.u8(0x11), result_x = self.u16(0x28), result_y = self.u16(0x2A),
                x_scale = self.u16(0x2C), y_scale = self.u16(0x2E), wrap_width = self.u16(0x30),
                wrap_height = self.u16(0x32), countdown = self.u8(0x38);

// Entered from the record routine's branch: the record in a3 and its 8-byte frame open. Both angles 0, scales 640 and
// 0, a rectangle of 640 by 240 and a y offset of 20, so x = (640 + 320) / 2 = 480 and y = 8 * 20 - 32 = 128.
const Values running = {{a3, self},         {x_scale, 640}, {y_scale, 0},  {wrap_width, 640},
                        {wrap_height, 240}, {y_offset, 20}, {countdown, 5}};

// No arguments are passed, because at this address the record is expected in a3 and the stack
// pointer still has 8 bytes to give back.
void play_step(const Rows& rows_to_play) { play({"stage-m-01", 0x80114098, {}, running}, rows_to_play); }

TEST(ScreenWrap, PlacesAndWraps) {
    // Angle 7168 moves x by 640 * 7168 / 4096 = 1120, from 480 to -640, and one width brings it to
    // 0. The upper edge is outside the range: 480 in a width of 480 becomes 0. In the last row 240
    // * -1 shifted down by 12 is -1, where a division would give 0.
    play_step({
        {.name = "both angles 0",
         .holds = only({{result_x, 480}, {result_y, 128}, {countdown, 4}, {sp, stack + 8}}),
         .result = 1,
         .stores = {{countdown, 4}, {result_x, 480}, {result_y, 128}}},
        {.name = "x at minus the width", .given = {x_angle, 7168}, .holds = {result_x, 0}},
        {.name = "x at the width", .given = {wrap_width, 480}, .holds = {result_x, 0}},
        {.name = "x a unit short", .given = {wrap_width, 481}, .holds = {result_x, 480}},
        {.name = "an angle far below 0: eight widths back", .given = {x_angle, -32768}, .holds = {result_x, 480}},
        {.name = "an angle far above 0: eight widths on", .given = {x_angle, 32767}, .holds = {result_x, 481}},
        {.name = "no x scale is the centre", .given = {{x_scale, 0}, {x_angle, 1234}}, .holds = {result_x, 160}},
        {.name = "y below 0", .given = {y_offset, 2}, .holds = {result_y, 224}},
        {.name = "the -32 alone", .given = {y_offset, 0}, .holds = {result_y, 208}},
        {.name = "y at the height", .given = {y_offset, 34}, .holds = {result_y, 0}},
        {.name = "the y angle scales the y scale",
         .given = {{y_scale, 240}, {y_angle, 1024}},
         .holds = {result_y, 188}},
        {.name = "shifted down, not divided", .given = {{y_scale, 240}, {y_angle, -1}}, .holds = {result_y, 127}},
    });
}

// The step leaves the position in a1 and v1, the height in a0 and the second product's low word in t1.
TEST(ScreenWrap, LeavesItsRegisters) {
    play_step({{.name = "registers",
                .given = {{y_scale, 240}, {y_angle, 1024}, {x_angle, 7168}},
                .holds = {{a1, 0}, {v1, 188}, {a0, 240}, {t1, 240 * 1024}},
                .result = 1}});
}

TEST(ScreenWrap, CountsDownAndSetsByte03) {
    // Byte 3 becomes 1 when the lowered count, read as a signed byte, is 0 or less: 0, 255 (-1)
    // and 128 (-128) set it, while 1 and 127 do not.
    play_step({
        {.name = "from 1", .given = {countdown, 1}, .holds = {{countdown, 0}, {byte_03, 1}}},
        {.name = "from 0", .given = {countdown, 0}, .holds = {{countdown, 255}, {byte_03, 1}}},
        {.name = "from 129", .given = {countdown, 129}, .holds = {{countdown, 128}, {byte_03, 1}}},
        {.name = "from 128", .given = {countdown, 128}, .holds = {{countdown, 127}, {byte_03, 0}}},
        {.name = "from 2", .given = {countdown, 2}, .holds = {{countdown, 1}, {byte_03, 0}}},
    });
}

}  // namespace
}  // namespace test
