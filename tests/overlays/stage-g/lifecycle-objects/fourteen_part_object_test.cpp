/*
 * Covers the set-up and the running of an object built from fourteen parts. Set-up checks that
 * enough part records are left, then takes them one by one, fills them from a table and links them
 * into the object. Later runs are chosen by lifecycle, and within lifecycle 1 a sub-state waits
 * for a progress byte before the scrolling starts. The two tests split along that line, with the
 * second starting from lifecycle 1.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// block is the data block found through the word at 0x800ECFD0. The offsets inside it are relative
// to its own start, so a part stores block plus the offset.
constexpr Record self = record(0), block = record(1);
constexpr Address fourteen_part_object = 0x80118354, resident_8007AAE8 = 0x8007AAE8, resident_80051C8C = 0x80051C8C,
                  resident_80077EBC = 0x80077EBC, advance_scrolls_b_and_c = 0x801255C0, resident_8007A624 = 0x8007A624;
// The table has one 16-byte entry per part: a byte at +0, six halves from +2, and a signed data
// index at +14.
constexpr Address entries = 0x80129C6C;
constexpr Place lifecycle = self.u8(4), sub_state = self.u8(5), object_stack_count = mem.s16(0x800ED098),
                progress_800BF8BE = mem.u8(0x800BF8BE);

// Records 0 and 1 are self and block, so the parts begin at record 2.
Record part(int i) { return record(2 + i); }

// The check for free parts comes before any part is taken: with 13 left, the count 14 is already
// stored at +8, but the object goes straight to lifecycle 3 without a call to resident_8007AAE8.
TEST(StageGFourteenPartObject, SetUp) {
    // Exactly 14 are left, the smallest number that passes. Offsets are read from block + 4 + 4 *
    // index, so index 0 finds 0x100 and index -1 finds the word at +0.
    Values setting{{object_stack_count, 14}, {mem.u32(0x800ECFD0), block}, {block.u32(4), {0x100, 0x200, 0x300}}};
    for (int i = 0; i < 14; ++i) {
        // The first byte differs in each entry and the index cycles through 0, 1 and 2, so a part
        // filled from the wrong entry would be noticed.
        setting = setting
                  + Values{{mem.u8(entries + 16 * i), 0x10 + i},
                           {mem.u16(entries + 16 * i + 2), {1, 2, 3, 4, 5, 6}},
                           {mem.s16(entries + 16 * i + 14), i % 3}};
    }
    // The six halves do not land side by side: 0xFFFF is put between the third and the fourth.
    const Values part_0{{part(0).u16(0), {1, 2, 3, 0xFFFF, 4, 5, 6}},
                        {part(0).u16(0x38), 0},
                        {part(0).u8(0x3E), {0x10, 30}},
                        {part(0).u32(0x40), block + 0x100}};
    // The last part shows that the walk over the table reaches its end: entry 13 has index 13 % 3
    // = 1 and so offset 0x200.
    const Values part_13{
        {part(13).u8(0x3E), {0x10 + 13, 30}}, {part(13).u16(0x38), 1}, {part(13).u32(0x40), block + 0x200}};
    // The links are kept in the order in which the parts were taken, from +0xC0 on.
    const Values links{{self.u32(0xC0),
                        {part(0), part(1), part(2), part(3), part(4), part(5), part(6), part(7), part(8), part(9),
                         part(10), part(11), part(12), part(13)}}};
    const Values record_fields{{self.u8(0), 1},
                               {lifecycle, 1},
                               {self.u8(8), 14},
                               {self.u8(9), 14},
                               {self.u8(0xB), 0},
                               {self.u8(0xD), 4},
                               {self.u16(0x80), {570, 1140, 128, 210}}};
    // The part answers are used up in sequence, one per call. resident_80051C8C follows only after
    // all fourteen parts have been taken.
    play({"stage-g-01 stage-g-02",
          fourteen_part_object,
          {self},
          setting,
          {resident_8007AAE8,
           {part(0), part(1), part(2), part(3), part(4), part(5), part(6), part(7), part(8), part(9), part(10),
            part(11), part(12), part(13)}}},
         {
             {"one part short", {object_stack_count, 13}, {}, {}, only({{self.u8(8), 14}, {lifecycle, 3}})},
             {"fourteen parts",
              {},
              {},
              {resident_8007AAE8,
               resident_8007AAE8,
               resident_8007AAE8,
               resident_8007AAE8,
               resident_8007AAE8,
               resident_8007AAE8,
               resident_8007AAE8,
               resident_8007AAE8,
               resident_8007AAE8,
               resident_8007AAE8,
               resident_8007AAE8,
               resident_8007AAE8,
               resident_8007AAE8,
               resident_8007AAE8,
               {resident_80051C8C, self}},
              record_fields + links + part_0 + part_13 + Values{{sub_state, 0}}},
             {"a negative data index reads before the offsets",
              {{mem.s16(entries + 14), -1}, {block.u32(0), 0x50}},
              {},
              {etc},
              {{part(0).u32(0x40), block + 0x50}, {part(0).u16(0x38), 0xFFFF}}},
             {.name = "the part count is read between the stores of +0xD and +0xB",
              .accesses = {etc, store(self.u8(0xD), 4), load(self.u8(8)), store(self.u8(0xB), 0), resident_8007AAE8,
                           etc}},
         });
}

// Activation needs the progress byte at 255, as 254 still waits. The run that activates only sets
// the sub-state and clears the half at +0x40; advance_scrolls_b_and_c is called from the next run
// on.
TEST(StageGFourteenPartObject, StepsThePhasesOnceActive) {
    // With lifecycle 1 resident_80077EBC is called and byte +1 is set whatever the sub-state, even
    // one that has no work of its own. Lifecycle 2 does neither.
    play({"stage-g-01 stage-g-02", fourteen_part_object, {self}, {lifecycle, 1}},
         {
             {"waiting", {progress_800BF8BE, 254}, {}, {{resident_80077EBC, self}}, only({self.u8(1), 1})},
             {"activated",
              {{progress_800BF8BE, 255}, {self.u16(0x40), 9}},
              {},
              {{resident_80077EBC, self}},
              only({{self.u8(1), 1}, {sub_state, 1}, {self.u16(0x40), 0}})},
             {"active",
              {sub_state, 1},
              {},
              {{resident_80077EBC, self}, {advance_scrolls_b_and_c, 12}},
              only({self.u8(1), 1})},
             {"a sub-state beyond", {sub_state, 2}, {}, {{resident_80077EBC, self}}, only({self.u8(1), 1})},
             {"ending", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
             {"idle", {lifecycle, 2}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
