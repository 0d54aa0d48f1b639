/*
 * Checks two small routines that prepare arguments for resident code. One turns a selector and an
 * index into the start and end addresses of a run of 32-byte units, counted from a base pointer
 * read from memory; the other passes a fixed table along with a halfword from memory. The resident
 * calls are faked, so the cases check the arguments and that the faked result comes back.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address set_up_unit_span = 0x80118D40, register_table = 0x80118E28;
constexpr Address resident_overlay_setup = 0x8001D2A8, resident_80075448 = 0x80075448;
constexpr Place span_base_ptr = mem.u32(0x1F80021C);
constexpr u32 base = 0x80140000;

/// An entry of a selector's span table: its first unit, then the count of units minus one.
Values span_entry(Address table, s32 index, u16 first, u16 count_minus_one) {
    // Entries are four bytes apart, so index 2 of 0x801277F4 lies at 0x801277FC, and a negative
    // index reads below the table.
    return {{mem.u16(table + 4 * index), {first, count_minus_one}}};
}

// Each selector has its own table, first argument and starting unit: 0, 452, 456 and 626 for
// selectors 0 to 3. The end address is exclusive: selector 1 with entry (10, 3) runs from unit 462
// to 466.
TEST(SpanSetUp, EachSelectorHandsItsSpanToTheResidentSetUp) {
    // In the wrapping case 0xFFFF counts as 65535, not -1, so the span runs from 0x1FFFD0 to
    // 0x1FFFF0 after 32-bit overflow.
    play({"stage-j-01 stage-j-04", set_up_unit_span, {}, {span_base_ptr, base}, {resident_overlay_setup, 0x55}},
         {
             {"selector 0, entry (0, 0): one unit",
              span_entry(0x801277DC, 0, 0, 0) + Values{{a0, 0}, {a1, 0}},
              {},
              {{resident_overlay_setup, 3, base, base + 32, 0, with({ra, 0x80118E18})}},
              only(),
              0x55},
             {"selector 1 counts from unit 452",
              span_entry(0x801277F4, 2, 10, 3) + Values{{a0, 1}, {a1, 2}},
              {},
              {{resident_overlay_setup, 29, base + 32 * 462, base + 32 * 466, 0}}},
             {"selector 3, entry (2, 1)",
              span_entry(0x80127854, 0, 2, 1) + Values{{a0, 3}, {a1, 0}},
              {},
              {{resident_overlay_setup, 9, base + 20096, base + 20096 + 64, 0}}},
             // Only the low halves count: the selector acts as 2, and the index as -1, the word before the table.
             {"high halves ignored",
              span_entry(0x8012781C, -1, 5, 2) + Values{{a0, 0x00010002}, {a1, 0x0001FFFF}},
              {},
              {{resident_overlay_setup, 31, base + 32 * 461, base + 32 * 464, 0}}},
             {"units past the end of memory wrap",
              span_entry(0x801277DC, 0, 0xFFFF, 0) + Values{{a0, 0}, {a1, 0}, {span_base_ptr, 0xFFFFFFF0}},
              {},
              {{resident_overlay_setup, 3, 0xFFFFFFF0 + 32 * 0xFFFF, 0xFFFFFFF0 + 32 * 0x10000, 0}}},
         });
}

TEST(SpanSetUp, SelectorsOutsideTheFourCallNothing) {
    // The negative values would pass a check for the upper bound alone, and 0xFFFF has the same
    // low half as -1.
    for (const s32 selector : {4, 0x7FFF, -1, 0xFFFF, -32768}) {
        SCOPED_TRACE(selector);
        play({"stage-j-01 stage-j-04", set_up_unit_span, {}, {{a0, u32(selector)}, {a1, 0}, {span_base_ptr, base}}},
             {{"no call", {}, {}, {}, only()}});
    }
}

TEST(TableRegistration, HandsTheTableAndAResidentHalfwordSignExtended) {
    // The value 0x8000 has to arrive as 0xFFFF8000, which a zero-extending load would fail; 7
    // looks the same either way.
    play({"stage-j-01 stage-j-04", register_table, {}, {}, {resident_80075448, 0x66}},
         {
             {"a negative half",
              {mem.s16(0x800BED82), 0x8000},
              {},
              {{resident_80075448, 10, 0x801271F4, 16, 0xFFFF8000, with({ra, 0x80118E4C})}},
              only(),
              0x66},
             {"a positive half", {mem.s16(0x800BED82), 7}, {}, {{resident_80075448, 10, 0x801271F4, 16, 7}}},
         });
}

}  // namespace
}  // namespace test
