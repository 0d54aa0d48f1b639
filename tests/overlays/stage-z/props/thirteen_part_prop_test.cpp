/*
 * Builds a prop of thirteen parts through 0x8012F548 and checks each part against tables filled
 * with recognisable numbers. All thirteen parts are allocated before the first is set up; set-up
 * then takes one part from each of three groups of four per turn, and the single part 12 last. The
 * expected calls and values are put together by loops that mirror this order.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place object_stack_count = mem.s16(0x800ED098), progress_800BF9C4 = mem.u8(0x800BF9C4);
constexpr Address resident_8007AAE8 = 0x8007AAE8, resident_80051B04 = 0x80051B04;

Record part(int i) { return record(1 + i); }

Values tables() {
    Values values;
    for (int i = 0; i < 4; ++i) {
        // The hundreds tell the table, the tens the coordinate and the units the entry, so 212 in
        // a part means entry 2, second coordinate, second table. Entries of three halves are 6
        // bytes apart, the single ids 2 bytes.
        values = values
                 + Values{{mem.s16(0x8013F354 + 6 * i), {100 + i, 110 + i, 120 + i}},
                          {mem.s16(0x8013F36C + 6 * i), {200 + i, 210 + i, 220 + i}},
                          {mem.s16(0x8013F384 + 2 * i), 60 + i},
                          {mem.s16(0x8013F38C + 6 * i), {300 + i, 310 + i, 320 + i}}};
    }
    return values;
}

TEST(ThirteenPartProp, BuildsItsGroups) {
    Calls made;
    for (int i = 0; i < 13; ++i) made = made + Calls{resident_8007AAE8};
    for (int i = 0; i < 4; ++i)
        made = made
               + Calls{{resident_80051B04, part(i), 12, 28},
                       {resident_80051B04, part(4 + i), 12, 22},
                       {resident_80051B04, part(8 + i), 12, 60 + i}};
    made = made + Calls{{resident_80051B04, part(12), 12, 27}};
    Values built{{self.u8(8), {13, 13}}, {self.s16(0x54), {0, -375, 0}}, {self.s16(0x7E), 0}};
    for (int i = 0; i < 13; ++i)
        built = built + Values{{self.u32(0xC0 + 4 * i), part(i)}, {part(i).s16(6), {-1, 0, 0, 0}}};
    for (int i = 0; i < 4; ++i) {
        // Parts 4 and 5 get 56 as second coordinate in place of 210 and 211 while the progress
        // byte is low. At 0x1F only part 4 still does, and at 0x20 neither.
        built = built
                + Values{{part(i).s16(0), {100 + i, 110 + i, 120 + i}},
                         {part(4 + i).s16(0), {200 + i, i < 2 ? 56 : 210 + i, 220 + i}},
                         {part(8 + i).s16(0), {300 + i, 310 + i, 320 + i}},
                         {part(8 + i).s16(0x0C), 4096}};
    }
    built = built + Values{{part(12).s16(0), {-640, -992, 96}}};
    // Fewer than 13 free entries set self +0x04 to 3 before anything is allocated. The row with
    // -13 needs a signed comparison, since as an unsigned half it would be 65523 and pass.
    play({"stage-z-02",
          0x8012F548,
          {self},
          tables() + Values{{object_stack_count, 13}},
          {resident_8007AAE8,
           {part(0), part(1), part(2), part(3), part(4), part(5), part(6), part(7), part(8), part(9), part(10),
            part(11), part(12)}}},
         {{"12 on the object stack", {object_stack_count, 12}, {}, {}, only({self.u8(4), 3}), 3},
          {"a count below zero", {object_stack_count, -13}, {}, {}, only({self.u8(4), 3}), 3},
          {"two table values", {}, {}, made, only(built)},
          {"three table values", {progress_800BF9C4, 0x1F}, {}, {etc}, {{part(4).s16(2), 56}, {part(5).s16(2), 211}}},
          {"all table values", {progress_800BF9C4, 0x20}, {}, {etc}, {{part(4).s16(2), 210}, {part(5).s16(2), 211}}}});
}

}  // namespace
}  // namespace test
