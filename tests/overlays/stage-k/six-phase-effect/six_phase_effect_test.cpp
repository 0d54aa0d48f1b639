/*
 * Checks the effect routine at 0x8010D590, which in main_state 0 fills in its record and goes
 * straight on to the first running step, and in main_state 1 steps the phase and derives scales,
 * draw position and extents from size and direction. Direction indexes two tables of code
 * addresses, one for the vertical scale and one for the vertical offset, so the tests must plant
 * those tables before a direction of 0 to 4 can work. A running step ends with resident_8007703C;
 * states 2 and 3 call resident_8007A624 instead.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address behave = 0x8010D590, resident_8007703C = 0x8007703C, resident_8007A624 = 0x8007A624;
// size and the draw values are signed because the tests use negative sizes, whose scales and
// offsets change sign with them.
constexpr Place byte_00 = self.u8(0), direction = self.u8(3), main_state = self.u8(4), phase = self.u16(0x40),
                size = self.s16(0x42), x = self.s16(0x2E), y = self.s16(0x32), z = self.s16(0x36),
                draw_y = self.s16(0x62), draw_scale_y = self.s16(0x6A), extent_84 = self.u16(0x84),
                extent_86 = self.u16(0x86);
// Each table holds one word per direction, and direction 0 reads the first word.
constexpr Place scale_table = mem.u32(0x8010908C), offset_table = mem.u32(0x801090AC);
constexpr Place camera_heading = mem.s16(0x1F8000F2);

const Calls frame_end_call{{resident_8007703C, self}};

// Directions 0-4 take every block that each table can lead to.
const Values tables{{scale_table, {0x8010D6CC, 0x8010D6DC, 0x8010D700, 0x8010D728, 0x8010D74C}},
                    {offset_table, {0x8010D7AC, 0x8010D7C4, 0x8010D80C, 0x8010D7F4, 0x8010D7AC}}};

// The expected list follows the stores in order, so fields written twice appear twice: phase is 0
// from set-up and then 256 from the step.
TEST(SixPhaseEffect, SetUpRunsTheFirstStepInTheSameFrame) {
    Machine m("stage-k");
    // The byte at 0x29 starts at 7 to show that set-up clears it.
    m.given(tables).given({{x, 100}, {y, -300}, {z, 50}, {camera_heading, 1000}, {self.u8(0x29), 7}});
    m.call(behave, self);
    // With size 256 the scales at 0x68 and 0x6C are first 256 x 3 / 4 = 192, then raised to the
    // least value, 4096. Direction 0 lifts draw_y by 504, from -300 to -804, and both extents are
    // that distance plus 200, or 704. The camera heading 1000 is stored negated at 0x56.
    EXPECT_THAT(m, Stored({{self.u8(0x0B), 32},
                           {self.u32(0x18), 0x8010C1D8},
                           {self.u16(0x80), 70},
                           {self.u16(0x82), 140},
                           {byte_00, 2},
                           {main_state, 1},
                           {self.u8(5), 0},
                           {self.u8(6), 0},
                           {self.u8(7), 0},
                           {phase, 0},
                           {size, 256},
                           {self.u8(0x29), 0},
                           {self.u16(0x44), 0},
                           {phase, 256},
                           {self.s16(0x6C), 192},
                           {self.s16(0x68), 192},
                           {self.s16(0x6C), 4096},
                           {self.s16(0x68), 4096},
                           {draw_scale_y, 5632},
                           {self.s16(0x60), 100},
                           {self.s16(0x64), 50},
                           {draw_y, -804},
                           {self.s16(0x70), 4096},
                           {extent_86, 704},
                           {extent_84, 704},
                           {self.u16(0x80), 100},
                           {self.u16(0x82), 200},
                           {self.s16(0x54), 0},
                           {self.s16(0x58), 0},
                           {self.s16(0x56), -1000}}));
    // The call must also find the address of the draw fields, self + 0x60, in register a3.
    EXPECT_THAT(m, Called({{resident_8007703C, self, with({{a3, self + 0x60}})}}));
}

// With y at 0, draw_y is the offset alone. Rounding shows at size -101: 504 x -101 / 256 is about
// -198.8 and must give -198, where an arithmetic shift would give -199. The scale at 0x70 is 16
// times the size, -1616 here, and has no lower limit, unlike the one at 0x68. Size 6000 gives
// 4500, which is above the limit and is kept.
TEST(SixPhaseEffect, DirectionPicksTheScaleAndTheOffset) {
    const Values running{{main_state, 1}, {y, 0}, {draw_scale_y, 0x1111}, {draw_y, 0x2222}};
    play({"stage-k", behave, {self}, tables + running},
         {
             // Size 256: 704 x 256 over 32 or 45, and 504 or 896 x 256 over 256.
             {"0", {{direction, 0}, {size, 256}}, {}, frame_end_call, {{draw_scale_y, 5632}, {draw_y, -504}}},
             {"1", {{direction, 1}, {size, 256}}, {}, frame_end_call, {{draw_scale_y, 4004}, {draw_y, 504}}},
             {"2", {{direction, 2}, {size, 256}}, {}, frame_end_call, {{draw_scale_y, -4004}, {draw_y, -896}}},
             {"3", {{direction, 3}, {size, 256}}, {}, frame_end_call, {{draw_scale_y, 4004}, {draw_y, -504}}},
             {"4", {{direction, 4}, {size, 256}}, {}, frame_end_call, {{draw_scale_y, 5632}, {draw_y, -504}}},
             // A negative size divides toward zero, and its x and z scales give way to the least scale.
             {"negative 1",
              {{direction, 1}, {size, -101}},
              {},
              frame_end_call,
              {{draw_scale_y, -1580}, {draw_y, -198}, {self.s16(0x68), 4096}, {self.s16(0x70), -1616}}},
             {"negative 2", {{direction, 2}, {size, -101}}, {}, frame_end_call, {{draw_scale_y, 1580}, {draw_y, 353}}},
             {"negative 3", {{direction, 3}, {size, -101}}, {}, frame_end_call, {{draw_scale_y, -1580}, {draw_y, 198}}},
             {"negative 4", {{direction, 4}, {size, -101}}, {}, frame_end_call, {{draw_scale_y, -2222}, {draw_y, 198}}},
             {"a large size",
              {{direction, 0}, {size, 6000}},
              {},
              frame_end_call,
              {{self.s16(0x68), 4500}, {self.s16(0x6C), 4500}}},
         });
}

// Directions 8 and 9 are tried without planted tables, so they must get by without a table word.
TEST(SixPhaseEffect, DirectionsPastTheTablesKeepTheirValues) {
    // draw_y stays 400, and y - draw_y is -300. Direction 8 takes 300 and adds 200 for an extent
    // of 500, while direction 9 keeps the sign and gets -300 + 200 = -100, stored as 0xFF9C. A
    // table word that matches no known block makes the routine leave for that address, without the
    // closing call.
    const Values running{{main_state, 1}, {size, 256}, {y, 100}, {draw_scale_y, 0x1111}, {draw_y, 400}};
    play({"stage-k", behave, {self}, running},
         {
             {"8 takes the absolute difference",
              {direction, 8},
              {},
              frame_end_call,
              {{draw_scale_y, 0x1111}, {draw_y, 400}, {extent_84, 0}, {extent_86, 500}}},
             {"9",
              {direction, 9},
              {},
              frame_end_call,
              {{draw_scale_y, 0x1111}, {draw_y, 400}, {extent_84, 0xFF9C}, {extent_86, 0xFF9C}}},
             {"a foreign table word leaves",
              tables + Values{{direction, 0}, {scale_table, 0x80001234}},
              {},
              {},
              {},
              any,
              any_stores(),
              {etc},
              0x80001234},
         });
}

// The phase moves by 256 a frame. From 1024 it reaches 1280, and the next step would be 1536, or 6
// x 256, so it returns to 0.
TEST(SixPhaseEffect, PhaseStepsThroughSixValues) {
    Machine m("stage-k");
    m.given(tables).given({{main_state, 1}, {size, 256}, {phase, 1024}});
    m.call(behave, self);
    EXPECT_EQ(m[phase], 1280);
    m.call(behave, self);
    EXPECT_EQ(m[phase], 0);
}

// None of these states changes memory, and main_state 4 shows that values past the last state are
// ignored.
TEST(SixPhaseEffect, LaterStates) {
    play({"stage-k", behave, {self}},
         {
             {"2 calls resident_8007A624", {main_state, 2}, {}, {{resident_8007A624, self}}, only()},
             {"3 calls resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"4 does nothing", {main_state, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
