/*
 * Plays the routine at 0x8010B010, which walks the chain from 0x800F2738 over a second pointer
 * list, found through 0x1F800148 with its count at 0x1F800150. The tests fix the calls an entry of
 * each tried kind leads to, then how the walks start, skip and end. The cursor byte 0x1F800182 is
 * shared with the routines called, and one of them can stop a walk through it.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record chain = record(0), second = record(1), entry = record(2), other = record(3), list = record(9);
constexpr Address pair_chain_with_list_one = 0x8010B010, resident_800216B4 = 0x800216B4,
                  chain_record_meets_plank = 0x80109ACC;
constexpr Place object_pass_cursor = mem.u8(0x1F800182), count = mem.u8(0x1F800150);
constexpr u32 plank_pose = 0x80123450;

const Values one_entry{{mem.u32(0x800F2738), chain},
                       {chain.u8(0), 1},
                       {mem.u32(0x1F800148), list},
                       {count, 1},
                       {list.u32(0), {entry, other}},
                       {entry.u8(0), 1},
                       {entry.u8(2), 8},
                       {entry.u32(0xC0), plank_pose}};

TEST(StageMChainAgainstListOne, HandsEntriesToThePlankRoutine) {
    play({"stage-m-01", pair_chain_with_list_one, {}, one_entry},
         {
             {"kind 8: one call",
              {},
              {},
              {{chain_record_meets_plank, chain, entry, plank_pose, with({ra, 0x8010B0E8})}},
              only({object_pass_cursor, 0})},
             {"kind 18: handed on first, then met with +0xC0 loaded afresh",
              {entry.u8(2), 18},
              {resident_800216B4, sets({entry.u32(0xC0), plank_pose + 4})},
              {{resident_800216B4, chain, entry, 0, with({ra, 0x8010B0D8})},
               {chain_record_meets_plank, chain, entry, plank_pose + 4}},
              only({{object_pass_cursor, 0}, {entry.u32(0xC0), plank_pose + 4}})},
             {"other kinds make no call", {entry.u8(2), 17}, {}, {}, only({object_pass_cursor, 0})},
             {"an inactive entry makes no call", {entry.u8(0), 2}, {}, {}, only({object_pass_cursor, 0})},
         });
}

// Here no answer is looked at to end a walk: the cursor has to be read back from memory after the
// contact routine. In the row that clears it, two chain records over two entries give two calls
// instead of four, and the second record still starts with a full count.
TEST(StageMChainAgainstListOne, WalksEveryChainRecordOverTheList) {
    const Values two_entries{{count, 2}, {other.u8(0), 1}, {other.u8(2), 8}};
    play({"stage-m-01 stage-m-09", pair_chain_with_list_one, {}, one_entry},
         {
             {"a 16-bit count of 0 returns at once", {mem.s16(0x1F800150), 0}, {}, {}, only(), any, {}},
             {"a count with only its high byte set visits no entry",
              {{count, 0}, {mem.u8(0x1F800151), 1}},
              {},
              {},
              only(),
              any,
              {{object_pass_cursor, 0}}},
             {"an empty chain", {mem.u32(0x800F2738), 0}, {}, {}, only(), any, {}},
             {"an inactive chain record or one with +0x2B set is passed over, its link followed",
              {{chain.u8(0), 2}, {chain.u32(0x24), second}, {second.u8(0), 1}, {second.u8(0x2B), 0}},
              {},
              {{chain_record_meets_plank, second, entry}}},
             {"a chain record with +0x2B set is passed over", {chain.u8(0x2B), 4}, {}, {}, only()},
             {"the contact routine ends the walk by clearing the walk counter",
              two_entries + Values{{chain.u32(0x24), second}, {second.u8(0), 1}},
              {chain_record_meets_plank, sets({object_pass_cursor, 0})},
              {{chain_record_meets_plank, chain, entry}, {chain_record_meets_plank, second, entry}}},
             {"else every entry is met",
              two_entries,
              {},
              {{chain_record_meets_plank, chain, entry}, {chain_record_meets_plank, chain, other}}},
         });
}

// The frame is open before the list's count is read.
TEST(StageMChainAgainstListOne, OpensItsFrameBeforeTheCountIsRead) {
    // The saves of s0 to s3 and ra must come before the signed halfword load, even on the path
    // that returns at once.
    play({"stage-m-01", pair_chain_with_list_one, {}, {mem.s16(0x1F800150), 0}},
         {{.name = "empty list",
           .accesses = {save(s0), save(s1), save(s2), save(s3), save(ra), load(mem.s16(0x1F800150)), etc}}});
}

}  // namespace
}  // namespace test
