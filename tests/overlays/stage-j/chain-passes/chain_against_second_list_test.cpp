/*
 * Checks, call by call and store by store, a routine that walks a linked chain of records and
 * holds each usable one against the objects of a pointer list. The `chain` values set up one
 * usable record and one kind-23 object; each row changes a few bytes of that and states what must
 * follow. The pass over the objects counts down in a memory byte that called routines can change,
 * so the rows also fix when it is read and written.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record chain_record = record(0), next_chain_record = record(1), object = record(2), other = record(3),
                 link = record(4), list = record(9);
constexpr Record main_actor_record{0x800E7E80};
constexpr Address chain_against_second_list = 0x8010A3D8, resident_800216B4 = 0x800216B4,
                  resident_80020F7C = 0x80020F7C;
// The list's count and the countdown are separate bytes. The countdown is loaded from count again
// for each chain record, so count itself is not used up.
constexpr Place object_pass_cursor = mem.u8(0x1F800182), count = mem.u8(0x1F800150);

// A chain record leads to the next through +0x24, which is not set here, so the base case ends
// after one. The list holds two pointers while count is 1: `other` is met as an object only where
// a row raises count.
const Values chain{{mem.u32(0x800F2738), chain_record},
                   {chain_record.u8(0), 1},
                   {mem.u32(0x1F800148), list},
                   {count, 1},
                   {list.u32(0), {object, other}},
                   {object.u8(0), 1},
                   {object.u8(2), 23},
                   {object.u32(0xC0), link}};

TEST(StageJChainAgainstSecondList, ObjectsReachTheSecondHandOverWithTheirLink) {
    // Kind 18 makes one call more than kind 23, before the tests on +0x158 and +0x47. Those tests
    // hold back only resident_80020F7C, so a kind-18 object that fails one of them still gets its
    // resident_800216B4 call.
    const Rows rows{
        {"kind 23 is handed over",
         {},
         {},
         {{resident_80020F7C, chain_record, object, link, 0x1200}},
         only({object_pass_cursor, 0})},
        {"kind 18 is handed on, then handed over",
         {object.u8(2), 18},
         {},
         {{resident_800216B4, chain_record, object, 0}, {resident_80020F7C, chain_record, object, link, 0x1200}},
         only({object_pass_cursor, 0})},
        {"the object the main actor is bound to is left out",
         {main_actor_record.u32(0x158), object},
         {},
         {},
         only({object_pass_cursor, 0})},
        {"but still handed on", {{object.u8(2), 18}, {main_actor_record.u32(0x158), object}}, {}, {resident_800216B4}},
        {"nor is one with +0x47 at 2", {object.u8(0x47), 2}, {}, {}},
        {"a kind-18 one with +0x47 at 2 is handed on only",
         {{object.u8(2), 18}, {object.u8(0x47), 2}},
         {},
         {resident_800216B4}},
        {"other kinds are left alone", {object.u8(2), 24}, {}, {}, only({object_pass_cursor, 0})},
        {"an inactive object too", {object.u8(0), 0}, {}, {}, only({object_pass_cursor, 0})},
    };
    play({"stage-j-01", chain_against_second_list, {}, chain}, rows);
}

TEST(StageJChainAgainstSecondList, TestsTheBoundObjectBeforeByte47AndReadsNothingMoreOfTheChainRecord) {
    // The byte at +0x47 is read only once the object is known not to be the one at +0x158, and the
    // link at +0xC0 is loaded last, for the call that takes it.
    const Accesses hand_over{etc,
                             load(object.u8(2), 23),
                             load(main_actor_record.u32(0x158), 0),
                             load(object.u8(0x47), 0),
                             load(object.u32(0xC0), link),
                             {resident_80020F7C, chain_record, object, link, 0x1200},
                             etc};
    play({"stage-j-01", chain_against_second_list, {}, chain},
         {
             {.name = "chain record's byte +2 at 0", .accesses = hand_over},
             {.name = "chain record's byte +2 at 7", .given = {chain_record.u8(2), 7}, .accesses = hand_over},
             {.name = "the bound object is left out before byte +0x47 is read",
              .given = {main_actor_record.u32(0x158), object},
              .calls = {},
              .accesses = {etc, load(object.u8(2), 23), load(main_actor_record.u32(0x158), object),
                           load(object_pass_cursor), etc}},
         });
}

TEST(StageJChainAgainstSecondList, WalksEveryChainRecordOverTheList) {
    // The count is tested as a half word, then loaded as a byte for the pass. With bytes 0 and 1
    // the half word is 0x0100, so the walk starts, but the pass gets 0 and makes no call. The
    // cursor steps down before a call: a callee that sets it to 0 ends the pass, where a step
    // after the call would wrap 0 to 255. The next chain record then loads 2 again.
    play({"stage-j-01", chain_against_second_list, {}, chain},
         {
             {"a second list of no entries", {mem.s16(0x1F800150), 0}, {}, {}, only(), any, {}},
             {"only the next byte set: the inner passes are empty",
              {{count, 0}, {mem.u8(0x1F800151), 1}},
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
              {{resident_80020F7C, next_chain_record, object}}},
             {"every object of the list",
              {{count, 2}, {other.u8(0), 1}, {other.u8(2), 18}},
              {},
              {{resident_80020F7C, chain_record, object},
               {resident_800216B4, chain_record, other},
               {resident_80020F7C, chain_record, other}},
              {},
              any,
              {{object_pass_cursor, 2}, {object_pass_cursor, 1}, {object_pass_cursor, 0}}},
             {"a hand-over that clears the count ends the inner pass",
              {{count, 2},
               {other.u8(0), 1},
               {other.u8(2), 23},
               {chain_record.u32(0x24), next_chain_record},
               {next_chain_record.u8(0), 1}},
              {resident_80020F7C, [](Machine& m) { m.set(object_pass_cursor, 0); }},
              {{resident_80020F7C, chain_record, object}, {resident_80020F7C, next_chain_record, object}}},
         });
}

}  // namespace
}  // namespace test
