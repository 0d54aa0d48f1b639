/*
 * Checks a routine that picks one of nine tables by selector, reads an entry and passes a run of
 * 32-byte records to a resident set-up routine. The selector goes through a jump table in memory,
 * which the tests fill in.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address select_run = 0x8013E3D4, resident_overlay_setup = 0x8001D2A8, records = 0x80050000;
const Values tables = {
    {mem.u32(0x1F80021C), records},
    {mem.u32(0x8010A4D4),
     {0x8013E40C, 0x8013E420, 0x8013E434, 0x8013E448, 0x8013E45C, 0x8013E470, 0x8013E484, 0x8013E498, 0x8013E4AC}}};

TEST(RecordRuns, ComeFromNineTables) {
    constexpr struct {
        Address table;
        u32 case_value, offset;
    } cases[] = {{0x80143FAC, 3, 0},    {0x80143FC4, 3, 180},  {0x8014407C, 15, 928},
                 {0x80144094, 14, 0},   {0x801440E8, 31, 0},   {0x8014414C, 23, 901},
                 {0x8014419C, 20, 771}, {0x801441A0, 27, 918}, {0x80144200, 2, 97}};
    for (u32 selector = 0; const auto& [table, case_value, offset] : cases) {
        // An entry is two halfwords, so entry 2 lies at +8: the first record, read unsigned, and
        // the count less one. With offset 180 the run starts at 0x80050000 + 32 * (180 + 0x8005) =
        // 0x80151720, and a 3 means four records, 128 bytes.
        const Address start = records + 32 * (offset + 0x8005);
        play({"stage-b-01", select_run, {selector++, 2}, {tables, {mem.u16(table + 8), {0x8005, 3}}}},
             {{"entry 2", {}, {}, {{resident_overlay_setup, case_value, start, start + 128, 0}}}});
    }
}

TEST(RecordRuns, GoByTheLowHalvesOfTheArguments) {
    // 0x1FFFF is entry -1 in its low half, which reads the four bytes just before the table at
    // 0x80144094.
    play({"stage-b-01", select_run, {}, {tables, {mem.u16(0x80144090), {1, 0}}}},
         {
             {"negative entry",
              {a0, {0x10003, 0x1FFFF}},
              {},
              {{resident_overlay_setup, 14, records + 32, records + 64}}},
             {"selector 9", {a0, 9}, {}, {}, only(), 0},
             {"selector -1", {a0, 0xFFFF}, {}, {}, only(), 0},
             {.name = "a word that names no case block leaves to it",
              .given = {{a0, 3}, {mem.u32(0x8010A4D4 + 4 * 3), 0x8010A000}},
              .calls = {},
              .exit = 0x8010A000},
         });
}

// The case jump leaves to the host, which comes back at the case block.
TEST(RecordRuns, TheCaseJumpGoesThroughTheHost) {
    Machine machine("stage-b-01");
    machine.given(tables);
    machine.call(select_run, 4, 0);
    EXPECT_EQ(machine.jumps(), std::vector<Address>{0x8013E45C});
    EXPECT_EQ(machine.callees(), std::vector<Address>{resident_overlay_setup});
    EXPECT_EQ(machine.at_call(0, a0), 31);
}

}  // namespace
}  // namespace test
