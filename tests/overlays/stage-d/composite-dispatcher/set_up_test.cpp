/*
 * Checks the set-up at 0x8012ED84, which the dispatcher runs in main state 0. It copies a row of
 * five parameters into the record at +0x60, derives the number of sub-records from their bits,
 * obtains them one by one from resident_8007AAE8 and fills them from row table Q and the data
 * block. Then it calls further helpers and leaves main state 1; if the first sub-record is
 * refused, it leaves 3 and makes none of those calls. The tests share the memory from sub_records
 * and the answers in pool.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), block = record(20);
constexpr Place variant = self.u8(3), main_state = self.u8(4), variant_bits = mem.u16(0x8014A340);
constexpr Address resident_8007AAE8 = 0x8007AAE8, resident_8004CBD8 = 0x8004CBD8, spawn = 0x80125F50;

// Record 0 is the actor and record 20 the data block, so the seven sub-records can take records 1
// to 7.
Record sub_record(int i) { return record(1 + i); }

/// Every sub-record that resident_8007AAE8 gives; row table Q's rows: sub-record 0 on the actor, the others each on
/// the one before.
Values sub_records(int n) {
    // The word at 0x800ECFAC leads to the data block, whose offsets start at +4. Entry 0 holds
    // 0x100, so a sub-record with index 0 gets block + 0x100 at its +0x40.
    Values v = {{mem.u32(0x800ECFAC), block},
                {block.u32(4), {0x100, 0x200, 0x300, 0x400, 0x500, 0x600}},
                {mem.u16(0x8014A342), {0x62, 0x1234, 0x66, 0x68}}};
    // A row is five halves, 10 bytes: parent index, three offsets and the data entry index. Row 2
    // starts at 0x8014A300 and holds 1, 20, 22, 24 and 0; its last half, at +28 in the table, is
    // the one that the case with seven sub-records overwrites.
    for (int i = 0; i < 7; ++i) v = v + Values{{mem.s16(0x8014A2EC + 10 * i), {i - 1, 10 * i, 11 * i, 12 * i, 0}}};
    // The 9 is neither of the values 0 and 3 expected at +0x3F, so a byte that is not written
    // shows up.
    for (int i = 0; i < n; ++i) v = v + Values{{sub_record(i).u8(0x3F), 9}};
    return v;
}

/// Seven sub-records to give.
const Answers pool = {
    resident_8007AAE8,
    {sub_record(0), sub_record(1), sub_record(2), sub_record(3), sub_record(4), sub_record(5), sub_record(6)}};

TEST(CompositeSetUp, RowTableQ) {
    // With no bits set three sub-records are made, with bit 2 seven. Row 1 puts 10, 11 and 12 at
    // the start of sub-record 1, and the parameter 0x1234 gives its angle at +8 by the low 12
    // bits, 0x234. In the failing row +9 and the sub-record pointers are not among the expected
    // stores. In the last row index 2 would name offset 0x300; the expected 0x400 is the entry
    // after it.
    play({"stage-d-03 stage-d-18", 0x8012ED84, {self}, sub_records(7) + Values{{variant, 2}}},
         {
             {"three sub-records",
              {variant_bits, 0x0000},
              pool,
              {resident_8007AAE8,
               resident_8007AAE8,
               resident_8007AAE8,
               {0x80131600, self},
               {0x801314B4, self},
               {0x8012E8A8, self},
               {0x80133444, self},
               {0x8013892C, self},
               {0x801312CC, self}},
              {{self.u8(0), 1},
               {main_state, 1},
               {self.u8(8), 3},
               {self.u8(9), 3},
               {self.u8(0xD), 4},
               {self.u16(0x60), {0, 0x62, 0x1234, 0x66, 0x68}},
               {self.u32(0xC0), {sub_record(0), sub_record(1), sub_record(2), 0}},
               {sub_record(1).s16(0), {10, 11, 12, 0, 0x234, 0, 0}},
               {sub_record(2).u8(0x3F), 3},
               {sub_record(0).u8(0x3F), 0},
               {sub_record(0).u32(0x40), block + 0x100},
               {self.s16(0x80), {100, 200, 125, 250}},
               {self.s16(0x6A), 735},
               {sub_record(1).u16(8), 0x234}}},
             {"the first sub-record cannot be created",
              {variant_bits, 0x0000},
              {{resident_8007AAE8, 0}},
              {resident_8007AAE8},
              only({{self.u8(0), 1},
                    {main_state, 3},
                    {self.u8(8), 3},
                    {self.u8(0xD), 4},
                    {self.u8(0xB), 0},
                    {self.u16(0x60), {0, 0x62, 0x1234, 0x66, 0x68}}})},
             {"bit 2: seven sub-records, a higher data entry index for sub-record 2",
              {{variant_bits, 0x0C}, {mem.s16(0x8014A2EC + 28), 2}},
              pool,
              {etc},
              {{self.u8(8), 7}, {sub_record(2).u32(0x40), block + 0x400}, {sub_record(0).s16(0xC), 170}}},
         });
}

TEST(CompositeSetUp, Variant0) {
    // Bit 2 in variant_bits asks for seven sub-records, so the full pool is needed. The leading
    // etc passes over the earlier calls, and the three named after it have to come in this order.
    play({"stage-d-03", 0x8012ED84, {self}, sub_records(7) + Values{{variant_bits, 0x04}, {mem.u8(0x800BF89C), 2}}},
         {{"angles, the call of 0x801312CC and resident_8004CBD8",
           {},
           {pool, {spawn, 6}},
           {etc, {spawn, self}, {0x801312CC, self}, {resident_8004CBD8, self, 0}},
           {{self.s16(0x6A), 800},
            {self.s16(0x70), -170},
            {sub_record(1).s16(8), {240, -170}},
            {sub_record(2).s16(4), -800},
            {sub_record(3).s16(4), 800},
            {self.u16(0x7A), 0x60},
            {sub_record(2).u8(0x3E), 3},
            {self.u8(5), 5}}}});
}

// stage-d-18 enters the set-up after its header stores, with the variant half in s2, the actor in s3, the data block in
// s4 and the variant in s5; the other holders have no block there.
TEST(CompositeSetUp, EntryAfterTheHeader) {
    const Values entered = sub_records(3) + Values{{s2, 0}, {s3, self}, {s4, block}, {s5, 2}};
    // The entry at 0x8012EE20 is past the header stores, so +0, the main state and the parameter
    // copy are not listed. s2 at 0 has bit 2 clear and therefore gives three sub-records.
    play({"stage-d-18", 0x8012ED84, {self}, entered},
         {{"goes on from the count",
           {},
           pool,
           {resident_8007AAE8, resident_8007AAE8, resident_8007AAE8, {0x80131600, self}, etc},
           {{self.u8(8), 3},
            {self.u8(9), 3},
            {self.u32(0xC0), {sub_record(0), sub_record(1), sub_record(2)}},
            {sub_record(0).u32(0x40), block + 0x100},
            {self.s16(0x80), {100, 200, 125, 250}}},
           any,
           any_stores(),
           {etc},
           caller,
           0x8012EE20}});
}

// The row of the parameters is read once, before they are copied.
TEST(CompositeSetUp, ReadsTheParameterRowOnce) {
    Accesses copies = {load(variant), load(mem.u8(0x8014A334 + 2))};
    // Load and store alternate, so a half is stored before the next one is loaded; the last pair
    // goes from 0x8014A348 to +0x68. A second load of the row byte between the pairs would break
    // the expected sequence.
    for (u32 i = 0; i < 5; ++i)
        copies = copies + Accesses{load(mem.u16(0x8014A340 + 2 * i)), store(self.u16(0x60 + 2 * i))};
    play({"stage-d-03", 0x8012ED84, {self}, sub_records(7) + Values{{variant, 2}}},
         {{.name = "copies", .answers = pool, .accesses = {copies, etc}}});
}

}  // namespace
}  // namespace test
