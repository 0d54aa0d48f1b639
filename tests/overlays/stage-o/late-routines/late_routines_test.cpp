/*
 * Enters the homing object's set-up, a movement step and a latched flag directly by address,
 * without going through the state machine that the set-up belongs to. Each routine works on the
 * record passed to it, and the resident calls are answered by the rows. Where a row lists its
 * stores, their order counts as well as the final values, which separates what happens before a
 * call from what depends on its answer. The last test enters the flag routine's closing part
 * alone.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), companion = record(1);
constexpr Address resident_8004766C = 0x8004766C, resident_80049760 = 0x80049760, resident_800310F4 = 0x800310F4,
                  resident_800495DC = 0x800495DC;
// The scratch halfword is read as signed here, so its bit 15, which the latched flag depends on,
// is the sign: 0x8000 has it and 0x7FFF does not.
constexpr Place main_state = self.u8(4), heading_source = mem.u16(0x1F8001A0), byte_BE = self.u8(0xBE),
                scratch_1F8001A6 = mem.s16(0x1F8001A6);

// The homing object's set-up: the stores before resident_8004766C come first, whatever it answers.
const Values cleared{{self.u8(0x0B), 0xFF}, {self.u8(0x0D), 1},    {self.u8(0x29), 0},
                     {self.u8(0x5F), 0},    {self.u8(0x2B), 0},    {self.u8(0x5E), 0},
                     {self.u8(0xBF), 0},    {self.u16(0x62), 300}, {self.u16(0x42), 0}};
// The list stops before the pitch because the pitch depends on +0xBE. Rows append their own pitch
// and then the remaining stores, which keeps the sequence in the order of writing.
const Values running_before_pitch{
    {main_state, 1}, {self.u16(0x44), 256}, {self.u16(0x60), 0x0ABC}, {self.u16(0x56), 0x0ABC}};
const Values halves_80_to_86{{self.u16(0x80), 80}, {self.u16(0x82), 160}, {self.u16(0x84), 80}, {self.u16(0x86), 160}};

TEST(HomingSetUp, RunsTheWholeSetUpAndLinksTheCompanion) {
    // A main state of 7 shows that the routine does not look at the state when entered here; it
    // just overwrites it with 1 or 3. The 0xEE fill exposes any store that is missing or too wide.
    const Values given{fill(self, 0x100, 0xEE), {main_state, 7}, {heading_source, 0x0ABC}, {byte_BE, 1}};
    // The link is made in both directions through the same offset, +0x10. With no companion the
    // object's own link word is still written as 0, but nothing is written through it.
    const Values linked{cleared + running_before_pitch + Values{{self.u16(0x64), 2048}} + halves_80_to_86
                        + Values{{self.u32(0x10), companion}, {companion.u32(0x10), self}}};
    // The second call is reached on any nonzero answer to the first, -1 as well as 1. The result
    // is whatever the last step left: the companion, 0 without one, or the state number 3 after an
    // early end.
    const Calls all{
        {resident_8004766C, self, 0x11, 0x22, 0x33}, {resident_80049760, self}, {resident_800310F4, 3329, 0}};
    play({"stage-o-06", 0x80118B54, {self, 0x11, 0x22, 0x33}, given},
         {
             {.name = "+0xBE nonzero: pitch 2048, linked both ways",
              .answers = {{resident_8004766C, 1}, {resident_800310F4, companion}},
              .calls = all,
              .holds = only(linked),
              .result = companion,
              .stores = linked},
             {.name = "+0xBE zero: pitch 0",
              .given = {byte_BE, 0},
              .answers = {{resident_8004766C, -1}, {resident_800310F4, companion}},
              .calls = all,
              .holds = {self.u16(0x64), 0},
              .result = companion},
             {.name = "no companion: the link word is still written",
              .answers = {{resident_8004766C, 1}, {resident_800310F4, 0}},
              .calls = all,
              .holds = {{self.u32(0x10), 0}, {self.u16(0x64), 2048}},
              .result = 0,
              .stores = cleared + running_before_pitch + Values{{self.u16(0x64), 2048}} + halves_80_to_86
                        + Values{{self.u32(0x10), 0}}},
             {.name = "resident_8004766C answers 0: state 3 after the stores before it, the rest untouched",
              .answers = {resident_8004766C, 0},
              .calls = {{resident_8004766C, self, 0x11, 0x22, 0x33}},
              .holds = only(cleared + Values{{main_state, 3}}),
              .result = 3,
              .stores = cleared + Values{{main_state, 3}}},
         });
}

// The move step: a speed of 16 is one whole unit, the vertical speed is used before it is raised.
constexpr Place fine_x = self.s32(0x2C), fine_y = self.s32(0x30), fine_z = self.s32(0x34),
                travel_angle = self.s16(0x60), horizontal_speed = self.s16(0x4E), vertical_speed_50 = self.s16(0x50);

// x gains cos * speed and z loses sin * speed, with no shift: 4096 * 16 = 0x10000, one whole unit.
// y gains the vertical speed times 4096, and the speed is raised by 45 afterwards, so -45 still
// moves y although 0 is stored. With speed -7, x changes by 3000 * -7 = -21000 and z by +14000.
// The raised speed wraps: 32760 + 45 is stored as 0x8025, which the next call reads as -32731. The
// result is the new x.
TEST(VerticalAccelerationStep, MovesAlongItsAngleAndRaisesTheVerticalSpeed) {
    // The three positions start at different values, so a store to the wrong axis shows up. The
    // vertical speed and the angle are left to the rows.
    const Values start{{fine_x, 0x10000}, {fine_y, 0x50000}, {fine_z, 0x20000}, {horizontal_speed, 16}};
    play({"stage-o-06", 0x801181CC, {self}, start},
         {
             {.name = "angle 0: along +x; y moved by the vertical speed before the raise",
              .given = {{travel_angle, 0}, {vertical_speed_50, -45}},
              .answers = {{0x80083F50, 4096}, {0x80083E80, 0}},
              .calls = {{0x80083F50, 0}, {0x80083E80, 0}},
              .holds = only({{fine_x, 0x20000}, {fine_y, 0x50000 - 45 * 4096}, {vertical_speed_50, 0}}),
              .result = 0x20000,
              .stores = {{fine_y, 0x50000 - 45 * 4096}, {vertical_speed_50, 0}, {fine_x, 0x20000}, {fine_z, 0x20000}}},
             {.name = "a quarter turn: along -z",
              .given = {{travel_angle, 1024}, {vertical_speed_50, 0}},
              .answers = {{0x80083F50, 0}, {0x80083E80, 4096}},
              .calls = {{0x80083F50, 1024}, {0x80083E80, 1024}},
              .holds = only({{fine_z, 0x10000}, {vertical_speed_50, 45}}),
              .result = 0x10000},
             {.name = "the angle is read signed, the products kept whole",
              .given = {{travel_angle, 0xF000}, {horizontal_speed, -7}, {vertical_speed_50, 2}},
              .answers = {{0x80083F50, 3000}, {0x80083E80, 2000}},
              .calls = {{0x80083F50, -4096}, {0x80083E80, -4096}},
              .holds = only({{fine_x, 0x10000 - 21000},
                             {fine_y, 0x50000 + 2 * 4096},
                             {fine_z, 0x20000 + 14000},
                             {vertical_speed_50, 47}}),
              .result = 0x10000 - 21000},
             {.name = "the vertical speed wraps at 16 bits",
              .given = {{travel_angle, 0}, {vertical_speed_50, 32760}},
              .answers = {{0x80083F50, 0}, {0x80083E80, 0}},
              .holds = only({{fine_y, 0x50000 + 32760 * 4096}, {self.u16(0x50), 0x8025}})},
             {.name = "and is read back signed",
              .given = {{travel_angle, 0}, {self.u16(0x50), 0x8025}},
              .answers = {{0x80083F50, 0}, {0x80083E80, 0}},
              .holds = only({{fine_y, 0x50000 - 32731 * 4096}, {self.u16(0x50), 0x8052}})},
             {.name = "positions wrap at 32 bits",
              .given = {{fine_x, 0x7FFFFFFF}, {fine_y, s32(0x80000000)}, {travel_angle, 0}, {vertical_speed_50, -1}},
              .answers = {{0x80083F50, 4096}, {0x80083E80, 0}},
              .holds = only({{fine_x, s32(0x8000FFFF)}, {fine_y, 0x7FFFF000}, {vertical_speed_50, 44}}),
              .result = s32(0x8000FFFF)},
         });
}

// The latched flag: asked for only while it is 0.
constexpr Place flag_29 = self.u8(0x29), byte_5E = self.u8(0x5E);

// A nonzero flag is returned as it stands, without a call. Otherwise the low byte of the answer is
// stored and returned: 0x1234 gives 0x34. An answer of 0x100 has a low byte of 0, so nothing is
// latched, +0x5E keeps its 9 despite bit 15, and the next call asks again. +0x5E is set to 1 only
// when the stored byte is nonzero and bit 15 is set.
TEST(LatchedFlag, AsksOnceAndSetsByte5EOnBit15) {
    const Calls asked{{resident_800495DC, self, 0, 0}};
    play(
        {"stage-o-06", 0x80118168, {self}, {{scratch_1F8001A6, s16(0x8000)}, {byte_5E, 9}}},
        {
            {"already set: no call, given back", {flag_29, 5}, {}, {}, only(), 5},
            {"set now, with bit 15 of 0x1F8001A6: +0x5E = 1",
             {},
             {resident_800495DC, 0x1234},
             asked,
             only({{flag_29, 0x34}, {byte_5E, 1}}),
             0x34},
            {"without bit 15 +0x5E stays",
             {scratch_1F8001A6, 0x7FFF},
             {resident_800495DC, 0x1234},
             asked,
             only({flag_29, 0x34}),
             0x34},
            {"a low byte of 0 stores 0 and leaves +0x5E", {}, {resident_800495DC, 0x100}, asked, only({flag_29, 0}), 0},
        });
}

// Entered after the frame has been opened, so the row must supply the saved words itself: s0 comes
// back from stack offset 16 and the return address from offset 20. v0 has to pass through
// unchanged, since it already carries the flag routine's result.
TEST(LatchedFlag, SecondaryEntryOnlyReturns) {
    play({"stage-o-06", 0x801181BC, {}}, {{.name = "the frame closes with v0 as it stands",
                                           .given = {{v0, 0x77}, {stack.u32(16), 0x1234}, {stack.u32(20), 0x80101234}},
                                           .calls = {},
                                           .holds = only({s0, 0x1234}),
                                           .result = 0x77,
                                           .exit = 0x80101234}});
}

}  // namespace
}  // namespace test
