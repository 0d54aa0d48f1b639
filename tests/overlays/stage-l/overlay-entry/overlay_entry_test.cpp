/*
 * Checks three short routines that each prepare one resident call. The first turns a set and an
 * index into a table entry and passes on the start and end address of a range of records; a set
 * outside 0 to 3 makes no call. The second passes a fixed block with a halfword from memory, and
 * the third changes a linked record's state before its call.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address hand_over_block_range = 0x801173C4, hand_over_param_block = 0x801174AC, end_step_effect = 0x80117390;
constexpr Address resident_overlay_setup = 0x8001D2A8, resident_80075448 = 0x80075448, resident_80074590 = 0x80074590;
constexpr Address records = 0x80150000;
// This word holds the base address to which the routine adds 32 bytes for each record.
constexpr Place record_array = mem.u32(0x1F80021C);

/// a0 and a1 as given, the entry that they pick holding `first` and `last`, and the range that the set-up receives.
Row range(const char* name, u32 set, u32 index, Address entry, u16 first, u16 last, s32 number, u32 start_offset,
          u32 end_offset) {
    // The first half of an entry is added to the set's base record, and the range then covers the
    // second half plus 1 records. In set 2, 748 + 5 = 753 gives the start 24096, and 753 + 1 + 1 =
    // 755 gives the end 24160. A second half of 0 therefore still covers one record.
    return {name,
            {{a0, set}, {a1, index}, {record_array, records}, {mem.u16(entry), {first, last}}},
            {},
            {{resident_overlay_setup, number, records + start_offset, records + end_offset, 0, with({ra, 0x8011749C})}},
            only()};
}

TEST(OverlayEntry, RecordRangeOfEachSet) {
    // Entries are 4 bytes apart, so index 2 of set 3 reads 8 bytes into its table. The index is a
    // signed half: 0xFFFF counts as -1 and reads at 0x80125A5C - 4. The number passed first goes
    // with the set: 3, 31, 11 and 9 for sets 0 to 3.
    play({"stage-l-01", hand_over_block_range, {}},
         {
             range("set 0 counts from record 0", 0, 0, 0x80125A5C, 2, 0, 3, 64, 96),
             range("set 1 from record 456", 1, 0, 0x80125A74, 0, 3, 31, 14592, 14720),
             range("set 2 from record 748", 2, 0, 0x80125AAC, 5, 1, 11, 24096, 24160),
             range("set 3 from record 626", 3, 2, 0x80125AD0 + 8, 1, 2, 9, 32 * 627, 32 * 630),
             range("only the low half of the set counts", 0x00010001, 0, 0x80125A74, 0, 3, 31, 14592, 14720),
             range("only the low half of the entry counts", 0, 0x00020001, 0x80125A60, 2, 0, 3, 64, 96),
             range("a negative entry lies before the table", 0, 0xFFFF, 0x80125A5C - 4, 1, 0, 3, 32, 64),
             // Both halves are unsigned, and the sums wrap.
             range("the highest entry", 0, 0, 0x80125A5C, 0xFFFF, 0xFFFF, 3, 32 * 0xFFFF, 32 * 0xFFFF + 32 * 0x10000),
         });
}

TEST(OverlayEntry, RecordRangeOfNoSet) {
    // The first entry of set 0 is filled in, so a set number wrongly taken as 0 would lead to a
    // call and fail the row.
    const Values tables{{record_array, records}, {mem.u16(0x80125A5C), {2, 0}}};
    play({"stage-l-01", hand_over_block_range, {}, tables}, {
                                                                {"set 4", {{a0, 4}, {a1, 0}}, {}, {}, only()},
                                                                {"set -1", {{a0, 0xFFFF}, {a1, 0}}, {}, {}, only()},
                                                                {"set 0x7FFF", {{a0, 0x7FFF}, {a1, 0}}, {}, {}, only()},
                                                            });
}

TEST(OverlayEntry, HandsTheDataBlockWithTheHalfAt800BED82) {
    // A load without sign extension would pass 65533 in place of -3. The answer 0x1234 has to come
    // back as the routine's own result.
    play({"stage-l-01 stage-l-02", hand_over_param_block, {}},
         {{"the half is sign-extended",
           {mem.s16(0x800BED82), -3},
           {resident_80075448, 0x1234},
           {{resident_80075448, 10, 0x80125474, 16, -3, with({ra, 0x801174D0})}},
           only(),
           0x1234}});
}

TEST(OverlayEntry, LinkedRecordGoesToState2BeforeTheResidentCall) {
    constexpr Record self = record(0), linked = record(1);
    // The state is checked at the moment of the call, which proves that 2 is stored before it and
    // not merely by the end. The answer 0x55 differs from 1, so handing it back as the result
    // would show.
    play({"stage-l-01", end_step_effect, {self}, {self.u32(0x38), linked}},
         {
             {"any state becomes 2, and the answer is 1 whatever resident_80074590 answers",
              {linked.u8(4), 7},
              {resident_80074590, 0x55},
              {{resident_80074590, 55, 22, 0, with({{linked.u8(4), 2}, {ra, 0x801173B4}})}},
              only({linked.u8(4), 2}),
              1},
         });
}

}  // namespace
}  // namespace test
