/*
 * Runs the pass at 0x8010B174 over small scenes in PlayStation memory and pins its calls, their
 * arguments and its writes. The pass walks a chain of records from the pointer at 0x800F2738,
 * linked through +0x24, and takes each usable chain record over one list of record pointers. The
 * listed record's type byte at +0x02 picks the reaction. The cursor byte counts down the slots
 * left, and a reaction's answer can end the list walk early for the current chain record, after
 * which the next chain record starts the list afresh.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record chain = record(0), second_chain = record(3), listed = record(1), other = record(2), list = record(9);
constexpr Address resident_80022F04 = 0x80022F04, resident_8002192C = 0x8002192C, resident_8001DC9C = 0x8001DC9C,
                  resident_8001E860 = 0x8001E860;
// The cursor and count are scratchpad bytes. The byte after the count, 0x1F800145, matters too:
// the pass is skipped, without even a cursor write, just when both are 0.
constexpr Place cursor = mem.u8(0x1F800182), count = mem.u8(0x1F800144), type_02 = listed.u8(2),
                area_number = mem.u8(0x800BF870), primary_object_ptr = mem.u32(0x800F2738);

// The list record serves as a plain array of pointers, four bytes per slot. Its second slot is
// filled although the count is 1, so a walk that ran too far would meet a real record. The listed
// type is left for each case to set.
const Values one_of_each{{mem.u32(0x1F80013C), list},    {count, 1},
                         {list.u32(0), {listed, other}}, {listed.u8(0), 1},
                         {primary_object_ptr, chain},    {chain.u8(0), 1}};

TEST(StageOChainFirstListPass, TypesPickTheirReactions) {
    // Type 88 asks resident_8002192C, while 64 and 103 first ask resident_80022F04 and react only
    // to a nonzero answer. For type 103 the choice depends on the area: outside area 14, bit 3 of
    // +0x00 decides, so 0x09 (bit 0 active, bit 3 set) gives resident_8001E860. In area 14 a
    // nonzero +0xBF does so and bit 3 is ignored.
    play({"stage-o-02",
          0x8010B174,
          {},
          one_of_each,
          {{resident_80022F04, 1}, {resident_8001DC9C, 0x80}, {resident_8001E860, 0x80}}},
         {
             {"type 88 marks the record it hits",
              {type_02, 88},
              {resident_8002192C, 1},
              {{resident_8002192C, chain, listed, 1}},
              only({{listed.u8(0x5E), 1}, {cursor, 0}})},
             {"and not one it misses", {type_02, 88}, {}, {{resident_8002192C, chain, listed, 1}}, only({cursor, 0})},
             {"type 64 goes to resident_8001DC9C with 0",
              {type_02, 64},
              {},
              {{resident_80022F04, chain, listed}, {resident_8001DC9C, chain, listed, 0, 0}},
              only({cursor, 0})},
             {"type 64 without a hit", {type_02, 64}, {resident_80022F04, 0}, {resident_80022F04}, only({cursor, 0})},
             {"type 103 goes to it with 1",
              {type_02, 103},
              {},
              {resident_80022F04, {resident_8001DC9C, chain, listed, 0, 1}}},
             {"or goes to resident_8001E860 by bit 3 of its +0x00",
              {{type_02, 103}, {listed.u8(0), 0x09}},
              {},
              {resident_80022F04, {resident_8001E860, chain, listed, 0, 0}}},
             {"in area 14 its byte decides instead",
              {{type_02, 103}, {area_number, 14}, {listed.u8(0xBF), 1}},
              {},
              {resident_80022F04, resident_8001E860}},
             {"and the flag counts for nothing there",
              {{type_02, 103}, {area_number, 14}, {listed.u8(0), 0x09}},
              {},
              {resident_80022F04, {resident_8001DC9C, chain, listed, 0, 1}}},
             {"and the byte for nothing elsewhere",
              {{type_02, 103}, {listed.u8(0xBF), 1}},
              {},
              {resident_80022F04, resident_8001DC9C}},
             {"other types call nothing", {type_02, 65}, {}, {}, only({cursor, 0})},
         });
}

TEST(StageOChainFirstListPass, AnswersWithoutBit80EndTheWalkOfOneChainRecord) {
    // Two chain records over two listed records give up to four contacts. Type 64 is used because
    // its reaction, resident_8001DC9C, has an answer that steers the walk.
    const Values two_each{{count, 2},
                          {type_02, 64},
                          {other.u8(0), 1},
                          {other.u8(2), 64},
                          {chain.u32(0x24), second_chain},
                          {second_chain.u8(0), 1}};
    // With answers 0x7F then 0x80, the first contact has bit 0x80 clear, so chain never meets
    // other. The second chain record still meets both, which leaves three contacts of four. A new
    // reaction must therefore keep bit 0x80 set to let the list go on.
    play({"stage-o-02", 0x8010B174, {}, one_of_each + two_each, {resident_80022F04, 1}},
         {
             {"an answer with bit 0x80 goes on through the list",
              {},
              {resident_8001DC9C, 0x80},
              {{resident_80022F04, chain, listed},
               resident_8001DC9C,
               {resident_80022F04, chain, other},
               resident_8001DC9C,
               {resident_80022F04, second_chain, listed},
               resident_8001DC9C,
               {resident_80022F04, second_chain, other},
               resident_8001DC9C}},
             {"one that stops ends it for that record alone",
              {},
              {resident_8001DC9C, {0x7F, 0x80}},
              {{resident_80022F04, chain, listed},
               resident_8001DC9C,
               {resident_80022F04, second_chain, listed},
               resident_8001DC9C,
               {resident_80022F04, second_chain, other},
               resident_8001DC9C}},
             {"so does a resident_8001E860 answer that stops",
              {{type_02, 103}, {listed.u8(0), 0x09}, {other.u8(2), 103}, {other.u8(0), 0x09}},
              {resident_8001E860, {0x7F, 0x80}},
              {{resident_80022F04, chain, listed},
               resident_8001E860,
               {resident_80022F04, second_chain, listed},
               resident_8001E860,
               {resident_80022F04, second_chain, other},
               resident_8001E860}},
             {"a chain record with +0x2B set, or inactive, is passed over",
              {{chain.u8(0x2B), 1}, {second_chain.u8(0), 0}},
              {},
              {}},
         });
}

TEST(StageOChainFirstListPass, GatesAndEmptyLists) {
    // The cursor tells the gates apart: a skipped pass and an empty chain leave it unwritten,
    // while a walk over an empty list leaves it 0. In the last case the count of 2 covers both
    // slots, the inactive one included, so other is reached as the second slot.
    play({"stage-o-02", 0x8010B174, {}, one_of_each + Values{{type_02, 103}}, {resident_80022F04, 1}},
         {
             {"the count with the byte after it 0 skips the pass", {count, 0}, {}, {}, only()},
             {"an empty chain does nothing", {primary_object_ptr, 0}, {}, {}, only()},
             {"a count of 0 with the byte after it set walks the chain over empty lists",
              {{count, 0}, {mem.u8(0x1F800145), 1}},
              {},
              {},
              only({cursor, 0})},
             {"an inactive listed record uses up a count",
              {{count, 2}, {listed.u8(0), 0}, {other.u8(0), 1}, {other.u8(2), 103}},
              {},
              {{resident_80022F04, chain, other}, etc}},
         });
}

}  // namespace
}  // namespace test
