/*
 * Checks the set-up, placement and hand-over routines of the attached object. Set-up clears some
 * fields, branches on the kind through a table, loads what that kind needs and places the record
 * on its parent. A failed load leaves lifecycle 3 and skips the placement. Hand-over works in the
 * other direction: it fixes the final position, strips bit 0x80 from the kind byte and turns the
 * record into another class, by writing its fields directly or by calling a function.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1);
constexpr Address resident_800519E0 = 0x800519E0, resident_80077C40 = 0x80077C40, resident_8004766C = 0x8004766C,
                  resident_80049760 = 0x80049760, resident_80077B38 = 0x80077B38, resident_80040410 = 0x80040410;
constexpr Place lifecycle = self.u8(4), kind_byte = self.u8(3), scratch_1F8001A0 = mem.u16(0x1F8001A0);

// The parent's byte +0x2A and its three position words are the source of a placement. They differ
// from one another, so a swapped or skipped copy would show.
const Values parent_place{
    {self.u32(0x10), parent}, {parent.u8(0x2A), 9}, {parent.u32(0x2C), {0x10000, 0x20000, 0x30000}}};
const Values placed{{self.u8(0x2A), 9}, {self.u32(0x2C), {0x10000, 0x20000, 0x30000}}};
// Covers the four halfwords from +0x54 to +0x5A. The scenes fill them with 7 beforehand, so a
// missing clear is visible.
const Values orientation_cleared{{self.u16(0x54), {0, 0, 0, 0}}};
// Writes the kind and the table word it selects: kind 5 uses 0x8010A054 + 4 * 1, which is
// 0x8010A058. A row that also needs bit 0x80 adds the kind byte again afterwards; 0x95 still
// selects the word for kind 21.
Values variant(int k, Address block) { return {{kind_byte, k}, {mem.u32(0x8010A054 + 4 * (k - 4)), block}}; }

TEST(AttachedSetUp, GivesEachKindItsForm) {
    // The second and fourth descriptor words act as indexes into a table of words at 0x800ECF58.
    // Index 2 reads 0x800ECF60 and supplies the 0x1111 passed to the loader; index 3 reads
    // 0x800ECF64 and supplies the 0x2222 kept at +0x3C. The first and third words are passed on as
    // they are.
    const Values descriptor{
        {mem.u32(0x8013F4E8), {5, 2, 0x8013AAAA, 3}}, {mem.u32(0x800ECF60), 0x1111}, {mem.u32(0x800ECF64), 0x2222}};
    // Kinds 9 and 10 share this descriptor and the same block, yet differ in the last argument of
    // 0x80077C40 and in the bytes at +0x70 and +0xBE. The 0xC00 at +0x56 replaces the 7 from the
    // scene, and kind 9 is expected to turn it into 0x800.
    const Values second{{mem.u32(0x8013F4F8), {4, 2, 0x8013BBBB, 3}},
                        {mem.u32(0x800ECF60), 0x1111},
                        {mem.u32(0x800ECF64), 0x2222},
                        {self.u16(0x56), 0xC00}};
    // The two loaders report failure in opposite ways: 0x800519E0 refuses with 1, 0x80040410 with
    // 0. Either refusal leaves lifecycle 3 and the position word at +0x2C still 0, though
    // 0x80077C40 is called even after the first kind of refusal and +0x62 is already 80 after the
    // second. A kind outside the table still gets the common clearing of +0x60 to +0x64 and +0xBE,
    // and nothing else.
    play({"stage-z-01", 0x80134000, {self, parent}, parent_place + Values{self.u16(0x54), {7, 7, 7, 7}}},
         {
             {"the descriptor at 0x8013F4E8",
              variant(5, 0x8013406C) + descriptor,
              {},
              {{resident_800519E0, self, 5, 0x1111, 0x8013AAAA},
               {resident_8004766C, self},
               {resident_80049760, self},
               {resident_80077C40, self, 0x80142108, 0}},
              {placed, orientation_cleared, {self.u32(0x3C), 0x2222}, {self.u16(0x60), {0, 0, 0}}, {self.u8(0xBE), 0}}},
             {.name = "reads the descriptor in the order of its arguments",
              .given = variant(5, 0x8013406C) + descriptor,
              .accesses = {etc, load(mem.u32(0x8013F4E8)), load(mem.u32(0x8013F4EC)), load(mem.u32(0x800ECF60)),
                           load(mem.u32(0x8013F4F0)), resident_800519E0, etc}},
             {"resident_800519E0 refusing",
              variant(5, 0x8013406C) + descriptor,
              {resident_800519E0, 1},
              {resident_800519E0, {resident_80077C40, self, 0x80142108, 0}},
              {{lifecycle, 3}, {self.u32(0x2C), 0}}},
             {"the descriptor at 0x8013F4F8, kind 9",
              variant(9, 0x80134150) + second,
              {},
              {resident_800519E0, resident_8004766C, resident_80049760, {resident_80077C40, self, 0x80141E14, 2}},
              {{self.u16(0x70), 0}, {self.u8(0xBE), 1}, {self.u16(0x56), 0x800}}},
             {"the descriptor at 0x8013F4F8, kind 10",
              variant(10, 0x80134150) + second,
              {},
              {resident_800519E0, resident_8004766C, resident_80049760, {resident_80077C40, self, 0x80141E14, 0}},
              {{self.u16(0x70), 2}, {self.u8(0xBE), 0}}},
             {"resident_80040410 answering 1",
              variant(20, 0x80134278),
              {resident_80040410, 1},
              {{resident_80040410, self, 8}, {resident_8004766C, self}, {resident_80049760, self}},
              {{self.u16(0x62), 80}, placed, orientation_cleared}},
             {"resident_80040410 answering 0",
              variant(20, 0x80134278),
              {resident_80040410, 0},
              {{resident_80040410, self, 8}},
              {{self.u16(0x62), 80}, {lifecycle, 3}, {self.u32(0x2C), 0}}},
             {"resource 0 and the resident table",
              variant(16, 0x801342EC) + Values{{mem.u32(0x800ECF58), 0x5555}, {mem.u16(0x800A29CE), 0x77}},
              {},
              {{resident_80077B38, self, 0x80017334, 0}, resident_8004766C, resident_80049760},
              {{self.u32(0x3C), 0x5555},
               {self.u8(0x0B), 17},
               {self.u16(0x7A), {0x1300, 0x1300, 0x1300}},
               {self.u8(0x0D), 1},
               {self.u16(0x5C), 0x77},
               placed}},
             {"resource 0, a2 189",
              variant(17, 0x801343CC),
              {},
              {{resident_80077B38, self, 0x80017334, 189}, resident_8004766C, resident_80049760},
              {{self.u8(0x0B), 16}, placed, orientation_cleared}},
             {"resource 10, a2 7",
              variant(18, 0x80134400) + Values{mem.u32(0x800ECF80), 0x6666},
              {},
              {{resident_80077B38, self, 0x80140E40, 7}, resident_8004766C, resident_80049760},
              {{self.u32(0x3C), 0x6666}, placed, orientation_cleared}},
             {"resource 10, a2 2",
              variant(19, 0x8013441C),
              {},
              {{resident_80077B38, self, 0x80140E40, 2}, resident_8004766C, resident_80049760},
              {placed, orientation_cleared}},
             {"resource 10, a2 6, bit 0x80 set",
              variant(21, 0x80134438) + Values{{kind_byte, 0x95}, {scratch_1F8001A0, 0x321}},
              {},
              {{resident_80077B38, self, 0x80140E40, 6}, resident_8004766C, resident_80049760},
              {placed, {self.u16(0x54), {0, 0x321, 0}}, {self.u16(0x5A), 0}}},
             {"no such kind", {kind_byte, 3}, {}, {}, only({{self.u16(0x60), {0, 0, 0}}, {self.u8(0xBE), 0}})},
         });
}

TEST(AttachedSetUp, PlacesOnTheParent) {
    // With bit 0x80 set, the halfword at 0x1F8001A0 goes to +0x56 and +0x5A keeps its 7; with the
    // bit clear, all four halfwords become 0. The first row also fixes the order of the stores:
    // the parent's fields come first, then +0x58 is cleared ahead of +0x54 and +0x56.
    play({"stage-z-01",
          0x801347C0,
          {self, parent},
          parent_place + Values{{self.u16(0x54), {7, 7, 7, 7}}, {scratch_1F8001A0, 0x8123}}},
         {{.name = "bit 0x80 set",
           .given = {kind_byte, 0x85},
           .calls = {{resident_8004766C, self, parent, 0x20000, 0x30000}, {resident_80049760, self}},
           .holds = only({placed, {self.u16(0x54), {0, 0x8123, 0, 7}}}),
           .stores = {{self.u8(0x2A), 9},
                      {self.u32(0x2C), 0x10000},
                      {self.u32(0x30), 0x20000},
                      {self.u32(0x34), 0x30000},
                      {self.u16(0x58), 0},
                      {self.u16(0x54), 0},
                      {self.u16(0x56), 0x8123}}},
          {"bit 0x80 clear",
           {kind_byte, 5},
           {},
           {resident_8004766C, resident_80049760},
           only({placed, orientation_cleared})}});
}

TEST(AttachedHandOver, GivesTheRecordToAnotherClass) {
    // The word at +4 holds four separate bytes, lowest first, so 0x01020302 means lifecycle 2 with
    // nonzero bytes after it. That makes it visible whether a hand-over clears the whole word or
    // just the lifecycle.
    const Values scene{{self.u32(0x10), parent},    {self.u32(4), 0x01020302}, {parent.u16(0x2E), {10, 0, 20, 0, 30}},
                       {self.u16(0x60), {1, 2, 3}}, {self.u16(0x58), 9},       {parent.u8(0x2A), 4},
                       {self.u8(0x5E), 6}};
    // Each coordinate is the parent's plus the record's own offset: 10 + 1, 20 + 2 and 30 + 3.
    // This part applies to the lifecycle 3 outcomes as well, which is why the word at +4 is left
    // out.
    const Values moved_only{
        {self.u16(0x2E), 11}, {self.u16(0x32), 22}, {self.u16(0x36), 33}, {self.u16(0x58), 0}, {self.u8(0x2A), 4}};
    const Values moved = moved_only + Values{self.u32(4), 0};
    // Bit 0x80 is set on the way in and must be gone before the table is read: kind 7 is stored as
    // 0x87 but selects 0x8010A0B4 + 4 * 3. The word is written by the row, so kind 15 can be sent
    // to two different blocks.
    const auto target = [](int k, Address block) {
        return Values{{kind_byte, k | 0x80}, {mem.u32(0x8010A0B4 + 4 * (k - 4)), block}};
    };
    // A direct change of class replaces the class byte at +2 and the routine at +0x1C together, so
    // the next run goes to the new class's code. Where a function takes over, the 6 passed to it
    // is the record's byte +0x5E, and for 0x80114874 the kind byte must already be 2 at the time
    // of the call. Kind byte 0x9B becomes 27, is past the table and ends in lifecycle 3; 0x80
    // becomes 0 and leaves even the position alone.
    play({"stage-z-01", 0x801344F4, {self}, scene},
         {
             {"to class 46, through its behaviour word",
              target(7, 0x80134594),
              {},
              {},
              only({moved,
                    {self.u8(2), 46},
                    {self.u8(0x0C), 2},
                    {self.u32(0x1C), 0x8011E870},
                    {kind_byte, 3},
                    {self.u8(0x28), 0x80}})},
             {"through func_8011C988", target(8, 0x801345CC), {}, {{0x8011C988, self}}, only({moved, {kind_byte, 8}})},
             {"through func_80114874",
              target(14, 0x801345DC),
              {},
              {{0x80114874, self, 6, with({kind_byte, 2})}},
              only({moved, {kind_byte, 2}})},
             {"through func_801131E0",
              target(15, 0x801345FC),
              {},
              {{0x801131E0, self, 6}},
              only({moved, {kind_byte, 15}})},
             {"to class 3, kind byte 1",
              target(15, 0x80134610),
              {},
              {},
              only({moved, {self.u8(2), 3}, {kind_byte, 1}, {self.u8(0x0C), 5}, {self.u32(0x1C), 0x801128F0}})},
             {"to class 3, kind byte 2",
              target(16, 0x80134620),
              {},
              {},
              only({moved, {self.u8(2), 3}, {kind_byte, 2}, {self.u8(0x0C), 5}, {self.u32(0x1C), 0x801128F0}})},
             {"to class 3, kind byte 3",
              target(17, 0x80134630),
              {},
              {},
              only({moved, {self.u8(2), 3}, {kind_byte, 3}, {self.u8(0x0C), 5}, {self.u32(0x1C), 0x801128F0}})},
             {"lifecycle 3", target(18, 0x80134654), {}, {}, only({moved_only, {kind_byte, 18}, {self.u32(4), 3}})},
             {"no such kind", {kind_byte, 0x9B}, {}, {}, only({moved_only, {kind_byte, 27}, {self.u32(4), 3}})},
             // A kind past the table goes to the case that writes lifecycle 3, through its block.
             {.name = "no such kind, lifecycle 3 in the case's block",
              .given = {kind_byte, 0x9B},
              .accesses = {etc, store(self.u8(4), 3, marked(0x80134654)), etc}},
             {"no kind", {kind_byte, 0x80}, {}, {}, only({kind_byte, 0})},
         });
}

}  // namespace
}  // namespace test
