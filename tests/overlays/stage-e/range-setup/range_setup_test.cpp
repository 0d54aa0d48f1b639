#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address request_range = 0x801342C8, resident_overlay_setup = 0x8001D2A8;
constexpr Record units = record(0);
constexpr Place selectors = mem.u32(0x80109F48);

/// The fixture's selector table (the overlay's data holds the real words): each selector names its own block.
const Values blocks{{selectors,
                     {0x80134300, 0x80134314, 0x80134328, 0x8013433C, 0x80134350, 0x80134364, 0x80134378, 0x8013438C,
                      0x801343A0, 0x801343B4, 0x801343C8, 0x801343DC, 0x801343F0}},
                    {mem.u32(0x1F80021C), units}};

TEST(RangeSetup, HandsTheChosenRunToTheResidentSetUp) {
    const auto run = [](const char* name, u32 selector, u32 index, Address range_table, int first, int count_less_one,
                        int argument, int offset) {
        return Row{name,
                   {{a0, selector}, {a1, index}, {mem.u16(range_table + 4 * s16(index)), {first, count_less_one}}},
                   {},
                   {{resident_overlay_setup, argument, units + 32 * (first + offset),
                     units + 32 * (first + offset + count_less_one + 1), 0}}};
    };
    play({"stage-e-01", request_range, {}, blocks},
         {
             run("one unit", 0, 2, 0x80138C94, 5, 0, 3, 0),
             run("a run past the set's offset", 2, 1, 0x80138D1C, 4, 9, 5, 781),
             run("only the low halves count", 0x00010002, 0xFFFF0001, 0x80138D1C, 4, 9, 5, 781),
             run("a negative index reads before the table", 12, 0xFFFF, 0x80138F58, 1, 0, 9, 626),
             run("selector 12", 12, 0, 0x80138F58, 7, 3, 9, 626),
             run("the set of argument 16", 7, 3, 0x80138E8C, 0, 1, 16, 556),
             {"past the sets", {a0, 13}, {}, {}, only(), 0},
             {"a negative selector", {a0, 0xFFFF}, {}, {}, only(), 0},
         });
}

// The jump through the selector table is an exit: the host takes the word and comes back at that parameter block,
// and a word that names none of them is where the run ends.
TEST(RangeSetup, TheSelectorJumpGoesThroughTheHost) {
    Machine machine("stage-e-01");
    machine.given(blocks).given({mem.u16(0x80138D1C + 4), {4, 9}});
    machine.call(request_range, 2, 1);
    EXPECT_EQ(machine.jumps(), std::vector<Address>{0x80134328});
    EXPECT_EQ(machine.callees(), std::vector<Address>{resident_overlay_setup});
    EXPECT_EQ(machine.at_call(0, a1), units + 32 * (4 + 781));

    machine.given({mem.u32(0x80109F48 + 4 * 5), 0x8010A000});
    machine.call(request_range, 5, 0);
    EXPECT_EQ(machine.exit(), 0x8010A000u);
    EXPECT_EQ(machine.count(resident_overlay_setup), 0u);
}

}  // namespace
}  // namespace test
