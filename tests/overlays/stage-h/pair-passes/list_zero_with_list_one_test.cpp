/*
 * Checks the pass that pairs list 0's records, the outer ones, with list 1's, and the relation
 * test it calls when a kind-106 outer record meets a kind-100 inner one. Two cursors in memory
 * count the walks down, outer_pass_cursor and object_pass_cursor, so a routine called from the
 * pass can end the inner walk by zeroing the second. The relation test either does nothing or
 * takes one of two outcomes, far or meeting, which the rows tell apart by the bytes stored.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Address pair_list_zero_with_list_one = 0x8010A2D4, relation_test = 0x80109320, resident_80023870 = 0x80023870,
                  resident_800240FC = 0x800240FC, resident_800782B0 = 0x800782B0, resident_turn_direction = 0x80077768,
                  resident_isqrt = 0x80084080;
constexpr Record outer = first, other_outer = second, inner = third, later = record(5), reference = record(6);
constexpr Place follow_mode_byte = mem.u8(0x1F800246);

// ---- the pass ----

Values kinds(Record record, int flags, int kind) { return {record.u8(0), {flags, 0, kind}}; }

TEST(StageHListPairs, EveryEligibleOuterRecordIsPairedWithTheActiveInnerOnes) {
    // Two outer records against a kind-23 and a kind-100 record; the relation test is only for kind 106.
    const Values lists = listed(list_0, {outer, other_outer}) + listed(list_1, {inner, later}) + kinds(inner, 1, 23)
                         + kinds(later, 1, 100) + Values{{inner.u32(0xC0), reference}} + kinds(outer, 4, 106)
                         + kinds(other_outer, 1, 5);
    // Of the two outer records the kind-106 one alone reaches the relation test, so the kind-100
    // record appears once here and the kind-23 record twice.
    const Calls both{{resident_80023870, outer, inner, reference},
                     {relation_test, outer, later},
                     {resident_80023870, other_outer, inner, reference}};
    // Flags 4 and 1 both let an outer record through. 0x19 has bit 0 set as well as bit 3, so that
    // row shows bit 3 overruling bit 0. When the handler zeroes the cursor, the kind-100 record is
    // not reached for the first outer record, yet the second outer record still gets an inner walk
    // of its own.
    play({"stage-h-01", pair_list_zero_with_list_one, {}, lists},
         {
             {"both outer records", {}, {}, both, {{outer_pass_cursor, 0}, {object_pass_cursor, 0}}},
             {"an outer record of flags 2 is passed over",
              {other_outer.u8(0), 2},
              {},
              {{resident_80023870, outer}, {relation_test, outer}}},
             {"and so is one with bit 3",
              {other_outer.u8(0), 0x19},
              {},
              {{resident_80023870, outer}, {relation_test, outer}}},
             {"an inactive inner record uses up its count",
              {inner.u8(0), 0},
              {},
              {{relation_test, outer, later}},
              {{object_pass_cursor, 0}}},
             {"inner kinds that nobody handles", {{inner.u8(2), 22}, {later.u8(2), 101}}, {}, {}},
             {"no relation test but for kind 106",
              {outer.u8(2), 105},
              {},
              {{resident_80023870, outer}, {resident_80023870, other_outer}}},
             {"a handler that ends the inner walk",
              {},
              {resident_80023870, [](Machine& m) { m.set(object_pass_cursor, 0); }},
              {{resident_80023870, outer}, {resident_80023870, other_outer}}},
         });
}

// The host enters the inner record's kind switch at the test for kind 100, with the frame open and the registers as
// they stand: from there the console takes only kind 100, and a kind-23 record is not handed on.
TEST(StageHListPairs, EnteredAtTheTestForKind100) {
    // The sixth word from +16, at +36 of the open frame, is the return address that .exit expects.
    // Both cursors are 0, so this record is the last of both walks and the pass returns right
    // after it.
    const Values caller = Values{{stack.u32(16), {outer, 0, 0, 0, 0, 0x80109000}},
                                 {s0, outer},
                                 {a1, inner},
                                 {outer_pass_cursor, 0},
                                 {object_pass_cursor, 0},
                                 {inner.u32(0xC0), reference}}
                          + kinds(inner, 1, 23) + kinds(outer, 4, 106);
    // The inner record's kind byte is 23 in both rows. The kind has already been read into v1 at
    // this point, so the register alone decides.
    play({"stage-h-06", 0x8010A3C0, {}, caller},
         {
             {.name = "kind 23 is passed", .given = {v1, 23}, .calls = {}, .exit = 0x80109000},
             {.name = "kind 100 is related",
              .given = {v1, 100},
              .calls = {{relation_test, outer, inner}},
              .exit = 0x80109000},
         });
}

TEST(StageHListPairs, TheCountsGateTheWalks) {
    const Values lists = listed(list_0, {outer}) + listed(list_1, {inner}) + kinds(outer, 4, 106) + kinds(inner, 1, 23);
    // The stores show the order of the tests: the outer count is stored first, and list 1's
    // halfword is tested after it. Bytes {0, 1} read as 0x0100, so the outer walk runs, taking its
    // cursor from 1 to 0, and the inner count stored is 0.
    play({"stage-h-01", pair_list_zero_with_list_one, {}, lists},
         {
             // list 1's count is read as a half first: the byte after it counts, but only for that test
             {.name = "no list 1", .given = {mem.u8(0x1F800150), 0}, .calls = {}, .stores = {{outer_pass_cursor, 1}}},
             {.name = "only the byte after list 1's count",
              .given = {mem.u8(0x1F800150), {0, 1}},
              .calls = {},
              .stores = {{outer_pass_cursor, 1}, {outer_pass_cursor, 0}, {object_pass_cursor, 0}}},
             {.name = "no list 0", .given = {mem.u8(0x1F800144), 0}, .calls = {}, .stores = {{outer_pass_cursor, 0}}},
         });
}

TEST(StageHListPairs, AnOuterRecordWithFlags4TakesTheKind24Outcome) {
    // The outer record stays the outer record after the kind-24 outcome: a second kind-24 record finds its flags not
    // 4, kind 23 is still handled.
    const Values lists = listed(list_0, {outer}) + listed(list_1, {inner, later, other_outer}) + kinds(outer, 4, 106)
                         + kinds(inner, 1, 24) + kinds(later, 1, 24) + kinds(other_outer, 1, 23);
    // The outcome sets the flags to 10, which includes bit 3, but an outer record's eligibility is
    // tested when it is taken and not again for each inner one, so kind 23 is still handled. Flags
    // of 5 contain bit 2 and still bring no call: for kind 24 they must equal 4.
    play({"stage-h-01", pair_list_zero_with_list_one, {}, lists},
         {
             {"resident_800240FC answers 1",
              {},
              {resident_800240FC, 1},
              {{resident_800240FC, outer, inner}, {resident_80023870, outer, other_outer}},
              {{outer.u8(0x5E), 1}, {outer.u8(0), 10}}},
             {"resident_800240FC answers 0",
              {},
              {},
              {{resident_800240FC, outer, inner}, {resident_800240FC, outer, later}, resident_80023870},
              {{outer.u8(0), 4}}},
             {"flags not 4",
              {outer.u8(0), 5},
              {resident_800240FC, 1},
              {resident_80023870},
              {{outer.u8(0), 5}, {outer.u8(0x5E), 0}}},
         });
}

// ---- the relation test ----

const Values relation_scene{{outer.u8(0), 4},
                            {outer.s16(0x56), 0x300},
                            {inner.s16(0x2E), 100},
                            {inner.s16(0x36), -50},
                            {inner.u32(0xC0), reference}};

// The meeting outcome turns the flags from 4 to 10, so a second test of the same outer record
// would do nothing.
const Values met{{inner.u8(0x29), 1}, {outer.u8(0), 10}, {outer.u8(4), 2},
                 {outer.u8(6), 2},    {outer.u8(5), 3},  {follow_mode_byte, 3}};

// A whole turn is 0x1000, so 0x0F00 is -256, and 0x1F00 comes to the same once the whole turn is
// dropped; both limits, -256 and +256, still count as a meeting. The heading answer 0x1F000 is cut
// to 16 bits and sign-extended: 0xF000 is -0x1000. In the wrapping row 0x7FFF - (-0x7FFF) is
// 0xFFFE, or -2, so isqrt gets 4 and the records count as near. A distance of 256 is near, 257 is
// far.
const Rows relation_rows{
    {.name = "flags not 4", .given = {outer.u8(0), 5}, .calls = {}, .holds = only()},
    {.name = "a far outcome before", .given = {outer.u8(0x2B), 1}, .calls = {}, .holds = only()},
    {.name = "asks the heading and the turn toward it",
     .answers = {{resident_800782B0, 0x1F000}, {resident_turn_direction, 0}},
     .calls = {{resident_800782B0, outer + 0x2C, 100, -50},
               {resident_turn_direction, 0x300, -0x1000, 0},
               {resident_800240FC, outer, inner}}},
    // not facing it, resident_turn_direction nonzero: the distance in x and z decides, taken to 16 bits
    {.name = "near enough",
     .given = {{outer.s16(0x2E), 100 + 256}, {outer.s16(0x36), -50}},
     .answers = {resident_turn_direction, 1},
     .calls = {resident_800782B0, resident_turn_direction, {resident_isqrt, 256 * 256}},
     .holds = only()},
    {.name = "far off",
     .given = {{outer.s16(0x2E), 100 + 257}, {outer.s16(0x36), -50}},
     .answers = {resident_turn_direction, 1},
     .calls = {resident_800782B0, resident_turn_direction, resident_isqrt},
     .stores = {{outer.u8(0x2B), 1}, {follow_mode_byte, 0}}},
    {.name = "the differences wrap",
     .given = {{outer.s16(0x2E), 0x7FFF}, {inner.s16(0x2E), -0x7FFF}, {inner.s16(0x36), 0}},
     .answers = {resident_turn_direction, 1},
     .calls = {resident_800782B0, resident_turn_direction, {resident_isqrt, 4}},
     .holds = only()},
    // facing it: the resident test answers nonzero, and the reference record's angle within 0x100 of 0
    {.name = "the resident test answers 0",
     .answers = {resident_turn_direction, 0},
     .calls = {resident_800782B0, resident_turn_direction, resident_800240FC},
     .holds = only()},
    {.name = "-256", .given = {reference.u16(8), 0x0F00}, .answers = {resident_800240FC, 1}, .stores = met},
    {.name = "+256", .given = {reference.u16(8), 0x0100}, .answers = {resident_800240FC, 1}, .stores = met},
    {.name = "an angle past a whole turn",
     .given = {reference.u16(8), 0x1F00},
     .answers = {resident_800240FC, 1},
     .stores = met},
    {.name = "-257", .given = {reference.u16(8), 0x0EFF}, .answers = {resident_800240FC, 1}, .holds = only()},
    {.name = "+257", .given = {reference.u16(8), 0x0101}, .answers = {resident_800240FC, 1}, .holds = only()},
};

TEST(StageHRelationTest, FarOutcomeOrMeetingOutcome) {
    play({"stage-h-01", relation_test, {outer, inner}, relation_scene}, relation_rows);
}

TEST(StageHRelationTest, StagesJLAndOHoldTheSameTest) {
    // The same rows run at three more addresses, so an expectation changed in them has to hold for
    // four copies of the test.
    play({"stage-j-01", 0x80109314, {outer, inner}, relation_scene}, relation_rows);
    play({"stage-l-01", 0x80109308, {outer, inner}, relation_scene}, relation_rows);
    play({"stage-o-02", 0x801092D4, {outer, inner}, relation_scene}, relation_rows);
}

TEST(StageHRelationTest, TheFlowControllersEntryReturnsThroughTheCallersFrame) {
    const Values caller{{s0, outer}, {s1, inner}, {ra, 0x80109000}};
    // From this entry s0 and s1 keep the values they have in the registers, and the return goes to
    // the address in ra, not to one read from the stack. What is left to do is to free the 32-byte
    // frame.
    play({"stage-h-01", 0x80109450, {}, caller}, {{.name = "returns",
                                                   .calls = {},
                                                   .holds = only({{s0, outer}, {s1, inner}, {sp, stack + 32}}),
                                                   .exit = 0x80109000}});
}

}  // namespace
}  // namespace test::passes
