#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place heading = mem.s16(0x1F8000F2), pitch = mem.s16(0x1F8000F0), done = self.u8(3), rows = self.u8(0x11),
                out_x = self.u16(0x28), out_y = self.u16(0x2A), span_x = self.u16(0x2C), span_y = self.u16(0x2E),
                width = self.u16(0x30), height = self.u16(0x32), countdown = self.u8(0x38);

// Entered from the record routine's branch: the record in a3 and its 8-byte frame open. Level view, spans 640 and 0,
// a rectangle of 640 by 240 and 20 rows, so x = (640 + 320) / 2 = 480 and y = 8 * 20 - 32 = 128.
const Values running = {{a3, self},    {span_x, 640}, {span_y, 0},   {width, 640},
                        {height, 240}, {rows, 20},    {countdown, 5}};

void play_step(const Rows& rows_to_play) { play({"stage-m-01", 0x80114098, {}, running}, rows_to_play); }

TEST(ScreenWrap, PlacesAndWraps) {
    play_step({
        {.name = "level",
         .holds = only({{out_x, 480}, {out_y, 128}, {countdown, 4}, {sp, stack + 8}}),
         .result = 1,
         .stores = {{countdown, 4}, {out_x, 480}, {out_y, 128}}},
        {.name = "x at minus the width", .given = {heading, 7168}, .holds = {out_x, 0}},
        {.name = "x at the width", .given = {width, 480}, .holds = {out_x, 0}},
        {.name = "x a unit short", .given = {width, 481}, .holds = {out_x, 480}},
        {.name = "far to the right, eight widths back", .given = {heading, -32768}, .holds = {out_x, 480}},
        {.name = "far to the left, eight widths on", .given = {heading, 32767}, .holds = {out_x, 481}},
        {.name = "no span is the centre", .given = {{span_x, 0}, {heading, 1234}}, .holds = {out_x, 160}},
        {.name = "y below 0", .given = {rows, 2}, .holds = {out_y, 224}},
        {.name = "the lift alone", .given = {rows, 0}, .holds = {out_y, 208}},
        {.name = "y at the height", .given = {rows, 34}, .holds = {out_y, 0}},
        {.name = "pitch scales the span", .given = {{span_y, 240}, {pitch, 1024}}, .holds = {out_y, 188}},
        {.name = "shifted down, not divided", .given = {{span_y, 240}, {pitch, -1}}, .holds = {out_y, 127}},
    });
}

// The step leaves the position in a1 and v1, the height in a0 and the second product's low word in t1.
TEST(ScreenWrap, LeavesItsRegisters) {
    play_step({{.name = "registers",
                .given = {{span_y, 240}, {pitch, 1024}, {heading, 7168}},
                .holds = {{a1, 0}, {v1, 188}, {a0, 240}, {t1, 240 * 1024}},
                .result = 1}});
}

TEST(ScreenWrap, CountsDownToDone) {
    play_step({
        {.name = "from 1", .given = {countdown, 1}, .holds = {{countdown, 0}, {done, 1}}},
        {.name = "from 0", .given = {countdown, 0}, .holds = {{countdown, 255}, {done, 1}}},
        {.name = "from 129", .given = {countdown, 129}, .holds = {{countdown, 128}, {done, 1}}},
        {.name = "from 128", .given = {countdown, 128}, .holds = {{countdown, 127}, {done, 0}}},
        {.name = "from 2", .given = {countdown, 2}, .holds = {{countdown, 1}, {done, 0}}},
    });
}

}  // namespace
}  // namespace test
