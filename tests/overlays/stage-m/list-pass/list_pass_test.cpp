/*
 * Checks the routine at 0x8010ACA8, which pairs the entries of list 0 with those of list 1 and
 * picks a call by the kind byte at +2 of the inner entry. Two count bytes in memory, at 0x1F800183
 * for the outer walk and 0x1F800182 for the inner, are loaded from the list counts and run down to
 * 0. Callees can change the inner count or the outer entry, and the walk has to see such changes.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record outer = record(0), outer_2 = record(1), inner = record(2), inner_2 = record(3), list_0 = record(8),
                 list_1 = record(9);
constexpr Address pair_list_zero_with_list_one = 0x8010ACA8, resident_800240FC = 0x800240FC,
                  support_on_plank = 0x8010A6E0, relation_test = 0x801092BC;
// The cursors hold how many entries are left, not an index, so 0 means that the walk is over.
constexpr Place object_pass_cursor = mem.u8(0x1F800182), outer_pass_cursor = mem.u8(0x1F800183),
                count_0 = mem.u8(0x1F800144), count_1 = mem.u8(0x1F800150);
constexpr u32 plank_pose = 0x80123450;

// One usable outer entry of kind 102 and one active inner entry of kind 24. The second entry of
// each list lies beyond the count of 1 and is reached only in rows that raise the count.
const Values one_pair{{mem.u32(0x1F80013C), list_0},
                      {count_0, 1},
                      {list_0.u32(0), {outer, outer_2}},
                      {outer.u8(0), 4},
                      {outer.u8(2), 102},
                      {mem.u32(0x1F800148), list_1},
                      {count_1, 1},
                      {list_1.u32(0), {inner, inner_2}},
                      {inner.u8(0), 1},
                      {inner.u8(2), 24},
                      {inner.u32(0xC0), plank_pose}};

// Kind 24 needs a 4 in the outer entry's +0 byte, kind 100 needs an outer entry of kind 102, and
// kind 8 makes its call even with that byte at 0, passing on the word at +0xC0 of the inner entry.
// The kinds 23 and 101 lie right beside handled ones, to catch a range test in place of an exact
// one. The return addresses tell the three call sites apart.
TEST(StageMListPass, TheInnerKindPicksTheCall) {
    play({"stage-m-01", pair_list_zero_with_list_one, {}, one_pair},
         {
             {"kind 24 against an entry whose +0 byte is 4, answered 0",
              {},
              {},
              {{resident_800240FC, outer, inner, with({ra, 0x8010ADD4})}},
              only({{outer_pass_cursor, 0}, {object_pass_cursor, 0}})},
             {"a nonzero answer writes +0x5E and +0 of the outer entry",
              {},
              {resident_800240FC, 1},
              {resident_800240FC},
              only({{outer_pass_cursor, 0}, {object_pass_cursor, 0}, {outer.u8(0x5E), 1}, {outer.u8(0), 10}})},
             {"kind 24 against an entry whose +0 byte is not 4", {outer.u8(0), 5}, {}, {}},
             {"kind 8 goes to the support test with the plank pose",
              {{inner.u8(2), 8}, {outer.u8(0), 0}},
              {},
              {{support_on_plank, outer, inner, plank_pose, with({ra, 0x8010ADB4})}}},
             {"kind 100 runs the relation test on an outer entry of kind 102",
              {inner.u8(2), 100},
              {},
              {{relation_test, outer, inner, with({ra, 0x8010AE08})}}},
             {"but no other kind", {{inner.u8(2), 100}, {outer.u8(2), 101}}, {}, {}},
             {"other inner kinds make no call", {inner.u8(2), 23}, {}, {}},
             {"nor do kinds above 24 but 100", {{inner.u8(2), 101}, {outer.u8(0), 0}}, {}, {}},
             {"an inactive inner entry makes no call",
              {inner.u8(0), 2},
              {},
              {},
              only({{outer_pass_cursor, 0}, {object_pass_cursor, 0}})},
         });
}

// An outer entry is counted before it is tested, so skipped ones still lower the cursor: the
// stores run 3, 2, 1, 0, and the inner cursor is first written for the third entry. After a
// nonzero answer the outer entry's +0 byte is 10 instead of 4, which is why later kind-24 entries
// make no call. Clearing the inner cursor from a callee ends the inner walk alone: the next outer
// entry starts again from the first inner one.
TEST(StageMListPass, WalksBothLists) {
    // The first inner record is listed again in third place, so a second kind-24 call would show
    // if the changed +0 byte were not read afresh.
    const Values three_inner{{count_1, 3},
                             {list_1.u32(0), {inner, inner_2, inner}},
                             {inner_2.u8(0), 1},
                             {inner_2.u8(2), 8},
                             {inner_2.u32(0xC0), plank_pose}};
    play({"stage-m-01 stage-m-09", pair_list_zero_with_list_one, {}, one_pair},
         {
             {"an empty list 1 returns once the outer count is set",
              {{mem.s16(0x1F800150), 0}, {count_0, 3}},
              {},
              {},
              only({outer_pass_cursor, 3}),
              any,
              {{outer_pass_cursor, 3}}},
             {"an empty list 0", {count_0, 0}, {}, {}, only(), any, {{outer_pass_cursor, 0}}},
             {"an outer entry of state 2 or with bit 3 set is counted and passed over",
              {{count_0, 3}, {list_0.u32(0), {outer_2, record(4), outer}}, {outer_2.u8(0), 2}, {record(4).u8(0), 0x0C}},
              {},
              {{resident_800240FC, outer, inner}},
              {},
              any,
              {{outer_pass_cursor, 3},
               {outer_pass_cursor, 2},
               {outer_pass_cursor, 1},
               {outer_pass_cursor, 0},
               {object_pass_cursor, 1},
               {object_pass_cursor, 0}}},
             {"an outer entry of state 0 is paired too", {{inner.u8(2), 8}, {outer.u8(0), 0}}, {}, {support_on_plank}},
             {"after a nonzero answer later kind-24 entries make no call, kind 8 still does",
              three_inner,
              {resident_800240FC, 1},
              {{resident_800240FC, outer, inner}, {support_on_plank, outer, inner_2, plank_pose}}},
             {"a callee that clears the inner count ends the inner walk",
              three_inner + Values{{count_0, 2}, {outer_2.u8(0), 4}, {outer_2.u8(2), 102}},
              {resident_800240FC, sets({object_pass_cursor, 0})},
              {{resident_800240FC, outer, inner}, {resident_800240FC, outer_2, inner}}},
         });
}

}  // namespace
}  // namespace test
