/*
 * Runs three routines of the stage-f overlay and one of the stage-g overlays at their addresses on
 * a simulated machine. Each case lays its own values over the shared ones, fixes what the called
 * routines answer, and names the calls, stores and result it expects. The two list walks take a
 * list pointer and a count from fixed memory cells and keep the number of entries left in a cell
 * too, not just in a register, so a routine they call can change it.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), other = record(1), list = record(9);
constexpr Place flag_bits_174 = self.u8(0x174), flag_bits = self.u16(0x17E), cursor = mem.u8(0x1F800183);

// Either source is enough for a 1: a nonzero byte at +0x174, or bit 0x200 in the halfword at
// +0x17E. The value 0xFDFF sets every bit except 0x200, so testing the whole halfword for nonzero
// would fail here.
TEST(FlagBitsTest, AnswersForByte174AndFlagBit200) {
    play({"stage-f-01", 0x8010CF30, {self}}, {
                                                 {"flag bit 0x200", {flag_bits, 0x200}, {}, {}, only(), 1},
                                                 {"other bits", {flag_bits, 0x1FF}, {}, {}, only(), 0},
                                                 {"all but that one", {flag_bits, 0xFDFF}, {}, {}, only(), 0},
                                                 {"byte +0x174 nonzero", {flag_bits_174, 1}, {}, {}, only(), 1},
                                             });
}

// The distance is the sum of both halfwords at +0x80, 100 + 100 = 200, measured from other. At
// angle 0, x becomes 1000 + 200 = 1200 and z is 2000. At 0x400, a quarter of a 4096-unit turn, x
// is 1000 and z becomes 2000 - 200 = 1800.
TEST(PlaceBeside, SetsRecordAAtTheirSummedSizes) {
    // The values at self's +0x2C and +0x32 have to survive, since the expected stores name only
    // +0x2E and +0x36.
    const Values given{{self.s16(0x80), 100},   {other.s16(0x80), 100},   {other.s16(0x2E), 1000},
                       {other.s16(0x36), 2000}, {self.u16(0x2C), 0x1234}, {self.s16(0x32), 7}};
    play({"stage-f-01", 0x8010CF5C, {self, other}, given},
         {
             {"the resident test says so",
              {},
              {0x80022F04, 1},
              {{0x80022F04, self, other}, 0x80083F50, 0x80083E80},
              only({{self.s16(0x2E), 1200}, {self.s16(0x36), 2000}})},
             {"along a quarter",
              {mem.s32(0x1F80009C), 0x400},
              {0x80022F04, 1},
              {0x80022F04, {0x80083F50, 0x400}, {0x80083E80, 0x400}},
              only({{self.s16(0x2E), 1000}, {self.s16(0x36), 1800}})},
             {"the resident test answers 0", {}, {0x80022F04, 0}, {{0x80022F04, self, other}}, only(), 0},
         });
}

// Byte +2 is the kind: 0, 4 and 5 are handed on, while 1, 2, 3, 6 and 7 are passed over.
TEST(StageObjectPass, HandsOnTheObjectsOfThreeKinds) {
    const Record first = record(1), second = record(2), third = record(3);
    // Byte 0 is 1 in first and third, so bit 0 alone does not keep an object out. The case that
    // raises it to 3 adds bit 1, which does.
    const Values listed{{mem.u32(0x1F800154), list},
                        {mem.u8(0x1F80015C), 3},
                        {list.u32(0), {first, second, third}},
                        {first.u8(0), 1},
                        {third.u8(0), 1}};
    const Address dispatch_contacts = 0x8010CBB8;  // the pass's contact_pass
    // With a count of 0 the walk returns before it stores the cursor, hence no store at all in
    // that case.
    play(
        {"stage-f-01", 0x8010D004, {}, listed},
        {
            {"kinds 0, 3 and 5",
             {{first.u8(2), 0}, {second.u8(2), 3}, {third.u8(2), 5}},
             {},
             {{dispatch_contacts, first}, {dispatch_contacts, third}},
             only({cursor, 0}),
             0},
            {"kind 4 and one with flag bit 1 set",
             {{first.u8(2), 4}, {second.u8(2), 7}, {third.u8(0), 3}, {third.u8(2), 4}},
             {},
             {{dispatch_contacts, first}},
             only({cursor, 0}),
             0},
            {"kinds 1, 2 and 6", {{first.u8(2), 1}, {second.u8(2), 2}, {third.u8(2), 6}}, {}, {}, only({cursor, 0}), 0},
            {"the pass ends the walk",
             {},
             {dispatch_contacts, sets({cursor, 0})},
             {{dispatch_contacts, first}},
             only({cursor, 0}),
             0},
            {"an empty list", {mem.u8(0x1F80015C), 0}, {}, {}, only(), 0},
            {.name = "tests the count that it stores, then counts down in the cell",
             .given = {{first.u8(2), 1}, {second.u8(2), 1}, {third.u8(2), 1}},
             .result = 0,
             .accesses = {etc, load(mem.u8(0x1F80015C), 3), store(cursor, 3), load(cursor, 3), store(cursor, 2),
                          load(list.u32(0)), etc}},
        });
}

// The same address is tested in three overlay images. Kind 1 in fourth is passed over here as
// well, and bit 1 of byte 0 again outweighs a kind that would qualify.
TEST(StageObjectPass, StageGsCopyHandsOnToItsOwnContactPass) {
    const Record first = record(1), second = record(2), third = record(3), fourth = record(4);
    const Values listed{{mem.u32(0x1F800154), list},
                        {mem.u8(0x1F80015C), 4},
                        {list.u32(0), {first, second, third, fourth}},
                        {first.u8(2), 0},
                        {second.u8(2), 4},
                        {third.u8(2), 5},
                        {fourth.u8(2), 1}};
    const Address pair_with_first_lists = 0x80112140;  // the pass's contact_pass
    play({"stage-g-01 stage-g-02 stage-g-08", 0x80112C58, {}, listed},
         {
             {"kinds 0, 4 and 5",
              {},
              {},
              {{pair_with_first_lists, first}, {pair_with_first_lists, second}, {pair_with_first_lists, third}},
              only({cursor, 0})},
             {"one with flag bit 1 set",
              {second.u8(0), 2},
              {},
              {{pair_with_first_lists, first}, {pair_with_first_lists, third}},
              only({cursor, 0})},
         });
}

}  // namespace
}  // namespace test
