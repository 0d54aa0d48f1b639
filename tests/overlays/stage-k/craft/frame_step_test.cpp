/*
 * Checks the craft's per-frame routine at 0x80111094 and the part effects that it calls. The area
 * section decides how much runs; in section 5 the craft's stage picks between the phase sequence
 * with its effects and a plain countdown. An effect's offset goes through fixed scratch addresses
 * to resident_80084470, which turns it, and is then added to the position of a part. The phase
 * sequence appears here just as an expected call, and its own tests cover what it does.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part0 = record(1), part1 = record(2), part2 = record(3);
constexpr Address run_craft = 0x80111094, part_effects = 0x80110A44, run_phase_sequence = 0x80110BA0,
                  resident_800517F8 = 0x800517F8, resident_80077EBC = 0x80077EBC, resident_80084470 = 0x80084470,
                  resident_8003116C = 0x8003116C;
constexpr Address offset_in = 0x1F8000C0, turned_out = 0x1F8000A0;
// Some of these halfwords have other names in the phase sequence tests: +0x48 is the forward speed
// there and +0x4E the turn rate. So the periodic effect becomes possible when the shaking ends and
// sets the speed to 15360, and the part effects once the spin-up has brought the rate to 128, half
// of its 256.
constexpr Place byte_1 = self.u8(1), phase = self.u8(5), frame_count = self.s16(0x40),
                periodic_effect_on = self.s16(0x48), spin_rate = self.s16(0x4E), climb_count = self.s16(0x58),
                craft_stage = self.u8(0x5E), area_section = mem.u8(0x800BF871), progress_800BFA55 = mem.u8(0x800BFA55),
                frame_tick = mem.u16(0x1F80017C), progress_800BF80F = mem.u8(0x800BF80F),
                progress_800BF839 = mem.u8(0x800BF839);

// The values at + 0x2C, + 0x30 and + 0x34 are the part positions to which the offsets are added.
const Values parts{{self.u32(0xC0), {part0, part1, part2}},
                   {part0.s16(0x2C), 1000},
                   {part0.s16(0x30), -200},
                   {part0.s16(0x34), 300},
                   {part1.s16(0x2C), 2000},
                   {part1.s16(0x30), 400},
                   {part1.s16(0x34), -600},
                   {part2.s16(0x2C), -3000},
                   {part2.s16(0x30), 500},
                   {part2.s16(0x34), 700}};

/// The turn leaves (5, 7, -3) for the offset (200, ...) and (-11, 7, 33) for any other, each in the low half of a
/// word whose high half is noise.
const auto turned_by_offset = [](Machine& m) {
    const bool right = m[mem.s16(offset_in)] == 200;
    m.set(mem.u32(turned_out), right ? 0x55550005 : 0x5555FFF5);
    m.set(mem.u32(turned_out + 4), 0x55550007);
    m.set(mem.u32(turned_out + 8), right ? 0x5555FFFD : 0x55550021);
};

// The expected turn of one offset by the part's data at + 0x18. The three halfwords must already
// be in offset_in at the moment of the call, since the stub picks its answer by the x it finds
// there.
Calls turned(Record part, int x, int y, int z) {
    return {{resident_80084470, part + 0x18, offset_in, turned_out,
             with({{mem.s16(offset_in), x}, {mem.s16(offset_in + 2), y}, {mem.s16(offset_in + 4), z}})}};
}

// The periodic effect needs +0x48 to be nonzero, of either sign, and a tick that divides by 8: 8
// and 16 pass, 9 does not. Its position is part 0 plus the turned offset: 1000 - 11 = 989, -200 +
// 7 = -193 and 300 + 33 = 333. In stage 1 the count is tested before it is lowered, so the call
// that finds 0 ends the count and leaves -1.
TEST(CraftFrame, ByAreaSectionAndStage) {
    const Calls phase_sequence{{run_phase_sequence, self}, {resident_800517F8, self}, {part_effects, self}};
    /// The periodic effect at an offset from part 0, (100, -260, 458), turned to (-11, 7, 33) by the stub.
    const Calls periodic = turned(part0, 100, -260, 458);
    // In section 5 this call comes last in all the stages tested, after any effect.
    const Calls tail_call{{resident_80077EBC, self}};
    play({"stage-k",
          run_craft,
          {self},
          parts + Values{{area_section, 5}, {frame_tick, 8}},
          {{resident_80084470, turned_by_offset}}},
         {
             {"section 4, progress_800BFA55 below 2", {{area_section, 4}, {progress_800BFA55, 1}}, {}, {}, only()},
             {"section 4, byte +1 set from 2", {{area_section, 4}, {progress_800BFA55, 2}}, {}, {}, only({byte_1, 1})},
             {"section 3 does nothing", {area_section, 3}, {}, {}, only()},
             {"section 6 does nothing", {area_section, 6}, {}, {}, only()},
             {"phase sequence without the periodic effect",
              {periodic_effect_on, 0},
              {},
              phase_sequence + tail_call,
              only({byte_1, 1})},
             {"effect 13 while +0x58 is 0",
              {{periodic_effect_on, 1}, {climb_count, 0}},
              {},
              phase_sequence + periodic + Calls{{resident_8003116C, 13, halves({any, 989, any, -193, any, 333}), -50}}
                  + tail_call,
              {byte_1, 1}},
             {"effect 14 while +0x58 is positive",
              {{periodic_effect_on, -1}, {climb_count, 1}, {frame_tick, 16}},
              {},
              phase_sequence + periodic + Calls{{resident_8003116C, 14, any, -50}} + tail_call,
              {byte_1, 1}},
             {"a negative +0x58 takes effect 13",
              {{periodic_effect_on, 1}, {climb_count, -1}},
              {},
              phase_sequence + periodic + Calls{{resident_8003116C, 13, any, -50}} + tail_call,
              {byte_1, 1}},
             {"no periodic effect while 0x1F80017C AND 7 is nonzero",
              {{periodic_effect_on, 1}, {frame_tick, 9}},
              {},
              phase_sequence + tail_call,
              only({byte_1, 1})},
             {"count starts",
              {{craft_stage, 1}, {phase, 0}},
              {},
              {{resident_800517F8, self}, {resident_80077EBC, self}},
              only({{phase, 1}, {frame_count, 120}, {byte_1, 1}})},
             {"counting",
              {{craft_stage, 1}, {phase, 1}, {frame_count, 5}},
              {},
              {{resident_800517F8, self}, {resident_80077EBC, self}},
              only({{frame_count, 4}, {byte_1, 1}})},
             {"count done",
              {{craft_stage, 1}, {phase, 1}, {frame_count, 0}},
              {},
              {{resident_800517F8, self}, {resident_80077EBC, self}},
              only({{frame_count, -1}, {phase, 2}, {progress_800BF80F, 2}, {progress_800BF839, 8}, {byte_1, 1}})},
             {"after the count",
              {{craft_stage, 1}, {phase, 2}, {frame_count, -1}},
              {},
              {{resident_800517F8, self}, {resident_80077EBC, self}},
              only({byte_1, 1})},
             {"any other stage", {craft_stage, 2}, {}, tail_call, only({byte_1, 1})},
         });
}

TEST(CraftFrame, TheProgressBytesAreWrittenOnThe121stCallAfterTheCountStarts) {
    Machine machine("stage-k");
    const Record self = machine.record();
    const Place phase = self.u8(5), frame_count = self.s16(0x40);
    machine.given({{area_section, 5}, {self.u8(0x5E), 1}, {phase, 0}});
    machine.call(run_craft, self);
    EXPECT_EQ(machine[frame_count], 120);
    // These calls bring the count from 120 to 0 with the progress bytes still unwritten; the next
    // call finds 0 and writes them.
    for (int i = 1; i <= 120; ++i) machine.call(run_craft, self);
    EXPECT_EQ(machine[progress_800BF80F], 0);
    machine.call(run_craft, self);
    EXPECT_THAT(machine, Holds({{phase, 2}, {frame_count, -1}, {progress_800BF80F, 2}, {progress_800BF839, 8}}));
}

// The spin rate has to be at least 128 as a signed number, and the tick has to divide by 4. Part 0
// turns both offsets, but the results are added to parts 1 and 2. For part 1 that gives x 2000 +
// 5, y 400 + 200 and z -600 - 3.
TEST(CraftPartEffects, BesideTheTwoSpinningParts) {
    play(
        {"stage-k", part_effects, {self}, parts + Values{{frame_tick, 4}}, {{resident_80084470, turned_by_offset}}},
        {
            {"spin rate 127", {spin_rate, 127}, {}, {}, only()},
            {"a negative spin rate", {spin_rate, -128}, {}, {}, only()},
            {"with 0x1F80017C AND 3 nonzero", {{spin_rate, 128}, {frame_tick, 5}}, {}, {}, only()},
            // y takes the offset's own 200, not the turned 7.
            {"two part effects",
             {spin_rate, 128},
             {},
             turned(part0, 200, 200, 200) + Calls{{resident_8003116C, 8, halves({any, 2005, any, 600, any, -603}), -50}}
                 + turned(part0, -200, 200, 200)
                 + Calls{{resident_8003116C, 8, halves({any, -3011, any, 700, any, 733}), -50}}},
        });
}

}  // namespace
}  // namespace test
