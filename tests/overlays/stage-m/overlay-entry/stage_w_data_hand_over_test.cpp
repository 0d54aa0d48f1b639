/*
 * Checks stage W's block-range and parameter routines: a selector picks a table, a code and a
 * record offset, an index picks the entry, and the resulting address range goes to
 * resident_overlay_setup, while the second routine passes a fixed block and a signed halfword to
 * resident_80075448. The range routine is also entered at two inner points with the registers
 * prepared.
 */
#include "tests/support/machine.h"

// Stage W's fragment holds the range set-up and the parameter hand-over with tables and a block of its own.

namespace test {
namespace {

constexpr Address hand_over_block_range = 0x80117194, hand_over_param_block = 0x8011727C,
                  resident_overlay_setup = 0x8001D2A8, resident_80075448 = 0x80075448;
constexpr Address records = 0x80150000;
constexpr Place record_array = mem.u32(0x1F80021C);

/// a0 and a1 as given, the entry that they pick holding `first` and `more`, and the run that the set-up receives.
Row range(const char* name, u32 selector, u32 index, Address entry, u16 first, u16 more, s32 code, u32 offset) {
    // With first 4 and offset 453, the run starts at record 457. The end leaves room for more + 1
    // records; that sum is made in int, so 0xFFFF gives 0x10000 records and not 0.
    const Address start = records + 32 * (first + offset);
    return {name,
            {{a0, selector}, {a1, index}, {record_array, records}, {mem.u16(entry), {first, more}}},
            {},
            {{resident_overlay_setup, code, start, start + 32 * (more + 1), 0, with({ra, 0x8011726C})}},
            only()};
}

// Selector and index count by their low halves: 0x20003 is selector 3 and 0x10001 is index 1,
// which reads 4 bytes into the table. As a signed half, 0xFFFF is index -1.
TEST(StageWDataHandOver, RecordRunOfEachSelector) {
    play({"stage-w-03", hand_over_block_range, {}},
         {
             range("selector 0, one record from the base", 0, 0, 0x801267C8, 0, 0, 3, 0),
             range("selector 1 from record 453", 1, 2, 0x801267E0 + 8, 4, 1, 30, 453),
             range("selector 2 from record 456", 2, 1, 0x80126800 + 4, 0, 3, 31, 456),
             range("selector 3 from record 626", 3, 0, 0x80126838, 2, 4, 9, 626),
             range("only the low halves count", 0x20003, 0x10001, 0x80126838 + 4, 1, 0, 9, 626),
             range("a negative entry lies before the table", 1, 0xFFFF, 0x801267E0 - 4, 3, 3, 30, 453),
             // Both halves are unsigned, and the sums wrap.
             range("the highest entry", 0, 0, 0x801267C8, 0xFFFF, 0xFFFF, 3, 0),
         });
}

// The table of selector 0 is filled in, so a selector wrongly taken for 0 would show up as a call.
// The value returned is what v0 holds on the way out, not a status.
TEST(StageWDataHandOver, NoRunForAnotherSelector) {
    const Values tables{{record_array, records}, {mem.u16(0x801267C8), {2, 0}}};
    play({"stage-w-03", hand_over_block_range, {}, tables},
         {
             {"selector 4", {{a0, 4}, {a1, 0}}, {}, {}, only(), 0x80120000},
             {"selector -1", {{a0, 0xFFFF}, {a1, 0}}, {}, {}, only(), 0x80120000},
             {"selector 0x7FFF", {{a0, 0x7FFF}, {a1, 0}}, {}, {}, only(), 0x80120000},
         });
}

TEST(StageWDataHandOver, SecondaryEntries) {
    // Two tables are filled because the rows differ in how they reach one: the first lets the code
    // choose selector 0's, the last passes selector 1's in v0.
    const Values tables{{record_array, records}, {mem.u16(0x801267C8), {2, 0}}, {mem.u16(0x801267E0), {1, 1}}};
    // Starting inside the routine skips the prologue, yet the epilogue still releases its frame,
    // so sp ends 24 bytes higher. At 0x801171AC the selector is tested as a whole register, and -1
    // returns with v0 as it was given. At 0x80117228 the choice is already made: v0 holds the
    // table, a3 the code, a2 the offset and a1 the index. Entry {1, 1} then gives start record 1 +
    // 453 = 454 and end record 456.
    play({"stage-w-03", hand_over_block_range, {}, tables},
         {
             {.name = "the test below 2 takes selector 0",
              .given = {{a0, 0}, {a1, 0}},
              .calls = {{resident_overlay_setup, 3, records + 64, records + 96, 0}},
              .holds = only({sp, stack + 24}),
              .start = 0x801171AC},
             {.name = "and leaves a negative one",
              .given = {{a0, -1}, {a1, 0}, {v0, 0x80120000}},
              .calls = {},
              .holds = only({sp, stack + 24}),
              .result = 0x80120000,
              .start = 0x801171AC},
             {.name = "the common part takes the set in hand",
              .given = {{v0, 0x801267E0}, {a3, 30}, {a2, 453}, {a1, 0}},
              .calls = {{resident_overlay_setup, 30, records + 32 * 454, records + 32 * 456, 0}},
              .holds = only({sp, stack + 24}),
              .start = 0x80117228},
         });
}

// The halfword must arrive as -3 and not as 0xFFFD. The callee's answer, 0x1234, is returned
// unchanged.
TEST(StageWDataHandOver, ParamBlockGoesWithTheHalfAt800BED82) {
    play({"stage-w-03", hand_over_param_block, {}},
         {{"the half is sign-extended",
           {mem.s16(0x800BED82), -3},
           {resident_80075448, 0x1234},
           {{resident_80075448, 10, 0x801261E0, 16, -3, with({ra, 0x801172A0})}},
           only(),
           0x1234}});
}

}  // namespace
}  // namespace test
