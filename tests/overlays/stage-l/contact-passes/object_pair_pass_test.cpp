/*
 * Pins the pass at 0x80109B30, which pairs the records of one list with those of a second. Outer
 * records in state 2, 8, 9 or 10 are passed over; in states 0, 1, 3 and 4 the inner list is walked
 * and the inner kind picks the call. Kinds 72 and 24 go to resident tests whose answers can change
 * the outer record, and 100 goes to a relation routine if the outer kind is 105. Both walks count
 * down in scratchpad bytes that are reread after a call, so a called routine can end either walk.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record outer = record(0), second_outer = record(1), inner = record(2), other = record(3),
                 outer_list = record(8), inner_list = record(9);
constexpr Address resident_8002421C = 0x8002421C, resident_800240FC = 0x800240FC, relation_test = 0x80109308;
constexpr Place outer_count = mem.u8(0x1F800144), inner_count = mem.u8(0x1F800150),
                object_pass_cursor = mem.u8(0x1F800182), outer_pass_cursor = mem.u8(0x1F800183),
                state_byte = outer.u8(0), kind = inner.u8(2);

// One outer record in state 0, of kind 105, against one inner record that takes part and one more behind it in the
// list.
const Values lists{{mem.u32(0x1F80013C), outer_list},
                   {outer_count, 1},
                   {outer_list.u32(0), {outer, second_outer}},
                   {mem.u32(0x1F800148), inner_list},
                   {inner_count, 1},
                   {inner_list.u32(0), {inner, other}},
                   {outer.u8(2), 105},
                   {inner.u8(0), 1}};
// A pass that runs to its end leaves both cursors at 0, while the counts they were loaded from
// stay as they were.
const Values counts_spent{{object_pass_cursor, 0}, {outer_pass_cursor, 0}};

TEST(StageLObjectPairPass, TheInnerKindPicksTheCall) {
    // Kind 72 acts on the exact answer 2: 1 and 3 leave +0x29 alone. In the register case s1 and
    // s3 have already moved one 4-byte pointer past the current pair. For kind 24 the outer state
    // must be 4, and a nonzero answer moves it to 10 after +0x5E is written. The 0x10 in the last
    // case is nonzero with bit 0 clear, so a nonzero byte is not enough to take part.
    play({"stage-l-01 stage-l-02", 0x80109B30, {}, lists},
         {
             {"the kind-72 test answering 2 marks the outer record",
              {kind, 72},
              {resident_8002421C, 2},
              {{resident_8002421C, outer, inner}},
              only(counts_spent + Values{{outer.u8(0x29), 1}})},
             {"the calls find the walk's registers",
              {kind, 72},
              {},
              {{resident_8002421C, outer, inner,
                with({{s0, outer},
                      {s1, inner_list + 4},
                      {s2, 0x1F800000},
                      {s3, outer_list + 4},
                      {s4, 1},
                      {s5, 2},
                      {s6, 0x1F800000}})}}},
             {"other kind-72 answers do not",
              {kind, 72},
              {resident_8002421C, {1}},
              {resident_8002421C},
              only(counts_spent)},
             {"nor does 3", {kind, 72}, {resident_8002421C, 3}, {resident_8002421C}, only(counts_spent)},
             {"a kind-24 one is tested only against a record in state 4", {kind, 24}, {}, {}, only(counts_spent)},
             {.name = "a nonzero answer sets state 10",
              .given = {{kind, 24}, {state_byte, 4}},
              .answers = {resident_800240FC, 1},
              .calls = {{resident_800240FC, outer, inner}},
              .stores = {{outer_pass_cursor, 1},
                         {outer_pass_cursor, 0},
                         {object_pass_cursor, 1},
                         {object_pass_cursor, 0},
                         {outer.u8(0x5E), 1},
                         {state_byte, 10}}},
             {"an answer of 0 leaves it",
              {{kind, 24}, {state_byte, 4}},
              {resident_800240FC, 0},
              {resident_800240FC},
              only(counts_spent)},
             {"a kind-100 one goes with kind 105 to the relation routine",
              {kind, 100},
              {},
              {{relation_test, outer, inner}},
              only(counts_spent)},
             {"and no other", {{kind, 100}, {outer.u8(2), 104}}, {}, {}, only(counts_spent)},
             {"an inner record that takes no part is passed over",
              {{kind, 72}, {inner.u8(0), 0x10}},
              {},
              {},
              only(counts_spent)},
         });
}

TEST(StageLObjectPairPass, OnlyExactKindsAreActedOn) {
    // Both neighbours of each acted-on kind are tried, so a range comparison in place of equality
    // would show. 105 counts as the outer record's kind and does nothing as an inner one.
    play({"stage-l-01", 0x80109B30, {}, lists}, {
                                                    {"kind 23", {kind, 23}, {}, {}},
                                                    {"kind 25", {kind, 25}, {}, {}},
                                                    {"kind 71", {kind, 71}, {}, {}},
                                                    {"kind 73", {kind, 73}, {}, {}},
                                                    {"kind 99", {kind, 99}, {}, {}},
                                                    {"kind 101", {kind, 101}, {}, {}},
                                                    {"kind 105", {kind, 105}, {}, {}},
                                                });
}

TEST(StageLObjectPairPass, PassedOverOuterRecordsKeepTheInnerCount) {
    // The 7 tells whether the inner count was loaded at all: a passed-over outer record leaves it,
    // while a walked one loads 1 and counts down to 0.
    const Values kind_72{{kind, 72}, {object_pass_cursor, 7}};
    // With state 10 among those passed over, an outer record put there by a kind-24 answer drops
    // out of later passes for as long as it keeps that state.
    play({"stage-l-01", 0x80109B30, {}, lists + kind_72},
         {
             {"state 2", {state_byte, 2}, {}, {}, only({outer_pass_cursor, 0})},
             {"state 8", {state_byte, 8}, {}, {}, only({outer_pass_cursor, 0})},
             {"state 9", {state_byte, 9}, {}, {}, only({outer_pass_cursor, 0})},
             {"state 10", {state_byte, 10}, {}, {}, only({outer_pass_cursor, 0})},
             {"state 0 is walked", {state_byte, 0}, {}, {resident_8002421C}, only(counts_spent)},
             {"state 1 is walked", {state_byte, 1}, {}, {resident_8002421C}, only(counts_spent)},
             {"state 3 is walked", {state_byte, 3}, {}, {resident_8002421C}, only(counts_spent)},
             {"state 4 is walked", {state_byte, 4}, {}, {resident_8002421C}, only(counts_spent)},
         });
}

TEST(StageLObjectPairPass, TheCountsGovernTheWalks) {
    // `kind` belongs to the first inner record, so `other` needs its own 72 and its own bit 0
    // before the larger count has any effect on the calls.
    const Values two_by_two{{outer_count, 2}, {inner_count, 2},  {kind, 72},
                            {other.u8(0), 1}, {other.u8(2), 72}, {second_outer.u8(2), 105}};
    // The outer cursor is loaded before the inner gate is tested, so with no second list it stays
    // at 2 and the inner one keeps 7. The gate is 16 bits wide: count 0 with 1 in the next byte
    // reads as 0x0100 and lets the pass run with empty walks. The inner cursor is reloaded per
    // outer record, so clearing it costs one walk; clearing the outer one still lets the current
    // inner walk finish. In the kind-24 case the first answer sets state 10, and the second record
    // then fails the state 4 condition.
    play({"stage-l-01", 0x80109B30, {}, lists + two_by_two},
         {
             {"every outer record walks the whole inner list",
              {},
              {},
              {{resident_8002421C, outer, inner},
               {resident_8002421C, outer, other},
               {resident_8002421C, second_outer, inner},
               {resident_8002421C, second_outer, other}},
              only(counts_spent)},
             {"no second list: only the outer count is written",
              {{mem.s16(0x1F800150), 0}, {object_pass_cursor, 7}},
              {},
              {},
              only({{outer_pass_cursor, 2}})},
             {"a count of 0 with the byte after it set: the walks are empty",
              {{inner_count, 0}, {mem.u8(0x1F800151), 1}},
              {},
              {},
              only(counts_spent)},
             {"no first list", {outer_count, 0}, {}, {}, only({outer_pass_cursor, 0})},
             {"a test that clears the inner count ends that walk",
              {},
              {resident_8002421C, sets({object_pass_cursor, 0})},
              {{resident_8002421C, outer, inner}, {resident_8002421C, second_outer, inner}}},
             {"one that clears the outer count ends the pass after its walk",
              {},
              {resident_8002421C, sets({outer_pass_cursor, 0})},
              {{resident_8002421C, outer, inner}, {resident_8002421C, outer, other}}},
             {"two kind-24 records: only the first is tested once it answers",
              {{outer_count, 1}, {kind, 24}, {other.u8(2), 24}, {state_byte, 4}},
              {resident_800240FC, 1},
              {{resident_800240FC, outer, inner}}},
         });
}

}  // namespace
}  // namespace test
