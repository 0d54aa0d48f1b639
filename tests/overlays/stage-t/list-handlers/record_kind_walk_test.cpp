/*
 * Plays the walk in which one record meets the entries of list 1, on stages T and U. The kind of
 * each active entry picks a word from a jump table, whose case calls one of four resident routines
 * with the argument record and the entry. object_pass_cursor holds what is left of the walk and is
 * shared with those routines, so a routine can end the walk by setting it to 0.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Address kind_jump_table_c = 0x80109070, by_kind[] = {0x8001FAE0, 0x80020868, 0x80023764, 0x8002311C};
// Kinds 11 and 33 lie just outside the table's range of 12 to 32, and the walk must pass over
// both.
constexpr Record argument_record = acting, fourth = record(5), last_kind = record(6), below = record(7),
                 beyond = record(8), inactive = record(9);

/// `shift`: how far the routine stands from stage T's. The table's words lead to its four cases for kinds 12 to 15
/// and for kind 32, its last word; the words around the table would leave the walk if they were read.
Values kind_walk_scene(Address shift) {
    // The cases stand 0x10 apart, and each call returns to its case's address + 8, as the rows
    // expect in ra.
    const Address cases[] = {0x80109D04 + shift, 0x80109D14 + shift, 0x80109D24 + shift, 0x80109D34 + shift};
    // The index is the kind less 12, so kind 32 reads word 20.
    return Values{{mem.u32(kind_jump_table_c), {cases[0], cases[1], cases[2], cases[3]}},
                  {mem.u32(kind_jump_table_c + 4 * 20), cases[0]},
                  {mem.u32(kind_jump_table_c - 4), nowhere},
                  {mem.u32(kind_jump_table_c + 4 * 21), nowhere}}
           + listed(list_1, {first, second, third, fourth, last_kind, inactive, below, beyond}) + active(first, 12)
           + active(second, 13) + active(third, 14) + active(fourth, 15) + active(last_kind, 32)
           + Values{inactive.u8(0), {0, 0, 12}} + active(below, 11) + active(beyond, 33);
}

Rows kind_walk_rows(Address shift) {
    return {
        {"each kind",
         {},
         {},
         {{by_kind[0], argument_record, first, with({{ra, 0x80109D0C + shift}})},
          {by_kind[1], argument_record, second, with({{ra, 0x80109D1C + shift}})},
          {by_kind[2], argument_record, third, with({{ra, 0x80109D2C + shift}})},
          {by_kind[3], argument_record, fourth, with({{ra, 0x80109D3C + shift}})},
          {by_kind[0], argument_record, last_kind}},
         only({object_pass_cursor, 0})},
        {"a routine that ends the walk",
         {},
         {by_kind[1], [](Machine& m) { m.set(object_pass_cursor, 0); }},
         {by_kind[0], by_kind[1]}},
        {"whatever main_actor +0x158 is",
         {mem.u32(0x800E7E80 + 0x158), 2},
         {},
         {etc, {by_kind[0], argument_record, last_kind}}},
        {"an empty list",
         {{mem.u8(list_1.count), 0}, {object_pass_cursor, 0x55}},
         {},
         {},
         only({object_pass_cursor, 0})},
    };
}

// The table has the same address in both stages; only the code moves, by 0x80109FAC - 0x80109C6C =
// 0x340.
TEST(StageTRecordKindWalk, TheRecordMeetsList1ThroughItsOwnTable) {
    play({"stage-t-01 stage-t-02", 0x80109C6C, {argument_record}, kind_walk_scene(0)}, kind_walk_rows(0));
    play({"stage-u", 0x80109FAC, {argument_record}, kind_walk_scene(0x340)}, kind_walk_rows(0x340));
}

}  // namespace
}  // namespace test::passes
