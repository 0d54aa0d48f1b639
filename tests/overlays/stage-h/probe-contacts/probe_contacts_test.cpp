/*
 * Checks how a probe point on the acting record is tested against other records, first as a single
 * swing-point test and then as a walk over a list. The walk picks a step by each record's kind,
 * and a hit stores the hit kind and the record, clears the cursor and ends the walk. The steps are
 * also entered directly, where the value left in v0 tells a hit from the ways of missing. Some row
 * sets run against a second stage's copy of the routine.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Address test_probe_contact = 0x80109AEC, probe_pass = 0x8010AB94, probe_pass_kind_7_step = 0x8010AD58,
                  probe_pass_kind_23_step = 0x8010ADA8, resident_80024BD8 = 0x80024BD8;
constexpr Record reference = record(5), second_reference = record(6);
constexpr Place probe_reach = mem.s32(0x1F800088), contact_object_ptr = mem.u32(0x1F800080),
                contact_link_ptr = mem.u32(0x1F800084);
constexpr Place hit_kind = acting.u8(0x164), first_length = acting.u16(0x156);
constexpr Address scratchpad_base_left = 0x1F800000;  // the answer that a hit leaves in v0

// ---- the probe point at a swing point ----

// The reference record at (1000, 500, 2000); with angle 0 the swing point's y is the reference's + 110.
const Values swing{
    {reference.u16(0x2C), {1000, 0, 500, 0, 2000}},
    {acting.u16(0x14C), {1030, 610, 2000}},
    {first.s16(0x80), 20},
    {probe_reach, 10},
    {first.s16(0x86), 20},
};
// A sine of 0 and a cosine of 4096, which stands for 1, hang the point straight along y: 500 + 110
// = 610, with x and z unchanged. The probe in swing is then 30 away in x, exactly the reach of 20
// + 10.
const Answers level{{math::sin, 0}, {math::cos, 4096}};
// A hit stores the length 110 and the reference; a miss must store nothing.
const Values reached{{first_length, 110}, {contact_link_ptr, reference}};

// In the heading row, 110 times sine 4096 is 110 outwards, and the heading's two factors of 2048
// halve it to 55. The point is then (945, 500, 2055), so the probe at x 975 is 30 away and isqrt
// gets 900. The window is 0 to 20 above the point's y; a half height of -1 turns 630 into an
// offset of 19 against a limit of 18.
const Rows swing_rows{
    {"within reach and window", {}, level, {etc}, only(reached), 1},
    {"the point swings out along the record's heading",
     {{acting.u16(0x14C), {975, 500, 2055}}, {first.s16(0x56), 0x123}, {reference.s16(0x0C), 0x321}},
     {{math::sin, {4096, 2048}}, {math::cos, {2048, 0}}},
     {{math::sin, 0x321}, {math::sin, 0x123}, {math::cos, 0x123}, {math::isqrt, 900}, {math::cos, 0x321}},
     only(reached),
     1},
    {"the differences count by their low halves, across the wrap",
     {{reference.u16(0x34), 0xFFF0}, {acting.u16(0x150), 0x000E}, {acting.u16(0x14C), 1000}},
     level,
     {etc, {math::isqrt, 900}, etc},
     only(reached),
     1},
    {"one unit out of reach", {acting.u16(0x14C), 1031}, level, {etc}, only(), 0},
    {"a negative probe reach shrinks it", {{probe_reach, -5}, {acting.u16(0x14C), 1016}}, level, {etc}, only(), 0},
    {"the edge of the window", {acting.u16(0x14E), 630}, level, {etc}, only(reached), 1},
    {"one past it", {acting.u16(0x14E), 631}, level, {etc}, only(), 0},
    {"a y one short of the point's wraps", {acting.u16(0x14E), 609}, level, {etc}, only(), 0},
    {"a half height of -1 moves the window",
     {{acting.u16(0x68), 0xFFFF}, {acting.u16(0x14E), 611}},
     level,
     {etc},
     {},
     1},
    {"and narrows it by 2", {{acting.u16(0x68), 0xFFFF}, {acting.u16(0x14E), 630}}, level, {etc}, only(), 0},
};

TEST(ProbeContactTest, StoresTheReferenceOnAHit) {
    play({"stage-h-01", test_probe_contact, {acting, first, reference}, swing}, swing_rows);
}

// The same rows must hold for both copies, so a changed expectation here binds stage D as well.
TEST(ProbeContactTest, StandsInStageDToo) {
    play({"stage-d-05", 0x8011040C, {acting, first, reference}, swing}, swing_rows);
}

// ---- the walk and its steps ----

const Values kind_23_hit{{first.u8(0x29), 1},         {hit_kind, 1},           {acting.u8(0x15C), 0},
                         {contact_object_ptr, first}, {object_pass_cursor, 0}, {acting.u16(0x152), 0x20 + 0x10 - 12}};
// On a hit the two reaches give 0x20 + 0x10 - 12 = 0x24 at + 0x152; with both at 0 the sum is -12,
// stored as 0xFFF4. The 9 at + 0x15C makes the clearing to 0 visible.
const Values kind_23_reaches{{first.s16(0x80), 0x20}, {acting.s16(0x80), 0x10}, {acting.u8(0x15C), 9}};

TEST(ProbePass, TheFirstHitEndsTheWalk) {
    const Record kind_8 = record(4);
    // The order of the list matters: kind 8 has no step, second is tried as kind 7, third is
    // passed over for its sub-kind 2, and first is tried last. The result is whatever
    // contact_object_ptr holds at the end, so a walk without a hit returns the old 0x80001234.
    const Values list{listed(list_1b, {kind_8, second, third, first}),
                      active(kind_8, 8),
                      active(second, 7),
                      active(third, 23),
                      active(first, 23),
                      {third.u8(0x47), 2},
                      {second.u32(0xC0), second_reference},
                      {first.u32(0xC0), reference},
                      {contact_object_ptr, 0x80001234},
                      kind_23_reaches};
    play({"stage-h-01", probe_pass, {acting}, list},
         {
             {"no hit leaves contact_object_ptr as it was",
              {},
              {},
              {{test_probe_contact, acting, second, second_reference}, {resident_80024BD8, acting, first, reference}},
              only({object_pass_cursor, 0}),
              0x80001234},
             {"a kind-23 hit",
              {},
              {resident_80024BD8, 1},
              {test_probe_contact, resident_80024BD8},
              only(kind_23_hit),
              first},
             {"reaches of 0",
              {{first.s16(0x80), 0}, {acting.s16(0x80), 0}},
              {resident_80024BD8, 1},
              {etc},
              {acting.u16(0x152), 0xFFF4}},
             {"a swing point ends the walk",
              {},
              {test_probe_contact, 1},
              {test_probe_contact},
              only({{hit_kind, 3}, {contact_object_ptr, second}, {object_pass_cursor, 0}}),
              second},
             {"inactive records use up their count",
              {{second.u8(0), 0}, {first.u8(0), 0}},
              {},
              {},
              only({object_pass_cursor, 0}),
              0x80001234},
             {"an empty list", {mem.u8(0x1F800152), 0}, {}, {}, only({object_pass_cursor, 0}), 0x80001234},
         });
}

TEST(ProbePass, StepsOnTheirOwn) {
    // The cursor starts at 5 so that a hit's clearing shows, and so does a miss leaving it alone.
    const Values swinging{{first.u32(0xC0), reference}, {object_pass_cursor, 5}};
    play({"stage-h-01", probe_pass_kind_7_step, {acting, first}, swinging},
         {
             {"a swing point",
              {},
              {test_probe_contact, 1},
              {{test_probe_contact, acting, first, reference}},
              only({{hit_kind, 3}, {contact_object_ptr, first}, {object_pass_cursor, 0}}),
              scratchpad_base_left},
             {"a miss", {}, {}, {test_probe_contact}, only(), 3},
         });
}

const Rows kind_23_rows{
    // The reaches stay where they were read: the other's in v1, the record's own in a0.
    {"a kind-23 hit",
     {},
     {resident_80024BD8, 1},
     {{resident_80024BD8, acting, first, reference}},
     only(kind_23_hit) + Values{{v1, 0x20}, {a0, 0x10}},
     scratchpad_base_left},
    {"a miss", {}, {}, {resident_80024BD8}, only(), 1},
    {"sub-kind 2 is not tried", {first.u8(0x47), 2}, {resident_80024BD8, 1}, {}, only(), 2},
};

TEST(ProbePass, Kind23StepOnItsOwn) {
    play({"stage-h-01",
          probe_pass_kind_23_step,
          {acting, first},
          {{first.u32(0xC0), reference}, {object_pass_cursor, 5}, kind_23_reaches}},
         kind_23_rows);
}

// Stage J's copy answers to the same rows, including the values left in v1, a0 and v0.
TEST(ProbePass, Kind23StepStandsInStageJToo) {
    play({"stage-j-07",
          0x8010A824,
          {acting, first},
          {{first.u32(0xC0), reference}, {object_pass_cursor, 5}, kind_23_reaches}},
         kind_23_rows);
}

}  // namespace
}  // namespace test::passes
