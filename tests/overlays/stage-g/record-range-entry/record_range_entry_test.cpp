/*
 * Checks a routine that turns a selector and an entry index into one call of the resident set-up.
 * The selector picks a case block through a jump table, and the block supplies a range table, a
 * number and a base. The indexed entry of that table then gives the first record and how many
 * follow it, from which the start and end addresses are worked out.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address overlay_entry = 0x8012816C, resident_overlay_setup = 0x8001D2A8, records = 0x80180000;
// The record array is found through this pointer, so each test that reaches the set-up has to give
// it.
constexpr Place record_array_ptr = mem.u32(0x1F80021C);

// The 25 case blocks, in selector order.
constexpr Place entry_jump_table = mem.u32(0x8010A4C4);
// Blocks whose case has a base of its own lie 20 bytes before the next one, those with base 0 only
// 16.
const Values cases = {
    entry_jump_table,
    {0x801281A4, 0x801281B4, 0x801281C4, 0x801281D8, 0x801281EC, 0x801281FC, 0x8012820C, 0x80128220, 0x80128234,
     0x80128244, 0x80128258, 0x80128268, 0x8012827C, 0x80128290, 0x801282A0, 0x801282B0, 0x801282C4, 0x801282D4,
     0x801282E8, 0x801282FC, 0x80128310, 0x80128324, 0x80128338, 0x8012834C, 0x80128360}};

// Records are 32 bytes long, and the base counts records, not bytes: base 296 and first 5 give
// 0x80180000 + 32 * 301 = 0x801825A0.
Address range_start(u32 base, u32 first) { return records + 32 * first + 32 * base; }

// A table entry is two halfwords, 4 bytes in all, and the end address is exclusive: {2, 3} runs
// from record 2 up to, not including, record 6. The index is the signed low half of a1, so 0xFFFF
// reads 4 bytes before the table, and 0x00010002 reads entry 2 at +8.
TEST(RecordRangeEntry, HandsTheChosenRangeToTheResidentSetUp) {
    const Values data = {cases,
                         {record_array_ptr, records},
                         {mem.u16(0x80138B5C + 8), {5, 0}},
                         {mem.u16(0x80138B18 - 4), {2, 3}},
                         {mem.u16(0x80138C20), {4, 0xFFFF}},
                         {mem.u16(0x80139078 + 4), {7, 1}}};
    play({"stage-g-01 stage-g-02", overlay_entry, {}, data},
         {
             {"past the last", {{a0, 25}, {a1, 0}}, {}, {}, only({sp, stack})},
             {"the highest positive", {{a0, 0x7FFF}, {a1, 0}}, {}, {}, only({sp, stack})},
             {"negative answers 0", {{a0, 0x1234FFFF}, {a1, 0}, {v0, 7}}, {}, {}, only({{sp, stack}, {v0, 0}})},
             {"only the low half selects, and a base of its own",
              {{a0, 0xABCD0002}, {a1, 0x00010002}},
              {},
              {{resident_overlay_setup, 19, range_start(296, 5), range_start(296, 6), 0}}},
             {"the last case runs on into the zero base",
              {{a0, 24}, {a1, 1}},
              {},
              {{resident_overlay_setup, 30, range_start(0, 7), range_start(0, 9), 0}}},
             {"entry -1 reads before the table",
              {{a0, 0}, {a1, 0xFFFF}},
              {},
              {{resident_overlay_setup, 3, range_start(0, 2), range_start(0, 6), 0}}},
             {"a last of 0xFFFF is a range of 65536",
              {{a0, 4}, {a1, 0}},
              {},
              {{resident_overlay_setup, 7, range_start(0, 4), range_start(0, 4 + 0x10000), 0}}},
             {.name = "a word that names no case block leaves to it",
              .given = {{a0, 0}, {a1, 0}, {entry_jump_table, 0x8010A000}},
              .calls = {},
              .exit = 0x8010A000},
         });
}

// A word that names a case block goes on in the body, with no exit to the host between the jump and the call.
TEST(RecordRangeEntry, TheCaseRunsInTheBody) {
    Machine machine("stage-g-01");
    machine.given({cases, {record_array_ptr, records}});
    // No range entry is given for this call, so only the callee and the number 19 are checked, not
    // the addresses.
    machine.call(overlay_entry, 2, 0);
    EXPECT_TRUE(machine.jumps().empty());
    EXPECT_EQ(machine.callees(), std::vector<Address>{resident_overlay_setup});
    EXPECT_EQ(machine.at_call(0, a0), 19);
}

// Each case's own range table, number and base, in selector order; the first entry of every table names record 1
// alone.
TEST(RecordRangeEntry, EachCaseKeepsItsTableNumberAndBase) {
    struct Case {
        Address table;
        u32 number, base;
    };
    // The position in this array is the selector, so the order must follow that of the jump table.
    // Numbers may repeat with another base, as 19 does at selectors 2 and 15.
    constexpr Case each[] = {{0x80138B18, 3, 0},    {0x80138B30, 26, 0},   {0x80138B5C, 19, 296}, {0x80138BDC, 20, 101},
                             {0x80138C20, 7, 0},    {0x80138C2C, 6, 0},    {0x80138CE0, 6, 767},  {0x80138CE8, 16, 556},
                             {0x80138D2C, 23, 0},   {0x80138D98, 4, 43},   {0x80138DC0, 11, 0},   {0x80138DD4, 15, 572},
                             {0x80138E18, 5, 834},  {0x80138E44, 1, 0},    {0x80138E50, 25, 0},   {0x80138EA8, 19, 818},
                             {0x80138EB8, 8, 0},    {0x80138EF4, 17, 366}, {0x80138F10, 23, 504}, {0x80138F24, 4, 225},
                             {0x80138F64, 22, 506}, {0x80138FA0, 5, 1018}, {0x80138FDC, 22, 804}, {0x80139028, 26, 274},
                             {0x80139078, 30, 0}};
    Values data = {cases, {record_array_ptr, records}};
    Rows rows;
    // The 0x5555 in a2 must not reach the set-up, whose third argument is the end address.
    for (u32 selector = 0; selector < 25; ++selector) {
        const Case& c = each[selector];
        data += {mem.u16(c.table), {1, 0}};
        rows += {{"case",
                  {{a0, selector}, {a1, 0}, {a2, 0x5555}},
                  {},
                  {{resident_overlay_setup, c.number, range_start(c.base, 1), range_start(c.base, 2), 0}}}};
    }
    play({"stage-g-01 stage-g-02", overlay_entry, {}, data}, rows);
}

}  // namespace
}  // namespace test
