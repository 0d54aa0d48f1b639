/*
 * Checks two render-state routines. One zeroes the scroll words and the wave phase and, while byte
 * 0x800BF873 is set, also makes six grey_out calls; the other scales a depth, adds a flicker drawn
 * from a stepped seed and recolours through a GTE dpcs command. Each row starts from the shared
 * values, overrides some of them and states the memory, calls or result expected.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address reset_renderer = 0x80132F5C, flicker_shade = 0x80132EFC, grey_out = 0x801321C4;
constexpr Record colour = record(0);
constexpr Place flicker_seed = mem.u32(0x1F800080), scroll_step_u = mem.u16(0x801388EC),
                scroll_step_v = mem.u16(0x801388EE), scroll_countdown = mem.s16(0x801388F0),
                wave_phase = mem.s16(0x80139004);

TEST(RenderState, ResetClearsTheScrollAndGreysOutWhileByte873IsSet) {
    const Values running{{scroll_step_u, {5, 7, 2}}, {wave_phase, 300}};
    const Values cleared{{scroll_step_u, {0, 0, 0}}, {wave_phase, 0}};
    Calls six = {};
    // Each pass wraps the calls gathered so far and appends one, so order counts; the last address
    // is 0x80138AC0 + 40.
    for (int i = 0; i < 6; ++i) six = {six, {grey_out, 0x80138AC0 + 8 * i}};
    play({"stage-e-01", reset_renderer, {}, running},
         {
             {.name = "byte 0x800BF873 clear",
              .holds = only(cleared),
              .stores = {{scroll_step_u, 0}, {scroll_step_v, 0}, {wave_phase, 0}, {scroll_countdown, 0}}},
             {"byte 0x800BF873 set", {mem.u8(0x800BF873), 1}, {}, six, only(cleared)},
         });
}

TEST(RenderState, FlickerShadeStepsTheSeedOncePerColour) {
    // The seed after 0 is 12345, whose flicker is 0; the one after that is 0xD3DC167E, whose flicker is 847.
    play({"stage-e-01", flicker_shade, {colour, 400}, {colour.u32(0), 0x3C102030}, {gte::dpcs, 0x3C405060}},
         {
             {.name = "a quarter of the depth",
              .holds = {{flicker_seed, 12345}, {colour.u32(0), 0x3C405060}},
              .result = 100,
              .commands = {{gte::dpcs, with({{gte::data(8), 100}, {gte::data(6), 0x3C102030}})}}},
             {"negative depths round toward zero", {a1, -5}, {}, {}, {{flicker_seed, 12345}}, -1},
             {"with a flicker", {flicker_seed, 12345}, {}, {}, {{flicker_seed, 0xD3DC167E}}, 100 + 847},
             {"a depth of 0", {{a1, 0}, {flicker_seed, 12345}}, {}, {}, {}, 847},
         });
}

}  // namespace
}  // namespace test
