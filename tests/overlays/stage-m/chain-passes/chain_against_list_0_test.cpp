/*
 * Plays the routine at 0x8010AE50, which pairs the records of a linked chain with the entries of a
 * counted pointer list. The chain starts at the word 0x800F2738 and goes on through +0x24; the
 * list is found through 0x1F80013C. The first test fixes which calls an entry leads to, the second
 * how the two nested walks start, pass over records and end, and the last the order of the first
 * memory accesses. The first two start from one_entry, which their rows override field by field.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record chain = record(0), second = record(1), entry = record(2), other = record(3), list = record(9);
constexpr Address pair_chain_with_list_zero = 0x8010AE50, chain_record_against_kind_79_entry = 0x8010A550,
                  resident_80022F04 = 0x80022F04, resident_8001E860 = 0x8001E860, resident_8001DC9C = 0x8001DC9C;
// count names only the low byte of a halfword. The routine tests all 16 bits for zero but starts
// its cursor from the low byte, so a count of 0x0100 gets past the test and still visits nothing.
constexpr Place object_pass_cursor = mem.u8(0x1F800182), count = mem.u8(0x1F800144), area_number = mem.u8(0x800BF870);

// The list already holds other in its second slot, out of reach while the count is 1; a row brings
// it in by raising the count and making it active.
const Values one_entry{{mem.u32(0x800F2738), chain},  {chain.u8(0), 1}, {mem.u32(0x1F80013C), list}, {count, 1},
                       {list.u32(0), {entry, other}}, {entry.u8(0), 1}, {entry.u8(2), 102}};

// Outside area 14, bit 3 of the entry's byte 0 chooses the second call, so 9 (8 + 1) means active
// with that bit set. In area 14 a nonzero +0xBF chooses instead. The last two arguments differ
// with the choice: 0, 0 for resident_8001E860 and 0, 1 for resident_8001DC9C.
TEST(StageMChainAgainstListZero, TheEntryPicksTheResidentRoutine) {
    play({"stage-m-01", pair_chain_with_list_zero, {}, one_entry, {resident_80022F04, 1}},
         {
             {"resident_80022F04 answers 0: nothing more",
              {},
              {resident_80022F04, 0},
              {{resident_80022F04, chain, entry}},
              only({object_pass_cursor, 0})},
             {"bit 3 picks resident_8001E860",
              {entry.u8(0), 9},
              {},
              {resident_80022F04, {resident_8001E860, chain, entry, 0, 0, with({ra, 0x8010AFA8})}},
              only({object_pass_cursor, 0})},
             {"else resident_8001DC9C",
              {},
              {},
              {resident_80022F04, {resident_8001DC9C, chain, entry, 0, 1, with({ra, 0x8010AFC0})}},
              only({object_pass_cursor, 0})},
             {"the byte counts only in area 14", {entry.u8(0xBF), 1}, {}, {resident_80022F04, resident_8001DC9C}},
             {"in area 14 the byte picks resident_8001E860",
              {{area_number, 14}, {entry.u8(0xBF), 1}},
              {},
              {resident_80022F04, resident_8001E860}},
             {"and bit 3 is not looked at",
              {{area_number, 14}, {entry.u8(0), 9}},
              {},
              {resident_80022F04, resident_8001DC9C}},
             {"kind 79 goes to its contact routine alone",
              {entry.u8(2), 79},
              {},
              {{chain_record_against_kind_79_entry, chain, entry, with({ra, 0x8010AF3C})}},
              only({object_pass_cursor, 0})},
             {"kind 85 and other kinds make no call", {entry.u8(2), 85}, {}, {}, only({object_pass_cursor, 0})},
             {"nor does kind 80", {entry.u8(2), 80}, {}, {}, only({object_pass_cursor, 0})},
             {"nor kinds above 85 but 102", {entry.u8(2), 101}, {}, {}, only({object_pass_cursor, 0})},
         });
}

// The cursor is loaded from the count for each chain record, lowered as an entry is taken and put
// to 0 to end a walk: with a count of 2, an end after the first entry stores 2, 1, 0. Bit 0x80 of
// the second routine's answer decides: 0x80 goes on, while 0x17F, in which that bit is clear,
// stops.
TEST(StageMChainAgainstListZero, WalksEveryChainRecordOverTheList) {
    const Values two_entries{{count, 2}, {other.u8(0), 1}, {other.u8(2), 102}};
    play({"stage-m-01 stage-m-09", pair_chain_with_list_zero, {}, one_entry, {resident_80022F04, 1}},
         {
             {"a 16-bit count of 0 returns at once", {mem.s16(0x1F800144), 0}, {}, {}, only(), any, {}},
             {"a count with only its high byte set visits no entry",
              {{count, 0}, {mem.u8(0x1F800145), 1}, {chain.u32(0x24), second}, {second.u8(0), 1}},
              {},
              {},
              only(),
              any,
              {{object_pass_cursor, 0}, {object_pass_cursor, 0}}},
             {"an empty chain", {mem.u32(0x800F2738), 0}, {}, {}, only(), any, {}},
             {"an inactive chain record or one with +0x2B set is passed over, its link followed",
              {{chain.u8(0x2B), 1},
               {chain.u32(0x24), second},
               {second.u8(0), 1},
               {second.u32(0x24), other},
               {other.u8(0), 0}},
              {},
              {{resident_80022F04, second, entry}, {resident_8001DC9C, second, entry}}},
             {"each chain record walks the list afresh after a walk was ended",
              {{chain.u32(0x24), second}, {second.u8(0), 1}},
              {resident_8001DC9C, 0x7F},
              {{resident_80022F04, chain, entry},
               resident_8001DC9C,
               {resident_80022F04, second, entry},
               resident_8001DC9C},
              {},
              any,
              {{object_pass_cursor, 1},
               {object_pass_cursor, 0},
               {object_pass_cursor, 0},
               {object_pass_cursor, 1},
               {object_pass_cursor, 0},
               {object_pass_cursor, 0}}},
             {"an inactive entry uses up a count",
              {{count, 3}, {list.u32(0), {other, other, entry}}},
              {},
              {{resident_80022F04, chain, entry}, resident_8001DC9C},
              only({object_pass_cursor, 0})},
             {"an answer with bit 0x80 goes on to the next entry",
              two_entries,
              {resident_8001DC9C, 0x80},
              {{resident_80022F04, chain, entry},
               resident_8001DC9C,
               {resident_80022F04, chain, other},
               resident_8001DC9C}},
             {"any other ends the walk",
              two_entries,
              {resident_8001DC9C, 0x17F},
              {resident_80022F04, resident_8001DC9C},
              only({object_pass_cursor, 0}),
              any,
              {{object_pass_cursor, 2}, {object_pass_cursor, 1}, {object_pass_cursor, 0}}},
             {"a zero answer of resident_80022F04 leaves the walk running",
              two_entries,
              {resident_80022F04, 0},
              {{resident_80022F04, chain, entry}, {resident_80022F04, chain, other}}},
         });
}

// The frame is open before the list's count is read.
TEST(StageMChainAgainstListZero, OpensItsFrameBeforeTheCountIsRead) {
    // A count of 0 takes the early return, so this shows that the five saves are made even when no
    // entry will be visited.
    play({"stage-m-01", pair_chain_with_list_zero, {}, {mem.s16(0x1F800144), 0}},
         {{.name = "empty list",
           .accesses = {save(s0), save(s1), save(s2), save(s3), save(ra), load(mem.s16(0x1F800144)), etc}}});
}

}  // namespace
}  // namespace test
