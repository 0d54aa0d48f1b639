/*
 * Tests two routines that share the position at +0x2C and the offset vector at 0x1F8000C0. The
 * probe asks the stage's ground query at up to three points, under, ahead and behind, and stops at
 * the first non-zero answer. The mover advances the position by speed and heading, then either has
 * it pushed out of the walls or holds it inside a square, depending on its second argument. Sine
 * and cosine answers are supplied by the rows, with 4096 standing for 1, so each expected offset
 * can be worked out by hand.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address probe_ground = 0x8010C4C4, move_on_stage = 0x8010C674;
constexpr Address stage_i_ground_query = 0x80117B24, resident_sin = 0x80083E80, resident_cos = 0x80083F50;
constexpr Address stage_i_collision_push_out = 0x8011778C;  // stage I: "the wall push of the stage grid"
// probe_point_offset becomes the middle half of the offset vector for the probe and the mover
// alike, which is why 40 turns up in both sets of expectations.
constexpr Place ground_contact = self.u8(0x29), ground_attribute = self.u16(0x6A), vertical_speed_50 = self.s16(0x50),
                probe_point_offset = self.u16(0x62), probe_distance = self.s16(0x80), half_17E = self.s16(0x17E),
                heading = self.u16(0x56);
constexpr Place offset_x = mem.s16(0x1F8000C0), offset_y = mem.s16(0x1F8000C2), offset_z = mem.s16(0x1F8000C4);
// The query's results are read from here. The height is copied to 0x1F80019E even when no ground
// is found; the attribute reaches the actor only on a hit.
constexpr Place surface_height = mem.u16(0x1F8001A4), surface_attribute = mem.u16(0x1F8001A6),
                surface_height_copy = mem.u16(0x1F80019E);

// The offsets are checked at the moment of the call, because the same scratch vector is rewritten
// for the next point and would show only the last one afterwards.
Call probe_at(s32 x, s32 z) {
    return {stage_i_ground_query, self + 0x2C, 0x1F8000C0, 1, with({{offset_x, x}, {offset_y, 40}, {offset_z, z}})};
}

// A hit stores 0x81 in the contact byte, clears the vertical speed and returns 0x81; any non-zero
// answer counts, 255 included. The sine and cosine are fetched only after the first point misses.
// If the contact byte is already non-zero, no query is made and that byte is returned, yet
// ground_attribute is still cleared, so the clearing comes before the early exit.
TEST(GroundProbe, LooksUnderAheadAndBehind) {
    // The speed of 900 and the attribute of 7 are there to be overwritten on a hit; in the row
    // that finds nothing, the speed has to survive.
    const Values start{{probe_point_offset, 40},  {probe_distance, 100}, {heading, 0x400},
                       {vertical_speed_50, 900},  {ground_attribute, 7}, {surface_height, 55},
                       {surface_attribute, 0x321}};
    const Values landed{
        {ground_contact, 0x81}, {vertical_speed_50, 0}, {ground_attribute, 0x321}, {surface_height_copy, 55}};
    // Heading a quarter turn: sin 1, cos 0, so ahead is z -100.
    play({"stage-i-01", probe_ground, {self}, start, {{resident_sin, 4096}, {resident_cos, 0}}},
         {
             {"under it", {}, {stage_i_ground_query, 1}, {probe_at(0, 0)}, landed, 0x81},
             {"ahead",
              {},
              {stage_i_ground_query, {0, 1}},
              {probe_at(0, 0), {resident_sin, 0x400}, {resident_cos, 0x400}, probe_at(0, -100)},
              landed,
              0x81},
             {"behind",
              {},
              {stage_i_ground_query, {0, 0, 1}},
              {stage_i_ground_query, resident_sin, resident_cos, stage_i_ground_query, probe_at(0, 100)},
              landed,
              0x81},
             // Sine -0.5 and cosine 1: ahead lies 100 on in x and 50 on in z, behind the other way.
             {"behind on a slant",
              {},
              {{stage_i_ground_query, {0, 0, 1}}, {resident_sin, -2048}, {resident_cos, 4096}},
              {stage_i_ground_query, resident_sin, resident_cos, probe_at(100, 50), probe_at(-100, -50)},
              landed,
              0x81},
             {"an empty cell", {}, {stage_i_ground_query, 255}, {stage_i_ground_query}, landed, 0x81},
             {"nowhere",
              {},
              {stage_i_ground_query, 0},
              {stage_i_ground_query, resident_sin, resident_cos, stage_i_ground_query, stage_i_ground_query},
              only({{ground_attribute, 0}, {surface_height_copy, 55}, {offset_x, 0}, {offset_y, 40}, {offset_z, 100}}),
              0},
             {"a ground contact byte already nonzero", {ground_contact, 2}, {}, {}, only({ground_attribute, 0}), 2},
         });
}

// The halving is a division and not a shift. 7 becomes 3, so ahead is z -3 and behind z 3. -3
// becomes -1, where a shift would give -2, and the minus sign swaps the two points to z 1 and then
// z -1.
TEST(GroundProbe, ANegative17EHalvesTheProbeDistanceTowardZero) {
    const Values start{{probe_point_offset, 40}, {half_17E, -1}};
    play({"stage-i-01",
          probe_ground,
          {self},
          start,
          {{resident_sin, 4096}, {resident_cos, 0}, {stage_i_ground_query, {0, 0, 0}}}},
         {
             {"distance 7",
              {probe_distance, 7},
              {},
              {stage_i_ground_query, resident_sin, resident_cos, probe_at(0, -3), probe_at(0, 3)},
              {ground_contact, 0},
              0},
             {"distance -3",
              {probe_distance, -3},
              {},
              {stage_i_ground_query, resident_sin, resident_cos, probe_at(0, 1), probe_at(0, -1)},
              {ground_contact, 0},
              0},
         });
}

TEST(Mover, AlongTheHeadingThenOutOfTheWalls) {
    const Values start{{self.s16(0x44), 0x100},   {heading, 0x123},          {probe_point_offset, 40},
                       {self.s32(0x2C), 0x10000}, {self.s32(0x34), 0x50000}, {self.u16(0x140), 0x456}};
    // cos 1 and sin 0.5 at speed 1: x one unit on, z half a unit back.
    play(
        {"stage-i-01", move_on_stage, {self, 0}, start, {{resident_cos, 4096}, {resident_sin, 2048}}},
        {{"",
          {},
          {},
          {{resident_cos, 0x123},
           {resident_sin, 0x123},
           {stage_i_collision_push_out, self + 0x2C, 0x1F8000C0, with({{offset_x, 0}, {offset_y, 40}, {offset_z, 0}})}},
          only({{self.s32(0x2C), 0x20000}, {self.s32(0x34), 0x48000}, {offset_x, 0}, {offset_y, 40}, {offset_z, 0}})},
         // Backward, the shares shift down with their sign.
         {"backward",
          {self.s16(0x44), -0x100},
          {},
          {resident_cos, resident_sin, stage_i_collision_push_out},
          {{self.s32(0x2C), 0}, {self.s32(0x34), 0x58000}}}});
}

// With a second argument of 1 the mover takes its angle from +0x140 and keeps x and z between 6000
// and 26000 instead of calling the wall push. Both bounds are allowed values: at exactly 6000 or
// 26000 no correcting store is made. The comparison is signed, so -5 is raised to 6000.
TEST(Mover, TheTravelKeepsToTheSquare) {
    // These halves overlay the 16.16 words at +0x2C and +0x34, whole part above fraction. The
    // correction writes the whole part alone, so x at 5999 with fraction 0x1234 becomes 6000 with
    // fraction 0x1234.
    constexpr Place x = self.s16(0x2E), z = self.s16(0x36), x_fraction = self.u16(0x2C), z_fraction = self.u16(0x34);
    const Values start{{self.s16(0x44), 0x100}, {self.u16(0x140), 0x456}, {x_fraction, 0x1234}, {z_fraction, 0x5678}};
    // Both words are stored even without motion, and the correction follows as a separate half
    // store; a reader between the two would see the uncorrected position.
    const Values moved{{self.u32(0x2C), any}, {self.u32(0x34), any}};
    // No motion on the square's axes: the cosine and sine answer 0.
    play({"stage-i-01", move_on_stage, {self, 1}, start, {{resident_cos, 0}, {resident_sin, 0}}},
         {
             {.name = "x below",
              .given = {{x, 5999}, {z, 9000}},
              .calls = {{resident_cos, 0x456}, {resident_sin, 0x456}},
              .holds = {{x, 6000}, {x_fraction, 0x1234}, {z, 9000}},
              .stores = moved + Values{{x, 6000}}},
             {.name = "x above",
              .given = {{x, 26001}, {z, 9000}},
              .holds = {{x, 26000}, {x_fraction, 0x1234}},
              .stores = moved + Values{{x, 26000}}},
             {.name = "z below",
              .given = {{x, 9000}, {z, 5999}},
              .holds = {{z, 6000}, {z_fraction, 0x5678}},
              .stores = moved + Values{{z, 6000}}},
             {.name = "z above",
              .given = {{x, 9000}, {z, 26001}},
              .holds = {{z, 26000}, {z_fraction, 0x5678}},
              .stores = moved + Values{{z, 26000}}},
             // Along the travel heading, cos 1 and sin 0.5 at speed 1: x one unit on, z half a unit back.
             {.name = "on the move",
              .given = {{x, 9000}, {z, 9000}},
              .answers = {{resident_cos, 4096}, {resident_sin, 2048}},
              .holds = {{self.s32(0x2C), (9001 << 16) + 0x1234}, {self.s32(0x34), (8999 << 16) + 0xD678}}},
             {.name = "both below", .given = {{x, -5}, {z, -5}}, .stores = moved + Values{{x, 6000}, {z, 6000}}},
             {.name = "on the bounds", .given = {{x, 6000}, {z, 26000}}, .stores = moved},
             {.name = "on the other bounds", .given = {{x, 26000}, {z, 6000}}, .stores = moved},
         });
}

}  // namespace
}  // namespace test
