/*
 * Checks which routines a pass calls when it pairs a linked chain of records with the records of
 * list 1, and then what one of them, the swing point contact, does to the records it is given. The
 * pass loads list 1's count into object_pass_cursor again for each chain record it takes, so a
 * routine that zeroes the cursor ends the walk for that chain record alone. The contact rows
 * expect that zero wherever a contact is reported.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Address pair_chain_with_list_one = 0x8010A5F8, touch_swing_point = 0x80109C64, resident_800216B4 = 0x800216B4,
                  resident_80020F7C = 0x80020F7C, resident_8001E860 = 0x8001E860;
constexpr Record fourth = record(4), next_chain = record(6), reference_1 = record(7), reference_2 = record(8),
                 reference_3 = record(9);
constexpr Place record_158 = mem.u32(0x800E7FD8);

// The chain is linked, not counted: the word at 0x800F2738 points to the first record, +0x24 to
// the next, and a zero in either place ends it.
const Values chain{
    {mem.u32(0x800F2738), acting}, {acting.u8(0), 1}, {acting.u32(0x24), next_chain}, {next_chain.u8(0), 1}};

Values listed_kinds() {
    return {chain,
            listed(list_1, {first, second, third, fourth}),
            active(first, 7),
            active(second, 18),
            active(third, 23),
            active(fourth, 8),
            {first.u32(0xC0), reference_1},
            {second.u32(0xC0), reference_2},
            {third.u32(0xC0), reference_3}};
}

// Three list records make four calls, because kind 18 gets resident_800216B4 and then
// resident_80020F7C as well. Apart from the 0 for resident_800216B4, the argument after the list
// record is the one found at its +0xC0.
const Calls one_record{{touch_swing_point, acting, first, reference_1},
                       {resident_800216B4, acting, second, 0},
                       {resident_80020F7C, acting, second, reference_2, 0x1200},
                       {resident_80020F7C, acting, third, reference_3, 0x1200}};

TEST(ChainAgainstList1, EachKindGetsItsRoutine) {
    // The second four of the eight calls belong to next_chain and are matched by routine alone. In
    // the row of passed-over chain records the cursor starts at 9 and nothing may be stored; a
    // walk begun for either record would have replaced the 9 with the list's count.
    play({"stage-h-01", pair_chain_with_list_one, {}, listed_kinds()},
         {
             {"every chain record is paired with the kinds 7, 18 and 23",
              {},
              {},
              {one_record[0], one_record[1], one_record[2], one_record[3], touch_swing_point, resident_800216B4,
               resident_80020F7C, resident_80020F7C},
              {object_pass_cursor, 0}},
             {"inactive and other records use up their count",
              {{first.u8(0), 0}, {second.u8(2), 24}, {third.u8(2), 100}, {next_chain.u8(0), 0}},
              {},
              {},
              {object_pass_cursor, 0}},
             {"a chain record whose +0x2B is set, or that is inactive, is passed over",
              {{acting.u8(0x2B), 1}, {next_chain.u8(0), 0}, {object_pass_cursor, 9}},
              {},
              {},
              only()},
             {"a contact at the swing point ends the walk for that chain record",
              {},
              {touch_swing_point, sets({object_pass_cursor, 0}, 0)},
              {{touch_swing_point, acting}, {touch_swing_point, next_chain}}},
         });
}

TEST(ChainAgainstList1, SubKind2AndTheMainActors158RecordAreExcluded) {
    const Values lone_kind_23{chain, listed(list_1, {third}), active(third, 23), {third.u32(0xC0), reference_3}};
    // With one chain record and one list record, an empty call list means that this very pair was
    // refused. Sub-kind 2 blocks resident_80020F7C but not resident_800216B4, so kind 18 keeps one
    // of its two calls.
    play({"stage-h-01", pair_chain_with_list_one, {}, {lone_kind_23, {acting.u32(0x24), 0}}},
         {
             {"sub-kind 2, whatever orders the tests", {third.u8(0x47), 2}, {}, {}},
             {"the record that the main actor's +0x158 names", {record_158, third}, {}, {}},
             {"the same with a chain record's +0x02 of 0", {{record_158, third}, {acting.u8(2), 0}}, {}, {}},
             {"a chain record's +0x02 of 0 calls resident_80020F7C for the rest",
              {acting.u8(2), 0},
              {},
              {{resident_80020F7C, acting, third, reference_3, 0x1200}}},
             {"a kind-18 record of sub-kind 2 still gets resident_800216B4",
              {{third.u8(2), 18}, {third.u8(0x47), 2}},
              {},
              {{resident_800216B4, acting, third, 0}}},
         });
}

TEST(ChainAgainstList1, EmptyListsEndAtOnce) {
    // The count is tested as a halfword but walked by its low byte. 0x0100 passes the test and
    // gives a count of 0, so the cursor is stored as 0; with a zero halfword or no chain the 9
    // stays.
    play({"stage-h-01", pair_chain_with_list_one, {}, {listed_kinds(), {object_pass_cursor, 9}}},
         {
             {"no list entries", {mem.s16(0x1F800150), 0}, {}, {}, only()},
             {"no chain", {mem.u32(0x800F2738), 0}, {}, {}, only()},
             {"a count of 0 under a nonzero halfword starts empty walks",
              {mem.s16(0x1F800150), 0x0100},
              {},
              {},
              only({object_pass_cursor, 0})},
         });
}

// ---- the swing point ----

constexpr Record reference = record(5);
constexpr Place x = acting.u16(0x2E), y = acting.u16(0x32), z = acting.u16(0x36);

// The reference point at (1000, 500, 2000); with angle 0 the swing point's y is the reference point's plus 110.
const Values swing{
    {reference.u16(0x2C), {1000, 0, 500, 0, 2000}},
    {acting.u16(0x2E), {1030, 0, 610, 0, 2000}},
    {acting.s16(0x80), 10},
    {first.s16(0x80), 20},
    {acting.s16(0x86), 10},
    {first.s16(0x86), 10},
    {acting.u8(0x5F), 16},
    {acting.u16(0x56), 0x0FF0},
};
// 4096 stands for 1, so the swing point is at (1000, 610, 2000). Acting is then 30 away in x,
// exactly the sum 10 + 20 of the two +0x80 values: the scene sits on the edge of reach.
const Answers level{{math::sin, 0}, {math::cos, 4096}};
const Calls reported{etc, {resident_8001E860, acting, first, reference, 0x200}};
const Values ended{object_pass_cursor, 0};
// The calls show how far a refused pair got: the second cos, needed for the height, comes after
// isqrt and is left out when the distance is already too great.
const Calls measured{math::sin, math::sin, math::cos, math::isqrt}, measured_high{measured, math::cos};

// At +0x46 = 3 the angle is 0x100 + 0x800 = 0x900 and the radius 30: cos -1 gives x = 1000 - 30 =
// 970, sin one half gives z = 2000 - 15 = 1985. At 4 the point lies 110 / 2 = 55 off in x and z,
// at (945, 500, 2055), and y is stored as 510. Across the wrap, 0x000E - 0xFFF0 is 30 in 16 bits,
// so isqrt gets 900. Heights from 610 to 630 pass.
const Rows swing_rows{
    {"A +0x5F not 16: B is marked",
     {acting.u8(0x5F), 15},
     level,
     reported,
     only({{first.u8(0x2B), 1}, {first.u8(0x5F), 0xFF}, ended})},
    {"A +0x46 = 3: pushed onto the circle at its push-out angle plus half a turn",
     {{acting.u8(0x46), 3}, {acting.s16(0x68), 0x100}},
     {{math::sin, {0, 0, 2048}}, {math::cos, {4096, 4096, -4096}}},
     {etc, {math::cos, 0x900}, {math::sin, 0x900}, {resident_8001E860, acting, first, reference, 0x200}},
     only({{x, 970}, {y, 610}, {z, 1985}, ended})},
    {"A +0x46 = 4: set onto the swing point",
     {{acting.u8(0x46), 4}, {acting.u16(0x2E), 975}, {acting.u16(0x36), 2055}, {acting.u16(0x32), 500}},
     {{math::sin, {4096, 2048}}, {math::cos, {2048, 0}}},
     reported,
     only({{x, 945}, {y, 510}, {z, 2055}, ended})},
    {"A +0x46 = 8: A unchanged", {acting.u8(0x46), 8}, level, reported, only(ended)},
    {"the differences count by their low halves, across the wrap",
     {{reference.u16(0x2C), 0xFFF0}, {x, 0x000E}},
     level,
     {etc, {math::isqrt, 900}, etc},
     {ended}},
    {"one unit out of reach", {x, 1031}, level, measured, only()},
    {"just inside the height window", {y, 630}, level, reported, {ended}},
    {"one past it", {y, 631}, level, measured_high, only()},
    {"a negative height value wraps and fails", {y, 609}, level, measured_high, only()},
};

TEST(SwingPointContact, MovesTheChainRecordOrMarksTheOther) {
    play({"stage-h-01", touch_swing_point, {acting, first, reference}, swing}, swing_rows);
}

TEST(SwingPointContact, StandsInStageDToo) {
    play({"stage-d-05", 0x80110024, {acting, first, reference}, swing}, swing_rows);
}

}  // namespace
}  // namespace test::passes
