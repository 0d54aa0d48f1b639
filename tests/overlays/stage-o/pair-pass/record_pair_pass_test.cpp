/*
 * Checks two routines of the stage-o-02 overlay by setting up memory, running them through play
 * and comparing calls, stores and final values row by row. The first walks one record list against
 * another and picks each pair's handling from the two type bytes. It counts its loops down in
 * outer_pass_cursor and object_pass_cursor, which live in memory where a called routine can change
 * them. The second is the tilted-slab contact routine, which the pass calls for one of those
 * pairings; its geometry is tested separately, with the sine and cosine supplied as answers.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

// The first two addresses are routines under test; tilted_slab_contact is also an expected callee
// of the first. The rest appear just as callees, whose arguments or answers the rows state.
constexpr Address first_list_against_second = 0x8010AD5C, tilted_slab_contact = 0x8010AB14, relation_test = 0x801092D4,
                  resident_800240FC = 0x800240FC, resident_isqrt = 0x80084080;
// outer and other_outer stand in the first list, inner and later in the second. last serves in
// either, depending on the test. link is in neither list: the pass reaches it through the word at
// inner's +0xC0.
constexpr Record outer = first, other_outer = second, inner = third, later = record(5), link = record(6),
                 last = record(7);
// The reach test writes its mark here, in the outer record and not in the inner one.
constexpr Place contact_flag = outer.u8(0x29);

/// A record's byte +0x00 and its type byte +0x02.
Values flags_and_type(Record record, int flags, int type) { return {record.u8(0), {flags, 0, type}}; }

// ---- the pass ----

TEST(StageORecordPairs, TheOuterTypeChoosesTheInnerTypesItIsPairedWith) {
    // One inner record, far out of reach, against one outer record; each row sets the two types.
    const Values lists = listed(list_0, {outer}) + listed(list_1, {inner}) + flags_and_type(outer, 4, 88)
                         + flags_and_type(inner, 1, 8) + Values{{inner.u32(0xC0), link}, {outer.s16(0x2E), 3000}};
    // Replaces both type bytes on top of the shared scene, so a row differs from the first one in
    // nothing but its pairing.
    auto types = [](int outer_type, int inner_type) {
        return Values{{outer.u8(2), outer_type}, {inner.u8(2), inner_type}};
    };
    // The callee shows which branch was taken: resident_isqrt stands for the reach test, which
    // types 1, 17 and 71 share. Its argument is 3000 * 3000 because the outer record's +0x2E is
    // 3000 and the link's coordinates are left unset. The type 8 row also expects contact_flag to
    // stay 0, as marking is left to the slab routine.
    play({"stage-o-02", first_list_against_second, {}, lists},
         {
             {"88 with type 8", {}, {}, {{tilted_slab_contact, outer, inner, link}}, {{contact_flag, 0}}},
             {"88 with type 1", types(88, 1), {}, {{resident_isqrt, 3000 * 3000}}},
             {"88 with type 17", types(88, 17), {}, {resident_isqrt}},
             {"88 with type 71", types(88, 71), {}, {resident_isqrt}},
             {"88 with types it is not paired with", types(88, 24), {}, {}},
             {"nor 100", types(88, 100), {}, {}},
             {"nor 9", types(88, 9), {}, {}},
             {"nor 0", types(88, 0), {}, {}},
             {"103 with 100", types(103, 100), {}, {{relation_test, outer, inner}}},
             {"another type with 100", types(102, 100), {}, {}},
             {"any other type with 24", types(5, 24), {}, {{resident_800240FC, outer, inner}}},
             {"103 with type 8", types(103, 8), {}, {}},
             {"103 with type 1", types(103, 1), {}, {}},
         });
}

// The two lists have different entry rules. An outer record takes part with +0x00 at 4, 1 or even
// 0, while an inner record needs bit 0 set, which is why 0xFE counts as inactive. Types 103 and
// 100 lead every pair to relation_test, so the calls list the pairs in order.
TEST(StageORecordPairs, EveryOuterRecordThatTakesPartIsPairedWithEveryActiveInnerOne) {
    const Values lists = listed(list_0, {outer, other_outer, last}) + listed(list_1, {inner, later})
                         + flags_and_type(outer, 4, 103) + flags_and_type(other_outer, 1, 103)
                         + flags_and_type(last, 0, 103) + flags_and_type(inner, 1, 100) + flags_and_type(later, 1, 100);
    // Both cursors are read back from memory after each call, and the last two rows depend on it.
    // A callee that zeroes object_pass_cursor cuts the inner list short after one record, but the
    // next outer record loads the count afresh. Zeroing outer_pass_cursor still lets the current
    // inner list finish, so outer meets later before the pass ends. Keeping either count in a
    // register alone would break these rows.
    play({"stage-o-02", first_list_against_second, {}, lists},
         {
             {"all three, inactive too",
              {},
              {},
              {{relation_test, outer, inner},
               {relation_test, outer, later},
               {relation_test, other_outer, inner},
               {relation_test, other_outer, later},
               {relation_test, last, inner},
               {relation_test, last, later}},
              {{outer_pass_cursor, 0}, {object_pass_cursor, 0}}},
             {"flags 2 are passed over",
              {other_outer.u8(0), 2},
              {},
              {{relation_test, outer}, relation_test, {relation_test, last}, relation_test}},
             {"and so is bit 3", {last.u8(0), 0x0B}, {}, {relation_test, relation_test, relation_test, relation_test}},
             {"an inactive inner record uses up its count",
              {inner.u8(0), 0xFE},
              {},
              {{relation_test, outer, later}, {relation_test, other_outer, later}, {relation_test, last, later}}},
             {"a routine that ends the inner loop",
              {},
              {relation_test, [](Machine& m) { m.set(object_pass_cursor, 0); }},
              {{relation_test, outer, inner}, {relation_test, other_outer, inner}, {relation_test, last, inner}}},
             {"one that ends the outer loop",
              {},
              {relation_test, [](Machine& m) { m.set(outer_pass_cursor, 0); }},
              {{relation_test, outer, inner}, {relation_test, outer, later}}},
         });
}

// outer is given flags 2, so it is passed over and the inner loop can first start at other_outer.
TEST(StageORecordPairs, TheCountsGateThePass) {
    const Values lists = listed(list_0, {outer, other_outer}) + listed(list_1, {inner}) + flags_and_type(outer, 2, 103)
                         + flags_and_type(inner, 1, 100);
    // The order of the stores shows where each check sits. The first list's count goes into
    // outer_pass_cursor before the second list is looked at, so an empty second list leaves 2
    // there. With the bytes 0 and 1 the halfword is nonzero and the outer loop runs: 2, 1 for the
    // skipped outer, 0 for other_outer. Only then is the count read as a byte, which stores 0 in
    // object_pass_cursor and pairs nothing.
    play({"stage-o-02", first_list_against_second, {}, lists},
         {
             // the second list's count is first read together with the byte after it
             {.name = "no second list",
              .given = {mem.u8(list_1.count), 0},
              .calls = {},
              .stores = {{outer_pass_cursor, 2}}},
             {.name = "only the byte after its count",
              .given = {mem.u8(list_1.count), {0, 1}},
              .calls = {},
              .stores =
                  {{outer_pass_cursor, 2}, {outer_pass_cursor, 1}, {outer_pass_cursor, 0}, {object_pass_cursor, 0}}},
             {.name = "no first list",
              .given = {mem.u8(list_0.count), 0},
              .calls = {},
              .stores = {{outer_pass_cursor, 0}}},
             {.name = "a passed-over record leaves the inner cursor alone",
              .given = {{mem.u8(list_0.count), 1}, {object_pass_cursor, 9}},
              .calls = {},
              .stores = {{outer_pass_cursor, 1}, {outer_pass_cursor, 0}}},
         });
}

// A type 24 inner record is tested only while the outer record's +0x00 is exactly 4. Writing 10
// there on a hit thus shuts out later type 24 records, yet the inner loop goes on and last, of
// type 100, still reaches relation_test.
TEST(StageORecordPairs, AType24HitSetsTheOuterRecordTo10ForLaterType24Records) {
    const Values lists = listed(list_0, {outer}) + listed(list_1, {inner, later, last}) + flags_and_type(outer, 4, 103)
                         + flags_and_type(inner, 1, 24) + flags_and_type(later, 1, 24) + flags_and_type(last, 1, 100);
    // A nonzero answer from resident_800240FC is the hit. Each cursor is lowered before its record
    // is handled, so the hit's two stores fall between 2 and 1: inner was taken at 2, later is
    // skipped at 1 and last is tested at 0. In the final row +0x5E stays 0 although the answer
    // would be a hit, because the call is not made.
    play({"stage-o-02", first_list_against_second, {}, lists},
         {
             {.name = "a hit",
              .answers = {resident_800240FC, 1},
              .calls = {{resident_800240FC, outer, inner}, {relation_test, outer, last}},
              .stores = {{outer_pass_cursor, 1},
                         {outer_pass_cursor, 0},
                         {object_pass_cursor, 3},
                         {object_pass_cursor, 2},
                         {outer.u8(0x5E), 1},
                         {outer.u8(0), 10},
                         {object_pass_cursor, 1},
                         {object_pass_cursor, 0}}},
             {"a miss",
              {},
              {},
              {{resident_800240FC, outer, inner}, {resident_800240FC, outer, later}, relation_test},
              {{outer.u8(0), 4}}},
             {"an outer +0x00 other than 4",
              {outer.u8(0), 5},
              {resident_800240FC, 1},
              {relation_test},
              {{outer.u8(0), 5}, {outer.u8(0x5E), 0}}},
         });
}

// A mark needs two things: a distance within the sum of both +0x80 reaches, and a height inside
// the window. The inner record's position is taken from its link record, while its reach and
// extent terms are its own.
TEST(StageORecordPairs, TheReachTestMarksTheOuterRecord) {
    // Reaches of 30 and 20; the extent terms give a window from the link record's y - 30 to its y.
    const Values scene =
        listed(list_0, {outer}) + listed(list_1, {inner}) + flags_and_type(outer, 4, 88) + flags_and_type(inner, 1, 17)
        + Values{{inner.u32(0xC0), link}, {outer.s16(0x2E), 100},  {outer.s16(0x36), -40}, {link.s16(0x2C), 70},
                 {link.s16(0x34), 0},     {outer.s16(0x32), 1000}, {link.s16(0x30), 1000}, {outer.s16(0x80), 30},
                 {inner.s16(0x80), 20},   {inner.u16(0x84), 10},   {outer.s16(0x86), 40},  {outer.u16(0x84), 20},
                 {inner.s16(0x86), -10}};
    // At the limit the differences are 30 and 40, giving 2500 and a root of 50, the summed reach.
    // With 32 the sum is 2624, whose whole root is 51. In the 16-bit row 0x7FF0 + 0x8000 is
    // 0xFFF0, or -16. For the window, the +0x84 terms add 10 + 20 to the height difference and the
    // +0x86 terms allow 40 - 10: height 1000 gives 30, height 970 gives 0 and height 969 gives -1,
    // which wraps to a large value and fails.
    play({"stage-o-02", first_list_against_second, {}, scene},
         {
             {"at the summed reach", {}, {}, {{resident_isqrt, 30 * 30 + 40 * 40}}, only({contact_flag, 1})},
             {"one further", {link.s16(0x2C), 68}, {}, {{resident_isqrt, 32 * 32 + 40 * 40}}, only()},
             {"the differences taken to 16 bits",
              {{outer.s16(0x2E), 0x7FF0}, {link.s16(0x2C), -0x8000}, {outer.s16(0x36), 0}},
              {},
              {{resident_isqrt, 16 * 16}},
              only({contact_flag, 1})},
             {"only the distance's low half counts",
              {},
              {resident_isqrt, 0x10000 + 50},
              {resident_isqrt},
              only({contact_flag, 1})},
             {"at the window's edge", {outer.s16(0x32), 1000 - 30}, {}, {resident_isqrt}, only({contact_flag, 1})},
             {"one further the sum wraps", {outer.s16(0x32), 1000 - 31}, {}, {resident_isqrt}, only()},
             {"a smaller window", {inner.s16(0x86), -11}, {}, {resident_isqrt}, only()},
         });
}

// ---- the tilted-slab contact routine ----

constexpr Record subject = record(1), slab = record(2), link_record = record(3);
// Both answers are fixed point with 4096 as one, so 2048 is a half.
constexpr Address resident_cos = 0x80083F50, resident_sin = 0x80083E80;
constexpr Place subject_y = subject.s16(0x32), slope_sense = slab.u8(3);

// A slab of half-length 200 and window 400 through (1000, 500, 2000); the subject's extent terms are 20 and 40.
const Values slab_scene{{subject.s16(0x2E), 700},      {subject.s16(0x32), 500},       {subject.s16(0x36), 2000},
                        {subject.s16(0x84), 20},       {subject.s16(0x86), 40},        {slab.s16(0x80), 200},
                        {slab.s16(0x82), 400},         {link_record.s16(0x2C), 1000},  {link_record.s16(0x30), 500},
                        {link_record.s16(0x34), 2000}, {link_record.s16(0x0C), 0x123}, {subject.u8(0x29), 0}};

// Cosine 1 and sine one half: at dz = 100 the face offset h is 50, or -50 with the other slope sense.
const Answers tilted{{resident_cos, 4096}, {resident_sin, 2048}};

// The coarse window comes first: rows outside it in x, y or z expect no calls, so the angle is
// looked up only for a subject near enough. The x range lies on one side of the link record, from
// 400 to 1000, whereas y and z reach 200, half the window of 400, to either side.
TEST(StageOTiltedSlabContact, TheSubjectIsMarkedWithinTheBand) {
    const Values on{{subject.u8(0x29), 1}};
    // With the sine at 0 the face stays at y 500 and the band is 64 to each side. Both ends are
    // inclusive: 416 + 20 touches 436 and 584 - 20 touches 564. The last row starts with the mark
    // set and misses the band, so a miss must not write 0.
    play({"stage-o-02", tilted_slab_contact, {subject, slab, link_record}, slab_scene},
         {
             {.name = "asks the tilt's cosine and sine",
              .answers = {{resident_cos, 4096}, {resident_sin, 0}},
              .calls = {{resident_cos, 0x123}, {resident_sin, 0x123}},
              .holds = only(on)},
             {.name = "at the far edge in x",
              .given = {subject.s16(0x2E), 400},
              .answers = {resident_sin, 0},
              .holds = only(on)},
             {.name = "at the link record's x",
              .given = {subject.s16(0x2E), 1000},
              .answers = {resident_sin, 0},
              .holds = only(on)},
             {.name = "past it", .given = {subject.s16(0x2E), 1001}, .calls = {}, .holds = only()},
             {.name = "beyond the far edge", .given = {subject.s16(0x2E), 399}, .calls = {}, .holds = only()},
             {.name = "out of the window in z", .given = {subject.s16(0x36), 2201}, .calls = {}, .holds = only()},
             {.name = "out of the window in y", .given = {subject_y, 701}, .calls = {}, .holds = only()},
             // a level slab: the band runs from 436 to 564, the subject's extent terms from y - 20 to y + 20
             {.name = "y + 20 at the band's start",
              .given = {subject_y, 416},
              .answers = {resident_sin, 0},
              .holds = only(on)},
             {.name = "one short of it", .given = {subject_y, 415}, .answers = {resident_sin, 0}, .holds = only()},
             {.name = "y - 20 at the band's end",
              .given = {subject_y, 584},
              .answers = {resident_sin, 0},
              .holds = only(on)},
             {.name = "one past it", .given = {subject_y, 585}, .answers = {resident_sin, 0}, .holds = only()},
             {.name = "a mark is never cleared",
              .given = {{subject_y, 585}, {subject.u8(0x29), 1}},
              .answers = {resident_sin, 0},
              .holds = only()},
         });
}

// The rise and run are the half-length times sine and cosine, here 100 and 200. The face offset h
// is dz * rise / run, so dz = 100 gives 50.
TEST(StageOTiltedSlabContact, TheTiltMovesTheFace) {
    const Values at_100{{subject.s16(0x36), 2100}};
    // With h = 50 the band is centred on 450 and ends at 514, which 534 - 20 just touches. The
    // other slope sense centres it on 550, from 486 to 614, and 535 then fits. At dz = 200, equal
    // to the run, h is 100 and the centre is 400, the height used in the last row.
    play({"stage-o-02", tilted_slab_contact, {subject, slab, link_record}, slab_scene + at_100},
         {
             {.name = "within the band about yP - h",
              .given = {subject_y, 534},
              .answers = tilted,
              .holds = only({subject.u8(0x29), 1})},
             {.name = "one past it", .given = {subject_y, 535}, .answers = tilted, .holds = only()},
             {.name = "the other slope sense negates the rise",
              .given = {{subject_y, 535}, {slope_sense, 1}},
              .answers = tilted,
              .holds = only({subject.u8(0x29), 1})},
             {.name = "beyond the slab's end",
              .given = {{subject.s16(0x36), 2201}, {slab.s16(0x82), 1000}},
              .answers = tilted,
              .holds = only()},
             {.name = "at its end",
              .given = {{subject.s16(0x36), 2200}, {slab.s16(0x82), 1000}, {subject_y, 400}},
              .answers = tilted,
              .holds = only({subject.u8(0x29), 1})},
         });
}

// The end check has to compare magnitudes, since both dz and the run can be negative.
TEST(StageOTiltedSlabContact, TheSlabsEndHoldsForANegativeDzAndEitherSignOfTheRun) {
    // A run of 100 (the cosine of one half, or its negative) against a half-length of 200: at dz = -100 the subject
    // is at the slab's end, one further it is beyond it.
    const Answers forward{{resident_cos, 2048}, {resident_sin, 2048}},
        backward{{resident_cos, -2048}, {resident_sin, 2048}};
    const Values on{{subject.u8(0x29), 1}};
    // Each height sits on the face, so the band cannot be what rejects a row. Forward, h is -100 *
    // 100 / 100 = -100 and the face is at 600; backward, the run of -100 turns h into 100 and the
    // face is at 400. One unit further moves the face by only 1, leaving the end check to decide.
    play({"stage-o-02", tilted_slab_contact, {subject, slab, link_record}, slab_scene},
         {
             {.name = "at the end, dz = -100",
              .given = {{subject.s16(0x36), 1900}, {subject_y, 600}},
              .answers = forward,
              .holds = only(on)},
             {.name = "beyond it",
              .given = {{subject.s16(0x36), 1899}, {subject_y, 600}},
              .answers = forward,
              .holds = only()},
             {.name = "at the end of a backward run",
              .given = {{subject.s16(0x36), 1900}, {subject_y, 400}},
              .answers = backward,
              .holds = only(on)},
             {.name = "beyond that",
              .given = {{subject.s16(0x36), 1899}, {subject_y, 400}},
              .answers = backward,
              .holds = only()},
         });
}

// The quotient is also checked where the routine keeps it, at +0x10 of its 48-byte frame. With h =
// -1 the face moves to 501, so the subject at 500 is still inside the band and gets its mark.
TEST(StageOTiltedSlabContact, AZeroRunDividesByZeroWithoutFault) {
    // No run: at dz = 0 the face offset is the console's quotient of 0 by 0, -1.
    play({"stage-o-02", tilted_slab_contact, {subject, slab, link_record}, slab_scene},
         {{.name = "a zero run",
           .answers = {{resident_cos, 0}, {resident_sin, 2048}},
           .holds = {{frame(48).u32(0x10), 0xFFFFFFFF}, {subject.u8(0x29), 1}}}});
}

}  // namespace
}  // namespace test::passes
