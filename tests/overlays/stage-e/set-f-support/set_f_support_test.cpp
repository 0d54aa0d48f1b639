/*
 * Checks two routines that sit at the same addresses in stage-e-12 and stage-e-01, and the tail of
 * the first. The first takes a record through rest, climb, hold and fall: a step counter picks the
 * table entry copied to +0x38 of the linked record and sets the pair at +0x84. The second keeps
 * one coordinate between two bounds and answers whether it had to change it. The same rows run
 * against both modules, so a difference between them fails a row.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), record_c0 = record(1);
constexpr Address phase_step = 0x801208B4, range_clamp = 0x80120804;
constexpr Place phase = self.u8(3), step_counter = self.u16(0x0E), peak_selector = self.u8(0x5E),
                halves_84 = self.s16(0x84), halves_38 = record_c0.u16(0x38);

/// Each phase table's entry i holds i + the table's number times 10, in all three halfwords.
Values phase_tables() {
    Values tables{{self.u32(0xC0), record_c0}};
    const Address bases[] = {0x80137174, 0x801371A4, 0x801371D4, 0x801371F4};
    for (int t = 0; t < 4; ++t) {
        // An entry is three halfwords, so six bytes. The third and fourth bases lie 0x20 bytes
        // apart, which leaves room for entries 0 to 4 of the third table; the climb rows read no
        // further than that.
        for (int i = 0; i < 8; ++i) tables += {mem.u16(bases[t] + 6 * i), {10 * t + i, 10 * t + i, 10 * t + i}};
    }
    return tables;
}

// The pair at +0x84 runs between 60 and a peak, 580 for selector 1 and 180 for selector 0, in
// twenty steps of 26 or 6. At counter 7 a climb by 6 has reached 60 + 6 * 8 = 108; at counter 9 a
// fall by 26 has reached 580 - 26 * 10 = 320. Counter 19 makes the twentieth step, which lands on
// the end value, changes the phase and returns the counter to 0.
const Rows phase_rows{
    {"rest entries by every second count",
     {{phase, 0}, {step_counter, 5}},
     {},
     {},
     only({{halves_38, {2, 2, 2}}, {halves_84, {60, 60}}, {step_counter, 6}})},
    {"rest entries repeat every sixteen counts",
     {{phase, 0}, {step_counter, 0x11}},
     {},
     {},
     {{halves_38, {0, 0, 0}}, {step_counter, 0x12}}},
    {"the first climb step",
     {{phase, 1}, {peak_selector, 1}},
     {},
     {},
     only({{halves_38, {20, 20, 20}}, {halves_84, {86, 86}}, {step_counter, 1}})},
    {"a climb by 6",
     {{phase, 1}, {peak_selector, 2}, {step_counter, 7}},
     {},
     {},
     {{halves_38, {21, 21, 21}}, {halves_84, {108, 108}}}},
    {"a late climb keeps entry 4",
     {{phase, 1}, {step_counter, 300}, {peak_selector, 3}},
     {},
     {},
     {{halves_38, {24, 24, 24}}}},
    {"the climb ends at 580",
     {{phase, 1}, {peak_selector, 1}, {step_counter, 19}},
     {},
     {},
     {{phase, 2}, {step_counter, 0}, {halves_84, {580, 580}}}},
    {"the climb ends at 180",
     {{phase, 1}, {step_counter, 19}},
     {},
     {},
     {{phase, 2}, {step_counter, 0}, {halves_84, {180, 180}}}},
    {"the hold",
     {{phase, 2}, {step_counter, 3}, {peak_selector, 1}},
     {},
     {},
     only({{halves_38, {11, 11, 11}}, {halves_84, {580, 580}}, {step_counter, 4}})},
    {"the first fall step",
     {{phase, 3}},
     {},
     {},
     only({{halves_38, {30, 30, 30}}, {halves_84, {174, 174}}, {step_counter, 1}})},
    {"a fall by 26",
     {{phase, 3}, {peak_selector, 1}, {step_counter, 9}},
     {},
     {},
     {{halves_38, {32, 32, 32}}, {halves_84, {320, 320}}}},
    {"the fall ends at rest",
     {{phase, 3}, {step_counter, 19}, {peak_selector, 1}},
     {},
     {},
     {{phase, 0}, {step_counter, 0}, {halves_84, {60, 60}}}},
    {"phase 4 does nothing", {{phase, 4}, {step_counter, 3}}, {}, {}, only()},
};

TEST(SetFSupport, PhaseCycle) {
    play({"stage-e-12", phase_step, {self}, phase_tables()}, phase_rows);
    play({"stage-e-01", phase_step, {self}, phase_tables()}, phase_rows);
}

// A range record is six bytes: low bound, high bound and a selector byte. The 3 at +0x74 picks the
// one at 0x80137214 + 18.
constexpr Place low_bound = mem.s16(0x80137214 + 6 * 3), high_bound = mem.s16(0x80137216 + 6 * 3),
                axis_selector = mem.u8(0x80137218 + 6 * 3);
constexpr Place x = self.s16(0x2E), z = self.s16(0x36);
const Values range_3{{self.s16(0x74), 3}, {low_bound, -100}, {high_bound, 200}};

// Both bounds belong to the range. Rows that set no selector clamp x, while selectors 1 and 7
// clamp z and leave x alone. The low bound is tested first and settles the result: with bounds 300
// and 200, 250 becomes 300 and is not cut back to 200.
const Rows clamp_rows{
    {"inside x", {x, 50}, {}, {}, only(), 0},
    {"on the low bound", {x, -100}, {}, {}, only(), 0},
    {"on the high bound", {x, 200}, {}, {}, only(), 0},
    {"below x", {x, -101}, {}, {}, only({x, -100}), 1},
    {"above x", {x, 900}, {}, {}, only({x, 200}), 1},
    {"z by its selector", {{axis_selector, 7}, {z, -3000}, {x, -3000}}, {}, {}, only({z, -100}), 1},
    {"above z", {{axis_selector, 1}, {z, 201}}, {}, {}, only({z, 200}), 1},
    {"the low bound first", {{low_bound, 300}, {x, 250}}, {}, {}, only({x, 300}), 1},
};

TEST(SetFSupport, RangeClamp) {
    play({"stage-e-12", range_clamp, {self}, range_3}, clamp_rows);
    play({"stage-e-01", range_clamp, {self}, range_3}, clamp_rows);
}

// The shared tail runs to the routine's last instruction, 80120C30: four instructions, from the whole body and from
// the split module variant's secondary entry alike.
TEST(SetFSupport, SharedTailRunsFourInstructions) {
    const struct {
        const char* module;
        Address entry;
    } variants[] = {{"stage-e-12", phase_step}, {"stage-e-01", 0x80120B00}};
    for (const auto& variant : variants) {
        Machine machine(variant.module);
        // The tail takes the record in a1 and the value in v0, and stores that value in both
        // halves.
        machine.given({{a1, self}, {v0, 321}});
        machine.resume(variant.entry, 0x80120C24);
        EXPECT_THAT(machine, HoldsOnly({halves_84, {321, 321}})) << variant.module;
        EXPECT_EQ(machine.cycles(), 4u) << variant.module;
    }
    Machine split("stage-e-01");
    split.given({{a1, self}, {v0, 321}});
    split.call(0x80120C24);
    EXPECT_EQ(split.cycles(), 4u) << "the entry stub";
}

}  // namespace
}  // namespace test
