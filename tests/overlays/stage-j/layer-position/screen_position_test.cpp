/*
 * Checks how a layer's screen position is derived from the two view angles and wrapped into its
 * width and height, and how a signed delay byte decides when the layer is marked ready.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place view_angle_x = mem.s16(0x1F8000F0), view_angle_y = mem.s16(0x1F8000F2);
// screen_x and screen_y are adjacent, so a pair of values given to screen_x fills both.
constexpr Place screen_x = self.u16(0x28), screen_y = self.u16(0x2A), ready = self.u8(3), delay = self.u8(0x38);

// The first half of the layer routine has lowered sp by 8 before it runs on into this one.
const Values set_up = {
    {a3, self}, {sp, stack - 8}, {self.u8(0x11), 8}, {self.u16(0x2C), {640, 2280, 640, 126}}, {delay, 1}};

// A full turn is 4096 units and shifts x by 640: half a turn gives 480 - 320 = 160, and a whole
// one gives -160, which wraps back to 480. For y, an angle of 1024 adds 2280 / 4 = 570 to -16; 554
// less four heights of 126 is 50. An angle of -1024 gives -586, and five heights bring it to 44.
TEST(LayerPosition, WrapsTheViewedPositionIntoTheLayer) {
    play(
        {"stage-j-01 stage-j-05", 0x801141D4, {}, set_up},
        {
            {"view angles 0", {}, {}, {}, only({{screen_x, {480, 110}}, {delay, 0}, {ready, 1}, {sp, stack}, {v0, 1}})},
            {"half a turn", {view_angle_y, 2048}, {}, {}, {screen_x, 160}},
            {"a turn back", {view_angle_y, -4096}, {}, {}, {screen_x, 480}},
            {"a turn on", {view_angle_y, 4096}, {}, {}, {screen_x, 480}},
            {"view_angle_x 1024", {view_angle_x, 1024}, {}, {}, {screen_y, 50}},
            {"view_angle_x -1024", {view_angle_x, -1024}, {}, {}, {screen_y, 44}},
        });
}

// The byte is lowered first and then read as signed, with ready set at 0 or below. So 0 becomes
// 0xFF, or -1, and is ready, while 0x80 becomes 0x7F, or 127, and waits.
TEST(LayerPosition, CountsItsDelayPastZero) {
    play({"stage-j-01 stage-j-05", 0x801141D4, {}, set_up},
         {
             {"still waiting", {delay, 2}, {}, {}, {{delay, 1}, {ready, 0}, {v0, 1}}},
             {"past zero", {delay, 0}, {}, {}, {{delay, 0xFF}, {ready, 1}}},
             {"below zero", {delay, 0x80}, {}, {}, {{delay, 0x7F}, {ready, 0}, {v0, 1}}},
             {"last below zero", {delay, 0x81}, {}, {}, {{delay, 0x80}, {ready, 1}}},
         });
}

// A width or height of 0 would keep the wrap adding or taking away for ever: the position is stored as it stands.
TEST(LayerPosition, LeavesAPositionUnwrappedForAWidthOrHeightOf0) {
    constexpr Place width = self.u16(0x30), height = self.u16(0x32);
    play({"stage-j-01 stage-j-05", 0x801141D4, {}, set_up},
         {
             {"width 0", {width, 0}, {}, {}, only({{screen_x, {480, 110}}, {delay, 0}, {ready, 1}, {sp, stack}})},
             {"width 0, below 0", {{width, 0}, {view_angle_y, 4096}}, {}, {}, {screen_x, {-160, 110}}},
             {"height 0", {height, 0}, {}, {}, {{screen_x, {480, -16}}, {ready, 1}, {v0, 1}}},
             {"height 0, past 0", {{height, 0}, {view_angle_x, 1024}}, {}, {}, {screen_y, 554}},
         });
}

}  // namespace
}  // namespace test
