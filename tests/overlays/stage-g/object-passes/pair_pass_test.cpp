/*
 * Checks a pass that walks two object lists for one subject and hands matching entries to a pair
 * routine. The second list comes first: an entry's kind, byte +2, picks a word from a table that
 * begins at kind 14, and the paired kinds go to resident_800241FC. The first list follows, where
 * byte +0x0C at 9 or kind 8 selects the routine. Both walks keep their remaining count in the same
 * scratchpad byte, so a called routine can end the walk under way by clearing it.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record subject = record(0), object_0 = record(1), object_1 = record(2), second_list = record(9),
                 first_list = record(10);
constexpr Address pair_with_first_lists = 0x80112140, resident_800241FC = 0x800241FC, resident_8002423C = 0x8002423C;
constexpr Place object_pass_cursor = mem.u8(0x1F800182), second_count = mem.u8(0x1F800150),
                first_count = mem.u8(0x1F800144);

// Kinds 14 and 39 pair in the second list, 15 does not.
const Values table{{mem.u32(0x80109324), {0x801121D8, 0x801121E0}}, {mem.u32(0x80109324 + 4 * 25), 0x801121D8}};
// Both lists name the same two objects, but no count is set here. A test that gives just one of
// the counts therefore sees calls from that list alone.
const Values lists{{mem.u32(0x1F800148), second_list},
                   {second_list.u32(0), {object_0, object_1}},
                   {mem.u32(0x1F80013C), first_list},
                   {first_list.u32(0), {object_0, object_1}},
                   {object_0.u8(0), 1},
                   {object_1.u8(0), 1}};

// The table index is the kind less 14, so kind 39 reads the word at 0x80109324 + 4 * 25. Kinds 13
// and 40 fall just outside and must not index it at all. Nothing excludes the subject: when the
// list holds it, it is paired with itself.
TEST(StageGPairPass, SecondListByTheKindTable) {
    play({"stage-g-01 stage-g-08", pair_with_first_lists, {subject}, {table, lists, {second_count, 2}}},
         {
             {"kinds 14 and 39",
              {{object_0.u8(2), 14}, {object_1.u8(2), 39}},
              {},
              {{resident_800241FC, subject, object_0}, {resident_800241FC, subject, object_1}},
              only({object_pass_cursor, 0})},
             {"kind 15 is not paired",
              {{object_0.u8(2), 15}, {object_1.u8(2), 14}},
              {},
              {{resident_800241FC, subject, object_1}}},
             {"kinds 13 and 40 are outside the table",
              {{object_0.u8(2), 13}, {object_1.u8(2), 40}},
              {},
              {},
              only({object_pass_cursor, 0})},
             {"inactive",
              {{object_0.u8(2), 14}, {object_0.u8(0), 2}, {object_1.u8(2), 14}},
              {},
              {{resident_800241FC, subject, object_1}}},
             {"the subject itself",
              {{mem.u32(0x1F800148), first_list},
               {first_list.u32(0), subject},
               {subject.u8(0), 1},
               {subject.u8(2), 14},
               {second_count, 1}},
              {},
              {{resident_800241FC, subject, subject}}},
             {"a pair routine that clears the count ends the walk",
              {{object_0.u8(2), 14}, {object_1.u8(2), 14}},
              {resident_800241FC, sets({object_pass_cursor, 0})},
              {resident_800241FC}},
             {"a word of no case leaves for it",
              {{object_0.u8(2), 14}, {mem.u32(0x80109324), 0x80120000}},
              {},
              {},
              {},
              any,
              any_stores(),
              {etc},
              0x80120000},
         });
}

// Byte +0x0C is tested before the kind, and the two tests exclude each other. An object that meets
// both gets one call, to resident_800241FC, and never a second one to resident_8002423C.
TEST(StageGPairPass, FirstListByte0C9AndKindEight) {
    play({"stage-g-01 stage-g-08", pair_with_first_lists, {subject}, {table, lists, {first_count, 2}}},
         {
             {"an object with byte +0x0C at 9, then kind 8",
              {{object_0.u8(0xC), 9}, {object_1.u8(2), 8}},
              {},
              {{resident_800241FC, subject, object_0}, {resident_8002423C, subject, object_1}},
              only({object_pass_cursor, 0})},
             {"an object with byte +0x0C at 9 of kind 8 goes to the first pair routine only",
              {{object_0.u8(0xC), 9}, {object_0.u8(2), 8}},
              {},
              {{resident_800241FC, subject, object_0}}},
             {"other kinds reach no pair routine", {object_0.u8(2), 7}, {}, {}, only({object_pass_cursor, 0})},
             {"inactive", {{object_0.u8(0), 0}, {object_0.u8(2), 8}}, {}, {}},
             {"a pair routine that clears the count ends the walk",
              {{object_0.u8(2), 8}, {object_1.u8(2), 8}},
              {resident_8002423C, sets({object_pass_cursor, 0})},
              {resident_8002423C}},
         });
}

// Starting in the middle needs the registers the loop relies on: a1 the entry, s2 the subject, s1
// the scratchpad base, s3 the table, and the return address at stack word 32. The cursor is left
// unset, so no second-list entry follows the one in hand. object_0 is then met again in the first
// list, hence the same call twice, once for kind 14 and once for byte +0x0C.
TEST(StageGPairPass, StageG08EntersAtTheKindTest) {
    play({"stage-g-08",
          0x801121AC,
          {},
          {table,
           lists,
           {{a1, object_0}, {s2, subject}, {s1, 0x1F800000}, {s3, 0x80109324}, {stack.u32(32), 0x80101234}}}},
         {{.name = "the entry in hand, then the first list",
           .given = {{object_0.u8(2), 14}, {first_count, 1}, {object_0.u8(0xC), 9}},
           .calls = {{resident_800241FC, subject, object_0}, {resident_800241FC, subject, object_0}},
           .holds = only({object_pass_cursor, 0}),
           .exit = 0x80101234}});
}

}  // namespace
}  // namespace test
