#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), second_record = record(1);
constexpr Address phase_step = 0x801208B4, range_clamp = 0x80120804;
constexpr Place glow_phase = self.u8(3), glow_counter = self.u16(0x0E), link_mark = self.u8(0x5E),
                glow_extents = self.s16(0x84), glow_components = second_record.u16(0x38);

/// Each glow table's entry i holds i + the table's number times 10, in all three components.
Values glow_tables() {
    Values tables{{self.u32(0xC0), second_record}};
    const Address bases[] = {0x80137174, 0x801371A4, 0x801371D4, 0x801371F4};
    for (int t = 0; t < 4; ++t) {
        for (int i = 0; i < 8; ++i) tables += {mem.u16(bases[t] + 6 * i), {10 * t + i, 10 * t + i, 10 * t + i}};
    }
    return tables;
}

const Rows glow_rows{
    {"idle entries by every second count",
     {{glow_phase, 0}, {glow_counter, 5}},
     {},
     {},
     only({{glow_components, {2, 2, 2}}, {glow_extents, {60, 60}}, {glow_counter, 6}})},
    {"idle entries repeat every sixteen counts",
     {{glow_phase, 0}, {glow_counter, 0x11}},
     {},
     {},
     {{glow_components, {0, 0, 0}}, {glow_counter, 0x12}}},
    {"the first growth step",
     {{glow_phase, 1}, {link_mark, 1}},
     {},
     {},
     only({{glow_components, {20, 20, 20}}, {glow_extents, {86, 86}}, {glow_counter, 1}})},
    {"growth by 6",
     {{glow_phase, 1}, {link_mark, 2}, {glow_counter, 7}},
     {},
     {},
     {{glow_components, {21, 21, 21}}, {glow_extents, {108, 108}}}},
    {"late growth keeps entry 4",
     {{glow_phase, 1}, {glow_counter, 300}, {link_mark, 3}},
     {},
     {},
     {{glow_components, {24, 24, 24}}}},
    {"the growth ends at 580",
     {{glow_phase, 1}, {link_mark, 1}, {glow_counter, 19}},
     {},
     {},
     {{glow_phase, 2}, {glow_counter, 0}, {glow_extents, {580, 580}}}},
    {"the growth ends at 180",
     {{glow_phase, 1}, {glow_counter, 19}},
     {},
     {},
     {{glow_phase, 2}, {glow_counter, 0}, {glow_extents, {180, 180}}}},
    {"the hold",
     {{glow_phase, 2}, {glow_counter, 3}, {link_mark, 1}},
     {},
     {},
     only({{glow_components, {11, 11, 11}}, {glow_extents, {580, 580}}, {glow_counter, 4}})},
    {"the first shrinking step",
     {{glow_phase, 3}},
     {},
     {},
     only({{glow_components, {30, 30, 30}}, {glow_extents, {174, 174}}, {glow_counter, 1}})},
    {"shrinking by 26",
     {{glow_phase, 3}, {link_mark, 1}, {glow_counter, 9}},
     {},
     {},
     {{glow_components, {32, 32, 32}}, {glow_extents, {320, 320}}}},
    {"the shrinking ends idle",
     {{glow_phase, 3}, {glow_counter, 19}, {link_mark, 1}},
     {},
     {},
     {{glow_phase, 0}, {glow_counter, 0}, {glow_extents, {60, 60}}}},
    {"phase 4 does nothing", {{glow_phase, 4}, {glow_counter, 3}}, {}, {}, only()},
};

TEST(SetFSupport, GlowCycle) {
    play({"stage-e-12", phase_step, {self}, glow_tables()}, glow_rows);
    play({"stage-e-01", phase_step, {self}, glow_tables()}, glow_rows);
}

constexpr Place lower_bound = mem.s16(0x80137214 + 6 * 3), upper_bound = mem.s16(0x80137216 + 6 * 3),
                axis_selector = mem.u8(0x80137218 + 6 * 3);
constexpr Place x = self.s16(0x2E), z = self.s16(0x36);
const Values kind_3{{self.s16(0x74), 3}, {lower_bound, -100}, {upper_bound, 200}};

const Rows clamp_rows{
    {"inside x", {x, 50}, {}, {}, only(), 0},
    {"on the lower bound", {x, -100}, {}, {}, only(), 0},
    {"on the upper bound", {x, 200}, {}, {}, only(), 0},
    {"below x", {x, -101}, {}, {}, only({x, -100}), 1},
    {"above x", {x, 900}, {}, {}, only({x, 200}), 1},
    {"z by its selector", {{axis_selector, 7}, {z, -3000}, {x, -3000}}, {}, {}, only({z, -100}), 1},
    {"above z", {{axis_selector, 1}, {z, 201}}, {}, {}, only({z, 200}), 1},
    {"the lower bound first", {{lower_bound, 300}, {x, 250}}, {}, {}, only({x, 300}), 1},
};

TEST(SetFSupport, SpanClamp) {
    play({"stage-e-12", range_clamp, {self}, kind_3}, clamp_rows);
    play({"stage-e-01", range_clamp, {self}, kind_3}, clamp_rows);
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
        machine.given({{a1, self}, {v0, 321}});
        machine.resume(variant.entry, 0x80120C24);
        EXPECT_THAT(machine, HoldsOnly({glow_extents, {321, 321}})) << variant.module;
        EXPECT_EQ(machine.cycles(), 4u) << variant.module;
    }
    Machine split("stage-e-01");
    split.given({{a1, self}, {v0, 321}});
    split.call(0x80120C24);
    EXPECT_EQ(split.cycles(), 4u) << "the entry stub";
}

}  // namespace
}  // namespace test
