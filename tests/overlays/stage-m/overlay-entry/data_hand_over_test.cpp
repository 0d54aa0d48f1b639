/*
 * Checks two routines that hand data to resident code. The first turns a selector and an index
 * into a table entry and passes the start and end address of a run of 32-byte blocks to
 * resident_overlay_setup; the second passes a fixed block and a signed halfword to
 * resident_80075448 and returns its answer.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address hand_over_block_range = 0x801178A0, hand_over_param_block = 0x80117988,
                  resident_overlay_setup = 0x8001D2A8, resident_80075448 = 0x80075448;
constexpr Address blocks = 0x80150000;
constexpr Place block_area_ptr = mem.u32(0x1F80021C);

/// a0 and a1 as given, and the entry that they pick, which holds {first 5, extra 2}: three blocks from block 5 on.
Row range(const char* name, u32 selector, u32 index, Address entry, s32 kind, s32 block_offset) {
    // The selector's offset is added to the entry's first block. For selector 1 that is 5 + 768 =
    // 773, so the start is blocks + 0x60A0, and the end, three blocks on, is blocks + 0x6100.
    const Address start = blocks + 32 * (5 + block_offset);
    return {name,
            {{a0, selector}, {a1, index}, {block_area_ptr, blocks}, {mem.u16(entry), {5, 2}}},
            {},
            {{resident_overlay_setup, kind, start, start + 32 * 3, 0,
              with({{ra, 0x80117978}, {v0, 32 * block_offset}, {v1, entry}})}},
            only()};
}

// An entry is 4 bytes, and the index is the low half of a1 taken as signed: 0xFFFF is -1 and reads
// 4 bytes before the table, 0x18000 is -0x8000 and reads 0x20000 before it. The end lies one past
// the last block, so an extra count of 0 still covers one block.
TEST(DataHandOver, BlockRangeOfEachSelector) {
    play({"stage-m-01", hand_over_block_range, {}},
         {
             range("selector 0 counts from block 0", 0, 0, 0x80124C94, 3, 0),
             range("selector 1", 1, 2, 0x80124CAC + 8, 27, 768),
             range("selector 2", 2, 1, 0x80124CD0 + 4, 31, 456),
             range("selector 3", 3, 3, 0x80124D08 + 12, 9, 626),
             range("only the low halves count", 0x10001, 0x30002, 0x80124CAC + 8, 27, 768),
             range("a negative entry lies before the table", 0, 0xFFFF, 0x80124C94 - 4, 3, 0),
             range("entry 0x18000 is -0x8000", 3, 0x18000, 0x80124D08 - 0x20000, 9, 626),
             {"no extra blocks covers one",
              {{a0, 0}, {a1, 0}, {block_area_ptr, blocks}, {mem.u16(0x80124C94), {7, 0}}},
              {},
              {{resident_overlay_setup, 3, blocks + 32 * 7, blocks + 32 * 8, 0}},
              only()},
             // The entry's halves are unsigned and the sums wrap.
             {"the highest entry",
              {{a0, 0}, {a1, 0}, {block_area_ptr, blocks}, {mem.u16(0x80124C94), {0xFFFF, 0xFFFF}}},
              {},
              {{resident_overlay_setup, 3, blocks + 32 * 0xFFFF, blocks + 32 * 0xFFFF + 32 * 0x10000, 0}},
              only()},
         });
}

// No call is made, and v0 comes back as 0x80120000, the upper half of the table addresses. The
// high selectors show that the test is not just for 4.
TEST(DataHandOver, BlockRangeOfNoSelector) {
    const Values tables{{block_area_ptr, blocks}, {mem.u16(0x80124D08), {5, 2}}};
    play({"stage-m-01", hand_over_block_range, {}, tables},
         {
             {"selector 4", {{a0, 4}, {a1, 0}}, {}, {}, only(), 0x80120000},
             {"selector 0x7FFF", {{a0, 0x7FFF}, {a1, 0}}, {}, {}, only(), 0x80120000},
             {"a negative selector", {{a0, 0xFFFF}, {a1, 0}}, {}, {}, only(), 0x80120000},
         });
}

// v0 is 0x800C0000 at the call because a MIPS load has a signed 16-bit offset: 0x800BED82 is
// reached as 0x800C0000 - 0x127E. The second row fixes the order of the load and the save of ra.
TEST(DataHandOver, ParamBlock) {
    play({"stage-m-01", hand_over_param_block, {}},
         {{"hands on the s16 at 0x800BED82",
           {mem.s16(0x800BED82), -3},
           {resident_80075448, 0x1234},
           {{resident_80075448, 10, 0x801246AC, 16, -3, with({{ra, 0x801179AC}, {v0, 0x800C0000}})}},
           only(),
           0x1234},
          {.name = "the half is read before ra is saved",
           .accesses = {load(mem.s16(0x800BED82)), save(ra), resident_80075448, etc}}});
}

TEST(DataHandOver, ResumedAtTheReturnOnlyReturns) {
    // Starts where the callee returns. v0 must come through unchanged as the result, and the
    // 24-byte frame must be released.
    const auto returned = [](Address point) {
        return Row{.name = "the return",
                   .given = {v0, 77},
                   .calls = {},
                   .holds = only({sp, stack + 24}),
                   .result = 77,
                   .start = point};
    };
    play({"stage-m-01", hand_over_block_range, {}}, {returned(0x80117978)});
    play({"stage-m-01", hand_over_param_block, {}}, {returned(0x801179AC)});
}

}  // namespace
}  // namespace test
