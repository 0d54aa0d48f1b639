#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address pick_table_entry = 0x801165F8, pick_slot_value_by_counts = 0x801166F4, resident_rand = 0x8009A450;
constexpr Place byte_g = mem.u8(0x800BF9BC), fields = mem.u8(0x800BFA15);
constexpr Address table_8013CF24 = 0x8013CF24, table_8013CEFC = 0x8013CEFC;

/// Entry i of table 0x8013CF24 holds 100 + i, of table 0x8013CEFC 200 + i; entry 255 of the latter is -5.
const Values tables{{mem.s16(table_8013CF24), {100, 101, 102, 103, 104, 105, 106}},
                    {mem.s16(table_8013CEFC),
                     {200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 217, 218}},
                    {mem.s16(table_8013CEFC + 2 * 255), -5}};

Values n_and_byte_g(s32 n, u8 progress) { return {{a1, n}, {byte_g, progress}}; }

TEST(RandomPicks, ValueWhileBits4To5EqualN) {
    for (const char* module : {"stage-z-01", "stage-z-02"}) {
        play({module, pick_table_entry, {self, 0}, tables},
             {{"last group, no draw", n_and_byte_g(1, 0x12), {}, {}, only(), 106},
              {"odd draw", n_and_byte_g(0, 0x00), {resident_rand, 3}, {resident_rand}, only(), 101},
              {"even draw", n_and_byte_g(0, 0x00), {resident_rand, 0x7FFFFFFE}, {resident_rand}, only(), 100},
              {"group from the low bits", n_and_byte_g(2, 0x23), {resident_rand, 1}, {resident_rand}, only(), 103},
              {"negative entry", {n_and_byte_g(1, 0x12), {mem.s16(table_8013CF24 + 2 * 6), -3}}, {}, {}, only(), -3}});
    }
}

TEST(RandomPicks, ValueOtherwise) {
    for (const char* module : {"stage-z-01", "stage-z-02"}) {
        play({module, pick_table_entry, {self, 0}, tables},
             {{"last group, by four", n_and_byte_g(2, 0x01), {resident_rand, 7}, {resident_rand}, only(), 218},
              {"last group, negative draw", n_and_byte_g(2, 0x01), {resident_rand, -7}, {resident_rand}, only(), 212},
              {"by five", n_and_byte_g(0, 0x31), {resident_rand, 13}, {resident_rand}, only(), 208},
              {"by five, negative draw", n_and_byte_g(0, 0x31), {resident_rand, -13}, {resident_rand}, only(), 202},
              {"negative draw wraps the index",
               n_and_byte_g(0, 0x10),
               {resident_rand, -1},
               {resident_rand},
               only(),
               -5}});
    }
}

/// Field j of the byte at bits 2j.
constexpr u8 slots(int p0, int p1, int p2, int p3) { return u8(p0 | p1 << 2 | p2 << 4 | p3 << 6); }

TEST(RandomPicks, ValueOfASlot) {
    const Rows rows{
        // Bits 4-5 differ from n: the first slot of list A, or none.
        {"first slot of list A", {n_and_byte_g(2, 0x00), {fields, slots(0, 2, 0, 2)}}, {}, {}, only(), 51},
        {"list A empty", {n_and_byte_g(2, 0x00), {fields, 0}}, {}, {}, only(), 54},
        {"slot 2 in list A", {n_and_byte_g(1, 0x00), {fields, 0x18}}, {}, {}, only(), 52},
        {"slot 0 in list A", {n_and_byte_g(0, 0x10), {fields, 0}}, {}, {}, only(), 53},
        // Bits 4-5 equal n, one slot in list A: the second entry of B0, else of B1.
        {"one slot in list A, no second entry of B0",
         {n_and_byte_g(1, 0x10), {fields, 0x18}},
         {resident_rand, 5},
         {resident_rand},
         only(),
         50},
        {"one slot in list A, second entry of B0",
         {n_and_byte_g(0, 0x00), {fields, slots(0, 1, 1, 2)}},
         {resident_rand, 1},
         {resident_rand},
         only(),
         52},
        {"one slot in list A, a draw of none",
         {n_and_byte_g(1, 0x10), {fields, 0x18}},
         {resident_rand, 8},
         {resident_rand},
         only(),
         54},
        // Bits 4-5 equal n, list A empty: the second entry of B0 or B1 by the draw.
        {"list A empty, B0",
         {n_and_byte_g(0, 0x00), {fields, slots(1, 2, 1, 2)}},
         {resident_rand, 2},
         {resident_rand},
         only(),
         52},
        {"list A empty, B1",
         {n_and_byte_g(0, 0x00), {fields, slots(1, 2, 1, 2)}},
         {resident_rand, 3},
         {resident_rand},
         only(),
         50},
        // Four entries of B0 run on into B1's bytes: the fourth stands as B1's second.
        {"list A empty, four in B0",
         {n_and_byte_g(0, 0x00), {fields, slots(1, 1, 1, 1)}},
         {resident_rand, 1},
         {resident_rand},
         only(),
         50},
        {"list A empty, four in B1",
         {n_and_byte_g(0, 0x00), {fields, slots(2, 2, 2, 2)}},
         {resident_rand, 1},
         {resident_rand},
         only(),
         51},
        // Bits 4-5 equal n, two or more slots in list A: by the counts C0 and C1, without a draw.
        {"all in list A", {n_and_byte_g(0, 0x00), {fields, 0}}, {}, {}, only(), 54},
        {"one of each", {n_and_byte_g(0, 0x00), {fields, slots(0, 0, 1, 2)}}, {}, {}, only(), 54},
        {"two in B0", {n_and_byte_g(0, 0x00), {fields, slots(0, 0, 1, 1)}}, {}, {}, only(), 50},
        {"two in B1", {n_and_byte_g(0, 0x00), {fields, slots(0, 2, 2, 0)}}, {}, {}, only(), 52},
        {"one in B0 alone", {n_and_byte_g(0, 0x00), {fields, slots(0, 0, 1, 0)}}, {}, {}, only(), 54},
        {"a field of 3 is in no list",
         {n_and_byte_g(2, 0x20), {fields, slots(3, 3, 3, 3)}},
         {resident_rand, 1},
         {resident_rand},
         only(),
         54},
    };
    for (const char* module : {"stage-z-01", "stage-z-02"}) play({module, pick_slot_value_by_counts, {self, 0}}, rows);
}

TEST(RandomPicks, ListsStayWithinTheFrame) {
    // Four entries of B1 fill the bytes up to sp+37; the saved s0 at sp+40 and the caller's frame hold.
    const Record work = frame(48);
    play({"stage-z-01", pick_slot_value_by_counts, {self, 0}, {{s0, 0x1234}, fill(work + 36, 16, 0xEE)}},
         {{"four in B1",
           {n_and_byte_g(0, 0x00), {fields, slots(2, 2, 2, 2)}},
           {resident_rand, 0},
           {resident_rand},
           {{work.u8(34), {1, 2, 4, 8}},
            {work.u8(38), {0xEE, 0xEE}},
            {work.u8(48), {0xEE, 0xEE, 0xEE, 0xEE}},
            {s0, 0x1234}},
           54}});
}

}  // namespace
}  // namespace test
