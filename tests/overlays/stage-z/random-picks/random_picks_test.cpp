#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address pick_value_by_choice = 0x801165F8, pick_code_by_counts = 0x801166F4, resident_rand = 0x8009A450;
constexpr Place choice = mem.u8(0x800BF9BC), fields = mem.u8(0x800BFA15);
constexpr Address winning_table = 0x8013CF24, other_table = 0x8013CEFC;

/// Entry i of the winning table holds 100 + i, of the other table 200 + i; entry 255 of the other table is -5.
const Values tables{{mem.s16(winning_table), {100, 101, 102, 103, 104, 105, 106}},
                    {mem.s16(other_table),
                     {200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 217, 218}},
                    {mem.s16(other_table + 2 * 255), -5}};

Values column_and_choice(s32 column, u8 progress) { return {{a1, column}, {choice, progress}}; }

TEST(RandomPicks, ValueOfTheWinningColumn) {
    for (const char* module : {"stage-z-01", "stage-z-02"}) {
        play({module, pick_value_by_choice, {self, 0}, tables},
             {{"last group, no draw", column_and_choice(1, 0x12), {}, {}, only(), 106},
              {"odd draw", column_and_choice(0, 0x00), {resident_rand, 3}, {resident_rand}, only(), 101},
              {"even draw", column_and_choice(0, 0x00), {resident_rand, 0x7FFFFFFE}, {resident_rand}, only(), 100},
              {"group from the low bits", column_and_choice(2, 0x23), {resident_rand, 1}, {resident_rand}, only(), 103},
              {"negative entry",
               {column_and_choice(1, 0x12), {mem.s16(winning_table + 2 * 6), -3}},
               {},
               {},
               only(),
               -3}});
    }
}

TEST(RandomPicks, ValueOfAnotherColumn) {
    for (const char* module : {"stage-z-01", "stage-z-02"}) {
        play(
            {module, pick_value_by_choice, {self, 0}, tables},
            {{"last group, by four", column_and_choice(2, 0x01), {resident_rand, 7}, {resident_rand}, only(), 218},
             {"last group, negative draw",
              column_and_choice(2, 0x01),
              {resident_rand, -7},
              {resident_rand},
              only(),
              212},
             {"by five", column_and_choice(0, 0x31), {resident_rand, 13}, {resident_rand}, only(), 208},
             {"by five, negative draw", column_and_choice(0, 0x31), {resident_rand, -13}, {resident_rand}, only(), 202},
             {"negative draw wraps the index",
              column_and_choice(0, 0x10),
              {resident_rand, -1},
              {resident_rand},
              only(),
              -5}});
    }
}

/// Field j of the byte at bits 2j.
constexpr u8 slots(int p0, int p1, int p2, int p3) { return u8(p0 | p1 << 2 | p2 << 4 | p3 << 6); }

TEST(RandomPicks, CodeOfASlot) {
    const Rows rows{
        // The column is not the winner: the first slot that holds its value, or none.
        {"own first slot", {column_and_choice(2, 0x00), {fields, slots(0, 2, 0, 2)}}, {}, {}, only(), 51},
        {"no own slot", {column_and_choice(2, 0x00), {fields, 0}}, {}, {}, only(), 54},
        {"own slot 2", {column_and_choice(1, 0x00), {fields, 0x18}}, {}, {}, only(), 52},
        {"own slot 0", {column_and_choice(0, 0x10), {fields, 0}}, {}, {}, only(), 53},
        // The winner with one own slot: the second of the next value's slots, else of the last value's.
        {"one own slot, no second of the next",
         {column_and_choice(1, 0x10), {fields, 0x18}},
         {resident_rand, 5},
         {resident_rand},
         only(),
         50},
        {"one own slot, second of the next",
         {column_and_choice(0, 0x00), {fields, slots(0, 1, 1, 2)}},
         {resident_rand, 1},
         {resident_rand},
         only(),
         52},
        {"one own slot, a draw of none",
         {column_and_choice(1, 0x10), {fields, 0x18}},
         {resident_rand, 8},
         {resident_rand},
         only(),
         54},
        // The winner with no own slot: the second slot of either list by the draw.
        {"none own, next value",
         {column_and_choice(0, 0x00), {fields, slots(1, 2, 1, 2)}},
         {resident_rand, 2},
         {resident_rand},
         only(),
         52},
        {"none own, last value",
         {column_and_choice(0, 0x00), {fields, slots(1, 2, 1, 2)}},
         {resident_rand, 3},
         {resident_rand},
         only(),
         50},
        // A list of four slots runs on into the next one's bytes: the fourth stands as the last list's second.
        {"none own, four of the next",
         {column_and_choice(0, 0x00), {fields, slots(1, 1, 1, 1)}},
         {resident_rand, 1},
         {resident_rand},
         only(),
         50},
        {"none own, four of the last",
         {column_and_choice(0, 0x00), {fields, slots(2, 2, 2, 2)}},
         {resident_rand, 1},
         {resident_rand},
         only(),
         51},
        // The winner with two or more own slots: by how many each list holds, without a draw.
        {"all own", {column_and_choice(0, 0x00), {fields, 0}}, {}, {}, only(), 54},
        {"one of each", {column_and_choice(0, 0x00), {fields, slots(0, 0, 1, 2)}}, {}, {}, only(), 54},
        {"two of the next", {column_and_choice(0, 0x00), {fields, slots(0, 0, 1, 1)}}, {}, {}, only(), 50},
        {"two of the last", {column_and_choice(0, 0x00), {fields, slots(0, 2, 2, 0)}}, {}, {}, only(), 52},
        {"one of the next alone", {column_and_choice(0, 0x00), {fields, slots(0, 0, 1, 0)}}, {}, {}, only(), 54},
        {"a field of 3 is in no list",
         {column_and_choice(2, 0x20), {fields, slots(3, 3, 3, 3)}},
         {resident_rand, 1},
         {resident_rand},
         only(),
         54},
    };
    for (const char* module : {"stage-z-01", "stage-z-02"}) play({module, pick_code_by_counts, {self, 0}}, rows);
}

TEST(RandomPicks, ListsStayWithinTheFrame) {
    // Four slots of the last value fill the bytes up to sp+37; the saved s0 at sp+40 and the caller's frame hold.
    const Record work = frame(48);
    play({"stage-z-01", pick_code_by_counts, {self, 0}, {{s0, 0x1234}, fill(work + 36, 16, 0xEE)}},
         {{"four of the last value",
           {column_and_choice(0, 0x00), {fields, slots(2, 2, 2, 2)}},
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
