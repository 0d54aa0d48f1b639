/*
 * Tests the pass that sets each active record of a linked chain against the objects of the first
 * list. For each pair the object's kind decides whether it is skipped, handed on directly or
 * tested for touch, and a touch leads to one of two reactions chosen from the object's own bytes.
 * The reaction's answer decides whether the inner walk goes on. The walk keeps its countdown in
 * shared memory, so the tests also follow the order of its stores.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record chain_record = record(0), next_chain_record = record(1), object = record(2), other = record(3),
                 list = record(9);
constexpr Address chain_against_first_list = 0x8010A234, resident_800216B4 = 0x800216B4, resident_80022F04 = 0x80022F04,
                  resident_8001E860 = 0x8001E860, resident_8001DC9C = 0x8001DC9C;
constexpr Place object_pass_cursor = mem.u8(0x1F800182), count = mem.u8(0x1F800144), area_number = mem.u8(0x800BF870);

// The smallest scene that leads to a reaction: one active chain record and one active object of
// kind 101. The count of 1 keeps the second list entry out of reach until a row raises it.
const Values chain{
    {mem.u32(0x800F2738), chain_record}, {chain_record.u8(0), 1}, {mem.u32(0x1F80013C), list}, {count, 1},
    {list.u32(0), {object, other}},      {object.u8(0), 1},       {object.u8(2), 101}};

// Byte +0 holds both the active flag and the choice of reaction, so 9 means active with bit 3 set.
// In area 14 the byte at +0xBF makes the choice instead, and the last argument, 0 or 1, tells the
// two reactions apart.
TEST(StageJChainAgainstFirstList, TheObjectPicksTheReaction) {
    play({"stage-j-01", chain_against_first_list, {}, chain, {resident_80022F04, 1}},
         {
             {"no touch, no reaction",
              {},
              {resident_80022F04, 0},
              {{resident_80022F04, chain_record, object}},
              only({object_pass_cursor, 0})},
             {"bit 3 of byte +0 picks the first",
              {object.u8(0), 9},
              {},
              {resident_80022F04, {resident_8001E860, chain_record, object, 0, 0}},
              only({object_pass_cursor, 0})},
             {"else the second",
              {},
              {},
              {resident_80022F04, {resident_8001DC9C, chain_record, object, 0, 1}},
              only({object_pass_cursor, 0})},
             {"the byte counts only in area 14", {object.u8(0xBF), 1}, {}, {resident_80022F04, resident_8001DC9C}},
             {"in area 14 the byte picks the first",
              {{area_number, 14}, {object.u8(0xBF), 1}},
              {},
              {resident_80022F04, resident_8001E860}},
             {"and bit 3 is not looked at",
              {{area_number, 14}, {object.u8(0), 9}},
              {},
              {resident_80022F04, resident_8001DC9C}},
             {"kind 75 is handed on without a touch test, whatever it answers",
              {object.u8(2), 75},
              {resident_800216B4, 0x80},
              {{resident_800216B4, chain_record, object, 0}},
              only({object_pass_cursor, 0})},
         });
}

TEST(StageJChainAgainstFirstList, WalksEveryChainRecordOverTheList) {
    // The second object is active and of kind 101 too, so it would be tested if the walk reached
    // it.
    const Values two_objects{{count, 2}, {other.u8(0), 1}, {other.u8(2), 101}};
    // The list is tested for entries as a 16-bit value, but the inner walk counts with the low
    // byte alone. A set upper byte therefore gets past the first test, stores a cursor of 0 and
    // visits nothing. Skipped objects count as well, so it takes a count of 3 to reach the third
    // entry. The answer 0x17F has bit 7 clear and all the bits around it set, which proves that
    // only bit 7 matters. The walk ends early by storing 0 in the cursor: 2 at the start, 1 for
    // the first object, then 0.
    play({"stage-j-01", chain_against_first_list, {}, chain, {resident_80022F04, 1}},
         {
             {"a first list of no entries", {mem.s16(0x1F800144), 0}, {}, {}, only(), any, {}},
             {"only the next byte set: the inner passes are empty",
              {{count, 0}, {mem.u8(0x1F800145), 1}},
              {},
              {},
              only(),
              any,
              {{object_pass_cursor, 0}}},
             {"an empty chain", {mem.u32(0x800F2738), 0}, {}, {}, only(), any, {}},
             {"a chain record that is inactive or has +0x2B set is passed over, its link followed",
              {{chain_record.u8(0x2B), 1},
               {chain_record.u32(0x24), next_chain_record},
               {next_chain_record.u8(0), 1},
               {next_chain_record.u32(0x24), other},
               {other.u8(0), 0}},
              {},
              {{resident_80022F04, next_chain_record, object}, {resident_8001DC9C, next_chain_record, object}}},
             {"each chain record walks the list afresh",
              {{chain_record.u32(0x24), next_chain_record}, {next_chain_record.u8(0), 1}},
              {resident_8001DC9C, 0x80},
              {{resident_80022F04, chain_record, object},
               resident_8001DC9C,
               {resident_80022F04, next_chain_record, object},
               resident_8001DC9C},
              {},
              any,
              {{object_pass_cursor, 1}, {object_pass_cursor, 0}, {object_pass_cursor, 1}, {object_pass_cursor, 0}}},
             {"an inactive object or another kind uses up a count",
              {{count, 3}, {list.u32(0), {other, other, object}}, {other.u8(2), 100}},
              {},
              {{resident_80022F04, chain_record, object}, resident_8001DC9C},
              only({object_pass_cursor, 0})},
             {"a reaction with bit 7 goes on to the next object",
              two_objects,
              {resident_8001DC9C, 0x80},
              {{resident_80022F04, chain_record, object},
               resident_8001DC9C,
               {resident_80022F04, chain_record, other},
               resident_8001DC9C}},
             {"any other ends the inner pass",
              two_objects,
              {resident_8001DC9C, 0x17F},
              {resident_80022F04, resident_8001DC9C},
              only({object_pass_cursor, 0}),
              any,
              {{object_pass_cursor, 2}, {object_pass_cursor, 1}, {object_pass_cursor, 0}}},
         });
}

}  // namespace
}  // namespace test
