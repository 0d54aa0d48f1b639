#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1);
constexpr Address cycle_phase_step = 0x801208B4, range_clamp = 0x80120804;
constexpr Place phase = self.u8(3), steps = self.u16(0x0E), peak_selector = self.u8(0x5E),
                halves_84_86 = self.s16(0x84), linked_halves = linked.u16(0x38);

/// Each phase table's entry i holds i + the table's number times 10, in all three halves.
Values phase_tables() {
    Values tables{{self.u32(0xC0), linked}};
    const Address bases[] = {0x80137174, 0x801371A4, 0x801371D4, 0x801371F4};
    for (int t = 0; t < 4; ++t) {
        for (int i = 0; i < 8; ++i) tables += {mem.u16(bases[t] + 6 * i), {10 * t + i, 10 * t + i, 10 * t + i}};
    }
    return tables;
}

const Rows phase_rows{
    {"rest entries by every second step",
     {{phase, 0}, {steps, 5}},
     {},
     {},
     only({{linked_halves, {2, 2, 2}}, {halves_84_86, {60, 60}}, {steps, 6}})},
    {"rest repeats every sixteen steps",
     {{phase, 0}, {steps, 0x11}},
     {},
     {},
     {{linked_halves, {0, 0, 0}}, {steps, 0x12}}},
    {"the first climbing step",
     {{phase, 1}, {peak_selector, 1}},
     {},
     {},
     only({{linked_halves, {20, 20, 20}}, {halves_84_86, {86, 86}}, {steps, 1}})},
    {"a small climb",
     {{phase, 1}, {peak_selector, 2}, {steps, 7}},
     {},
     {},
     {{linked_halves, {21, 21, 21}}, {halves_84_86, {108, 108}}}},
    {"a late climb keeps the last entry",
     {{phase, 1}, {steps, 300}, {peak_selector, 3}},
     {},
     {},
     {{linked_halves, {24, 24, 24}}}},
    {"the climb reaches its peak",
     {{phase, 1}, {peak_selector, 1}, {steps, 19}},
     {},
     {},
     {{phase, 2}, {steps, 0}, {halves_84_86, {580, 580}}}},
    {"the small peak", {{phase, 1}, {steps, 19}}, {}, {}, {{phase, 2}, {steps, 0}, {halves_84_86, {180, 180}}}},
    {"holding",
     {{phase, 2}, {steps, 3}, {peak_selector, 1}},
     {},
     {},
     only({{linked_halves, {11, 11, 11}}, {halves_84_86, {580, 580}}, {steps, 4}})},
    {"the first falling step",
     {{phase, 3}},
     {},
     {},
     only({{linked_halves, {30, 30, 30}}, {halves_84_86, {174, 174}}, {steps, 1}})},
    {"a large fall",
     {{phase, 3}, {peak_selector, 1}, {steps, 9}},
     {},
     {},
     {{linked_halves, {32, 32, 32}}, {halves_84_86, {320, 320}}}},
    {"the fall ends at rest",
     {{phase, 3}, {steps, 19}, {peak_selector, 1}},
     {},
     {},
     {{phase, 0}, {steps, 0}, {halves_84_86, {60, 60}}}},
    {"no fifth phase", {{phase, 4}, {steps, 3}}, {}, {}, only()},
};

TEST(SetFSupport, PhaseCycle) {
    play({"stage-e-12", cycle_phase_step, {self}, phase_tables()}, phase_rows);
    play({"stage-e-01", cycle_phase_step, {self}, phase_tables()}, phase_rows);
}

constexpr Place low = mem.s16(0x80137214 + 6 * 3), high = mem.s16(0x80137216 + 6 * 3),
                axis = mem.u8(0x80137218 + 6 * 3);
constexpr Place x = self.s16(0x2E), z = self.s16(0x36);
const Values in_row_3{{self.s16(0x74), 3}, {low, -100}, {high, 200}};

const Rows clamp_rows{
    {"inside x", {x, 50}, {}, {}, only(), 0},
    {"on the low bound", {x, -100}, {}, {}, only(), 0},
    {"on the high bound", {x, 200}, {}, {}, only(), 0},
    {"below x", {x, -101}, {}, {}, only({x, -100}), 1},
    {"above x", {x, 900}, {}, {}, only({x, 200}), 1},
    {"z by its selector", {{axis, 7}, {z, -3000}, {x, -3000}}, {}, {}, only({z, -100}), 1},
    {"above z", {{axis, 1}, {z, 201}}, {}, {}, only({z, 200}), 1},
    {"the low test first", {{low, 300}, {x, 250}}, {}, {}, only({x, 300}), 1},
};

TEST(SetFSupport, RangeClamp) {
    play({"stage-e-12", range_clamp, {self}, in_row_3}, clamp_rows);
    play({"stage-e-01", range_clamp, {self}, in_row_3}, clamp_rows);
}

// The shared tail runs to the routine's last instruction, 80120C30: four instructions, from the whole body and from
// the split module variant's secondary entry alike.
TEST(SetFSupport, SharedTailRunsFourInstructions) {
    const struct {
        const char* module;
        Address entry;
    } variants[] = {{"stage-e-12", cycle_phase_step}, {"stage-e-01", 0x80120B00}};
    for (const auto& variant : variants) {
        Machine machine(variant.module);
        machine.given({{a1, self}, {v0, 321}});
        machine.resume(variant.entry, 0x80120C24);
        EXPECT_THAT(machine, HoldsOnly({halves_84_86, {321, 321}})) << variant.module;
        EXPECT_EQ(machine.cycles(), 4u) << variant.module;
    }
    Machine split("stage-e-01");
    split.given({{a1, self}, {v0, 321}});
    split.call(0x80120C24);
    EXPECT_EQ(split.cycles(), 4u) << "the entry stub";
}

}  // namespace
}  // namespace test
