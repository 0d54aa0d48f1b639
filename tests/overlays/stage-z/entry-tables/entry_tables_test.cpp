/*
 * Covers routines that read two tables, one of four-byte entries at 0x8013C510 and one of ten-byte
 * entries at 0x8013C9D4. For both tables, one routine hands an entry's signed halfword to a
 * resident routine and another sets a record up from the entry. A further routine asks
 * resident_8004C0E4 for a record and copies the caller's position into it. Some cases compare the
 * stores, and one the order of loads and stores, as well as the final memory.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), found = record(1);
constexpr Record entry(u32 i) { return Record{0x8013C510 + 4 * i}; }
constexpr Address resident_8004D7EC = 0x8004D7EC, resident_8004D868 = 0x8004D868, resident_8004A828 = 0x8004A828,
                  resident_8004C0E4 = 0x8004C0E4;

TEST(EntryTable, HandsTheEntrysValueOnByItsTopBit) {
    // The halfword at +2 is little-endian and signed: bytes 0xFF, 0xFF are -1 and bytes 0x10, 0
    // are 16. Index 255 reaches 1020 bytes into the table.
    const Values table{{entry(3).u8(0), {0x7F, 0, 0xFF, 0xFF}}, {entry(255).u8(0), {0x80, 0, 0x10, 0}}};
    // Bit 7 of an entry's first byte chooses the receiver, so 0x7F goes to resident_8004D7EC and
    // 0x80 to resident_8004D868. The receiver's answer is returned.
    play({"stage-z", 0x8011318C, {3}, table, {{resident_8004D7EC, 11}, {resident_8004D868, 22}}},
         {{"top bit clear", {}, {}, {{resident_8004D7EC, -1, 1}}, only(), 11},
          {"top bit set, in the last entry", {a0, 255}, {}, {{resident_8004D868, 16, 1}}, only(), 22}});
}

TEST(EntryTable, SetsARecordUpFromAnEntry) {
    const Values record_stores{
        {self.u8(0xC), 5}, {self.u8(2), 4}, {self.u32(0x1C), 0x8004C238}, {self.u8(3), 9}, {self.u16(0x60), 1}};
    // These four bytes are stored after resident_8004A828 has run, which is why that call still
    // sees 0 at +4.
    const Values states{{self.u8(4), {1, 0, 0, 0}}};
    // Byte 0 holds a flag in its top bit and a number in the other seven, so 0x05 and 0x85 both
    // store 5 at +0x5E. The halfword at +0x64 gets 2 in both cases, and a second read of byte 0
    // then raises it to 6 when the flag is set.
    play({"stage-z", 0x801131E0, {self, 7}, {}, {{resident_8004A828, 33}}},
         {{.name = "top bit clear",
           .given = {entry(7).u8(0), {0x05, 9, 0xFF, 0xFF}},
           .calls = {{resident_8004A828, self, with({self.u8(4), 0})}},
           .result = 33,
           .stores = {record_stores, {self.u8(0x5E), 5}, {self.u16(0x64), 2}, {self.u16(0x62), 0xFFFF}, states}},
          {.name = "top bit set",
           .given = {entry(7).u8(0), {0x85, 9, 0x34, 0x12}},
           .stores = {record_stores,
                      {self.u8(0x5E), 5},
                      {self.u16(0x64), 2},
                      {self.u16(0x62), 0x1234},
                      {self.u16(0x64), 6},
                      states},
           .accesses = {etc, load(entry(7).u8(1)), store(self.u8(3), 9), load(entry(7).u8(0)), store(self.u16(0x60), 1),
                        store(self.u8(0x5E), 5), load(entry(7).u16(2)), store(self.u16(0x64), 2),
                        store(self.u16(0x62), 0x1234), load(entry(7).u8(0)), etc}}});
}

TEST(RecordAtCaller, CopiesTheCallersPositionIntoTheRecord) {
    const Values place{self.u16(0x2E), {1, 0, 2, 0, 3}};
    // The argument 250 goes on as 256, more than a byte can hold. On success the halfwords at
    // +0x2E, +0x32 and +0x36 reach the record found, and that record is returned. An answer of 0
    // is returned as it is, with nothing stored.
    play({"stage-z", 0x80113294, {self, 250}, place},
         {{"found",
           {},
           {{resident_8004C0E4, found}},
           {{resident_8004C0E4, self, 256, 0}},
           only({found.u16(0x2E), {1, 0, 2, 0, 3}}),
           found},
          {"none", {}, {{resident_8004C0E4, 0}}, {{resident_8004C0E4, self, 256, 0}}, only(), 0}});
}

TEST(TenByteEntryTable, HandsTheIdOnAndSetsUp) {
    constexpr Record ten_byte_entry{0x8013C9D4 + 10 * 3};
    // The id is sign-extended: 0x8001 is handed on as 0x8001 - 0x10000 = -32767.
    play({"stage-z", 0x80114838, {3}, {ten_byte_entry.u16(2), 0x8001}, {{resident_8004D7EC, 44}}},
         {{"a negative id", {}, {}, {{resident_8004D7EC, -32767, 1}}, only(), 44}});
    // These values do not depend on the entry, so both cases below expect them.
    const Values fixed{{self.u16(0x64), 2},
                       {self.u8(0xC), 2},
                       {self.u8(2), 8},
                       {self.u8(0x5E), 7},
                       {self.u32(0x1C), 0x80040558},
                       {self.u8(5), 1},
                       {self.u8(0), 1},
                       {self.u16(0x80), {64, 128}},
                       {self.u8(4), 0},
                       {self.u8(6), {0, 0}},
                       {self.u8(0x29), 0},
                       {self.u8(0x2B), 0},
                       {self.u16(0x84), {150, 150}},
                       {self.u8(0x46), 0}};
    // The entry's halfwords at +2, +6 and +8 go to +0xE, +0x68 and +0x60. The one at +6 also
    // decides +0x62: zero gives 1 and nonzero gives 4. The value 0x8000 shows that a half that is
    // negative when signed still counts as set.
    play({"stage-z", 0x80114874, {self, 3}},
         {{.name = "entry half +6 at 0",
           .given = {ten_byte_entry.u16(2), {0x1234, 0, 0, 9}},
           .calls = {},
           .result = 150,
           .stores = {{self.u16(0xE), 0x1234}, {self.u16(0x68), 0}, {self.u16(0x60), 9}, {self.u16(0x62), 1}, fixed}},
          {.name = "entry half +6 set",
           .given = {ten_byte_entry.u16(2), {0x1234, 0, 0x8000, 9}},
           .stores = {
               {self.u16(0xE), 0x1234}, {self.u16(0x68), 0x8000}, {self.u16(0x60), 9}, {self.u16(0x62), 4}, fixed}}});
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// Handing a ten-byte entry's id on runs fifteen instructions, the call's delay slot and the return's among them:
// each is charged once, whatever the loads add.
TEST(TenByteEntryTable, HandingTheIdOnChargesEveryInstruction) {
    Machine machine("stage-z");
    machine.call(0x80114838, 3);
    EXPECT_GE(machine.cycles(), 15u);
}

}  // namespace
}  // namespace test
