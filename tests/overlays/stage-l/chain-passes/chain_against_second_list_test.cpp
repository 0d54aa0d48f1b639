/*
 * Pins a pass that tests the records of a linked chain against a list of record pointers. The
 * chain starts at the word at 0x800F2738 and follows the link at +0x24 until it is 0; list entries
 * with bit 0 set and kind 18 or 72 go to resident_800216B4 together with the chain record. The
 * list's count is copied into a cursor byte in memory for each chain record that takes part and is
 * counted down there, so the called routine can cut a walk short.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record chain = record(0), second = record(1), object = record(2), other = record(3), list = record(9);
constexpr Address chain_against_second_list = 0x8010A0C0, resident_800216B4 = 0x800216B4;
constexpr Place object_pass_cursor = mem.u8(0x1F800182), count = mem.u8(0x1F800150);

const Values one_chain{{mem.u32(0x800F2738), chain},
                       {chain.u8(0), 1},
                       {mem.u32(0x1F800148), list},
                       {count, 2},
                       {list.u32(0), {object, other}},
                       {object.u8(0), 1},
                       {object.u8(2), 18},
                       {other.u8(0), 1},
                       {other.u8(2), 72}};

TEST(ChainAgainstSecondList, HandsKinds18And72On) {
    // Passed-over entries use up the cursor too: two entries give the stores 2, 1, 0 whatever
    // their kinds. The cursor drops before the call and is read back after it, which is why
    // clearing it in the resident routine keeps `other` from being handed on.
    play({"stage-l-01 stage-l-02", chain_against_second_list, {}, one_chain},
         {
             {.name = "both kinds, whatever the answer",
              .answers = {resident_800216B4, 0},
              .calls = {{resident_800216B4, chain, object, 0}, {resident_800216B4, chain, other, 0}},
              .holds = only({object_pass_cursor, 0}),
              .stores = {{object_pass_cursor, 2}, {object_pass_cursor, 1}, {object_pass_cursor, 0}}},
             {"objects of other kinds or with bit 0 clear are passed over but counted",
              {{object.u8(2), 19}, {other.u8(0), 0}},
              {},
              {},
              only({object_pass_cursor, 0})},
             {"a resident routine that clears the cursor ends the walk",
              {},
              {resident_800216B4, sets({object_pass_cursor, 0}, 0)},
              {{resident_800216B4, chain, object, 0}}},
         });
}

TEST(ChainAgainstSecondList, WalksTheChain) {
    // The gate reads 16 bits at 0x1F800150 while the count is the low byte alone: count 0 with 1
    // in the next byte reads as 0x0100, so the chain is followed with empty walks. In the link
    // case `other` is both chain record and list entry and is handed on with itself, as the pass
    // does not exclude that pair.
    play({"stage-l-01", chain_against_second_list, {}, one_chain},
         {
             {.name = "a gate of 0", .given = {mem.s16(0x1F800150), 0}, .calls = {}, .holds = only(), .stores = {}},
             {.name = "only the byte after the count: each walk stores 0 and examines nothing",
              .given = {{count, 0}, {mem.u8(0x1F800151), 1}, {mem.u32(0x1F800148), 0x80300000}},
              .calls = {},
              .holds = only(),
              .stores = {{object_pass_cursor, 0}}},
             {.name = "an empty chain", .given = {mem.u32(0x800F2738), 0}, .calls = {}, .stores = {}},
             {.name = "a record with +0x2B set or bit 0 clear is passed over, its link followed",
              .given = {{chain.u8(0x2B), 1},
                        {chain.u32(0x24), second},
                        {second.u8(0), 0},
                        {second.u32(0x24), other},
                        {other.u8(0), 1}},
              .calls = {{resident_800216B4, other, object, 0}, {resident_800216B4, other, other, 0}}},
             {.name = "each record walks the list afresh",
              .given = {{chain.u32(0x24), second}, {second.u8(0), 1}},
              .calls = {{resident_800216B4, chain, object},
                        {resident_800216B4, chain, other},
                        {resident_800216B4, second, object},
                        {resident_800216B4, second, other}}},
         });
}

}  // namespace
}  // namespace test
