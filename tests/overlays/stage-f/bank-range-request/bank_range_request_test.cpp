/*
 * Checks how request_bank_range turns a selector in a0 and an entry number in a1 into one call
 * that carries an id and the start and end address of a run in the bank. The selector goes through
 * a jump table to a case block with its own range table, id and base. The first test covers the
 * limits, the order of reads and the arithmetic; the second goes through all twenty cases.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address request_bank_range = 0x80130FB8, resident_overlay_setup = 0x8001D2A8, bank = 0x80180000;
constexpr Place bank_base_ptr = mem.u32(0x1F80021C);

// The twenty case blocks, in selector order.
constexpr Place bank_selector_table = mem.u32(0x8010A610);
const Values cases = {bank_selector_table,
                      {0x80130FF0, 0x80131004, 0x80131018, 0x8013102C, 0x80131040, 0x80131054, 0x80131068,
                       0x8013107C, 0x80131090, 0x801310A4, 0x801310B8, 0x801310CC, 0x801310E0, 0x801310F4,
                       0x80131108, 0x8013111C, 0x80131130, 0x80131144, 0x80131158, 0x8013116C}};

// Records are 32 bytes and the base is counted in records too, so run_start(918, 5) is bank + 32 *
// 923 = 0x80187360.
Address run_start(u32 base, u32 first) { return bank + 32 * first + 32 * base; }

TEST(BankRangeRequest, HandsTheChosenRunToResidentOverlaySetup) {
    // A range entry is two halves: the first record, and how many more follow it. The end address
    // is exclusive, so {1, 3} runs from record 1 up to record 5 and {5, 0} covers record 5 alone.
    // Entry n is at table + 4 * n.
    const Values data = {cases,
                         {bank_base_ptr, bank},
                         {mem.u16(0x8013F8C4 + 8), {5, 0}},
                         {mem.u16(0x8013FE98), {1, 3}},
                         {mem.u16(0x8013F994 + 4), {7, 1}},
                         {mem.u16(0x8013FE98 + 4), {7, 1}}};
    // Only the low halves of a0 and a1 count: 0xABCD0001 is selector 1, and 0x1234FFFF is taken as
    // -1 and makes no call. Selectors 3 and 19 share id 2, and the rows tell them apart by their
    // bases, 0 and 97.
    play({"stage-f-01", request_bank_range, {}, data},
         {
             {"past the last", {{a0, 20}, {a1, 0}}, {}, {}, only({sp, stack})},
             {"negative", {{a0, 0x1234FFFF}, {a1, 0}}, {}, {}, only({sp, stack})},
             {.name = "one record, its entry read before the bank's base",
              .given = {{a0, 0xABCD0001}, {a1, 0x00010002}},
              .calls = {{resident_overlay_setup, 27, run_start(918, 5), run_start(918, 6), 0}},
              .accesses = {etc, load(mem.u16(0x8013F8C4 + 8)), load(mem.u16(0x8013F8C4 + 10)), load(bank_base_ptr),
                           resident_overlay_setup, etc}},
             {"last case",
              {{a0, 19}, {a1, 0}},
              {},
              {{resident_overlay_setup, 2, run_start(97, 1), run_start(97, 5), 0}}},
             {"same id, own table",
              {{a0, 3}, {a1, 1}},
              {},
              {{resident_overlay_setup, 2, run_start(0, 7), run_start(0, 9), 0}}},
             {"same id, own base",
              {{a0, 19}, {a1, 1}},
              {},
              {{resident_overlay_setup, 2, run_start(97, 7), run_start(97, 9), 0}}},
             {.name = "foreign word",
              .given = {{a0, 0}, {a1, 0}, {bank_selector_table, 0x8010A000}},
              .calls = {},
              .exit = 0x8010A000},
         });
}

// Each case's own range table, id and base, in selector order; the first entry of every table names record 1 alone.
TEST(BankRangeRequest, EachCaseKeepsItsTableIdAndBase) {
    struct Case {
        Address table;
        u32 id, base;
    };
    // The position in this array is the selector, so the order matters. An id does not identify a
    // case: selectors 12 and 13 share 12, and 14 and 16 share 31.
    constexpr Case each[] = {
        {0x8013F8AC, 3, 0},    {0x8013F8C4, 27, 918}, {0x8013F924, 11, 131}, {0x8013F994, 2, 0},
        {0x8013F9AC, 8, 622},  {0x8013FA3C, 28, 540}, {0x8013FAA4, 24, 148}, {0x8013FAEC, 1, 276},
        {0x8013FBBC, 7, 262},  {0x8013FC38, 21, 616}, {0x8013FC70, 30, 615}, {0x8013FCAC, 15, 1080},
        {0x8013FCE4, 12, 349}, {0x8013FD28, 12, 589}, {0x8013FD40, 31, 456}, {0x8013FD78, 14, 504},
        {0x8013FDD4, 31, 738}, {0x8013FDF0, 17, 536}, {0x8013FE1C, 10, 323}, {0x8013FE98, 2, 97}};
    Values data = {cases, {bank_base_ptr, bank}};
    Rows rows;
    for (u32 selector = 0; selector < 20; ++selector) {
        const Case& c = each[selector];
        // The entry {1, 0} makes each expected run start at record 1 and end at record 2, shifted
        // by that case's base.
        data += {mem.u16(c.table), {1, 0}};
        rows += {{"case",
                  {{a0, selector}, {a1, 0}},
                  {},
                  {{resident_overlay_setup, c.id, run_start(c.base, 1), run_start(c.base, 2), 0}}}};
    }
    play({"stage-f-01", request_bank_range, {}, data}, rows);
}

}  // namespace
}  // namespace test
