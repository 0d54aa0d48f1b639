/*
 * Checks two routines that turn table data into calls of resident code. The first uses a selector
 * to jump to a case, which fixes a code and a range table, and an index to read a first record and
 * a count from that table; it passes the range on as two addresses. The second passes two fixed
 * tables along with a halfword it reads afresh for each call.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address set_up_record_range = 0x801173D4, pass_fixed_tables = 0x801174B0, resident_overlay_setup = 0x8001D2A8,
                  resident_80075448 = 0x80075448;
constexpr u32 records = 0x80140000;
// The record array is reached through this pointer. The halfword is signed: -3 must arrive as -3,
// not 65533.
constexpr Place setup_record_base = mem.u32(0x1F80021C), resident_800BED82 = mem.s16(0x800BED82);

/// The jump table in the case blocks' order, and entry 1 of each range table: records 5 to 7.
const Values tables = [] {
    Values v{{setup_record_base, records},
             {mem.u32(0x8010951C), {0x8011740C, 0x8011741C, 0x8011742C, 0x8011743C, 0x8011744C}}};
    // An entry is two halfwords, the first record and how many follow it. All five tables get the
    // same entry, so the code tells the selectors apart; the two tests after the first tie
    // selector 3 to 0x8011D908.
    for (u32 table : {0x8011D888u, 0x8011D8A0u, 0x8011D8ECu, 0x8011D908u, 0x8011D94Cu}) {
        v += Values{{mem.u16(table + 4), 5}, {mem.u16(table + 6), 2}};
    }
    return v;
}();

TEST(StageIDataTableCalls, SelectorPicksTheRangeTableAndCode) {
    // The end address is exclusive: 5 + 2 + 1 = 8, with 32 bytes to a record.
    const auto range = [](Word code) {
        return Calls{{resident_overlay_setup, code, records + 32 * 5, records + 32 * 8, 0}};
    };
    play({"stage-i-01", set_up_record_range, {0, 1}, tables},
         {
             {.name = "0", .given = {a0, 0}, .calls = range(3), .holds = only()},
             {.name = "1", .given = {a0, 1}, .calls = range(19)},
             {.name = "2, from the low half of a0", .given = {{a0, 0x10002}, {a1, 0xFFFF0001}}, .calls = range(20)},
             {.name = "3", .given = {a0, 3}, .calls = range(10)},
             {.name = "4", .given = {a0, 4}, .calls = range(17)},
             {.name = "a word that is none of the cases leaves to it",
              .given = {{a0, 0}, {mem.u32(0x8010951C), 0x80001234}},
              .calls = {},
              .exit = 0x80001234},
             {.name = "5 is out of range", .given = {a0, 5}, .calls = {}, .holds = only(), .result = 0},
             {.name = "negative", .given = {a0, 0xFFFF}, .calls = {}, .holds = only(), .result = 0},
         });
}

TEST(StageIDataTableCalls, RangeOfOneRecordAndFirstEntry) {
    Machine m("stage-i-01");
    // A second halfword of 0 still means one record, 40 up to but not including 41.
    m.given(tables + Values{{mem.u16(0x8011D908), 40}, {mem.u16(0x8011D90A), 0}});
    m.call(set_up_record_range, 3, 0);
    EXPECT_THAT(m, Called({{resident_overlay_setup, 10, records + 32 * 40, records + 32 * 41, 0}}));
}

TEST(StageIDataTableCalls, IndexIsASignedHalf) {
    // 0xFFFF is index -1, the word just before the range table.
    Machine m("stage-i-01");
    // Index -1 times 4 bytes lands at -4 and -2 from the table. Read as unsigned, 0xFFFF would
    // reach far past it.
    m.given(tables + Values{{mem.u16(0x8011D908 - 4), 9}, {mem.u16(0x8011D908 - 2), 1}});
    m.call(set_up_record_range, 3, 0xFFFF);
    EXPECT_THAT(m, Called({{resident_overlay_setup, 10, records + 32 * 9, records + 32 * 11, 0}}));
}

// Holding the halfword in a register across the first call would pass -3 twice.
TEST(StageIDataTableCalls, FixedTablesRead800BED82BeforeEachCall) {
    play({"stage-i-01", pass_fixed_tables, {}, {resident_800BED82, -3}},
         {{.name = "a change by the first call reaches the second",
           .answers = {resident_80075448, sets({resident_800BED82, 44}, 0)},
           .calls = {{resident_80075448, 12, 0x8011D5D0, 16, -3}, {resident_80075448, 11, 0x8011D774, 16, 44}},
           .holds = only({resident_800BED82, 44})}});
}

}  // namespace
}  // namespace test
