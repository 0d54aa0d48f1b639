/*
 * Checks a nested walk: eligible records of one list are held against the active records of a
 * second, and the inner record's kind picks the routine that gets the pair. Both passes count down
 * in memory bytes that called routines may change, which is why some rows let a stub write them.
 * The tests cover which pairs are called, how the counts gate the passes, and what is written to
 * the outer record when a kind-24 call answers nonzero.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Address first_list_against_second = 0x80109F08, relation_test = 0x80109314, resident_80023870 = 0x80023870,
                  resident_800240FC = 0x800240FC;
constexpr Record outer = first, other_outer = second, inner = third, later = record(5), link = record(6);

// Sets bytes +0, +1 and +2 in one run, so +1 becomes 0 as well.
Values kinds(Record record, int byte_00, int kind) { return {record.u8(0), {byte_00, 0, kind}}; }

TEST(StageJListPairs, EveryEligibleOuterRecordMeetsTheActiveInnerOnes) {
    // Two outer records against a kind-23 and a kind-100 record; the test against a target record is only for
    // kind 101.
    const Values lists = listed(list_0, {outer, other_outer}) + listed(list_1, {inner, later}) + kinds(inner, 1, 23)
                         + kinds(later, 1, 100) + Values{{inner.u32(0xC0), link}} + kinds(outer, 4, 101)
                         + kinds(other_outer, 1, 5);
    // The record other_outer has kind 5, so it makes no relation_test call for the kind-100
    // record.
    const Calls both{{resident_80023870, outer, inner, link},
                     {relation_test, outer, later},
                     {resident_80023870, other_outer, inner, link}};
    // An outer record need not be active to be eligible: 2 and 0x19 (binary 11001, bit 3 set) shut
    // it out, while 0 lets it through. An inner record at 0 is skipped but still costs one step of
    // the countdown. A call that ends the inner pass leaves the outer one running, so both outer
    // records still get their first call.
    play({"stage-j-01", first_list_against_second, {}, lists},
         {
             {"both outer records", {}, {}, both, only({{outer_pass_cursor, 0}, {object_pass_cursor, 0}})},
             {"an outer record whose byte +0 is 2 is passed over",
              {other_outer.u8(0), 2},
              {},
              {{resident_80023870, outer}, {relation_test, outer}}},
             {"and so is one with bit 3",
              {other_outer.u8(0), 0x19},
              {},
              {{resident_80023870, outer}, {relation_test, outer}}},
             {"but not an inactive one", {other_outer.u8(0), 0}, {}, both},
             {"a kind-23 record with +0x47 at 2 is skipped", {inner.u8(0x47), 2}, {}, {{relation_test, outer, later}}},
             {"an inactive inner record uses up its count",
              {inner.u8(0), 0},
              {},
              {{relation_test, outer, later}},
              {{object_pass_cursor, 0}}},
             {"other inner kinds are left alone", {{inner.u8(2), 22}, {later.u8(2), 101}}, {}, {}},
             {"no test against a target record but for kind 101",
              {outer.u8(2), 100},
              {},
              {{resident_80023870, outer}, {resident_80023870, other_outer}}},
             {"a called routine that ends the inner pass",
              {},
              {resident_80023870, [](Machine& m) { m.set(object_pass_cursor, 0); }},
              {{resident_80023870, outer}, {resident_80023870, other_outer}}},
             {"one that ends the outer pass after the current outer record",
              {},
              {relation_test, [](Machine& m) { m.set(outer_pass_cursor, 0); }},
              {{resident_80023870, outer}, {relation_test, outer}}},
         });
}

TEST(StageJListPairs, TheCountsGateTheWalks) {
    const Values lists = listed(list_0, {outer}) + listed(list_1, {inner}) + kinds(outer, 4, 101) + kinds(inner, 1, 23);
    // The outer cursor is stored before the second list's count is tested, so with no second list
    // it stays at 1. Bytes 0 and 1 make the half word 0x0100, which passes: the outer cursor steps
    // to 0, the inner one is loaded with 0, and no pair is formed. With no first list the inner
    // cursor is not written.
    play({"stage-j-01", first_list_against_second, {}, lists},
         {
             // the second list's count is read as a half first: the byte after it counts, but only for that test
             {.name = "no second list",
              .given = {mem.u8(0x1F800150), 0},
              .calls = {},
              .stores = {{outer_pass_cursor, 1}}},
             {.name = "only the byte after the second list's count",
              .given = {mem.u8(0x1F800150), {0, 1}},
              .calls = {},
              .stores = {{outer_pass_cursor, 1}, {outer_pass_cursor, 0}, {object_pass_cursor, 0}}},
             {.name = "no first list",
              .given = {mem.u8(0x1F800144), 0},
              .calls = {},
              .stores = {{outer_pass_cursor, 0}}},
         });
}

TEST(StageJListPairs, AKind24RecordThatActsSetsTheOuterRecordsByte0To10) {
    // The outer record stays in hand at 10: a second kind-24 record finds it not 4, kind 23 still meets it.
    const Values lists = listed(list_0, {outer}) + listed(list_1, {inner, later, other_outer}) + kinds(outer, 4, 101)
                         + kinds(inner, 1, 24) + kinds(later, 1, 24) + kinds(other_outer, 1, 23);
    // Eligibility is tested before the inner pass and not again during it: 10 is binary 1010, with
    // bit 3 set, yet the kind-23 record further on is still called. The kind-24 branch looks for 4
    // each time, so one success stops later kind-24 calls, while an answer of 0 leaves 4 in place
    // and the next record is tried.
    play({"stage-j-01", first_list_against_second, {}, lists},
         {
             {"acts",
              {},
              {resident_800240FC, 1},
              {{resident_800240FC, outer, inner}, {resident_80023870, outer, other_outer}},
              {{outer.u8(0x5E), 1}, {outer.u8(0), 10}}},
             {"does not act",
              {},
              {},
              {{resident_800240FC, outer, inner}, {resident_800240FC, outer, later}, resident_80023870},
              {{outer.u8(0), 4}}},
             {"byte +0 not 4",
              {outer.u8(0), 5},
              {resident_800240FC, 1},
              {resident_80023870},
              {{outer.u8(0), 5}, {outer.u8(0x5E), 0}}},
         });
}

}  // namespace
}  // namespace test::passes
