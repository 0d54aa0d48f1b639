/*
 * Checks how the main actor is pushed out of a cylinder around a reference point. The routine
 * first compares the distance sideways with the sum of the radii, then the height with a band
 * around the reference, and leaves if either is out of range. Otherwise it separates along the
 * smaller overlap. Both tests start from the same sizes and scripted answers, and each row changes
 * just enough to land on one side of a limit. In some states a margin narrows the band on the
 * lower side.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record actor{0x800E7E80}, object = record(1), reference = record(2);
constexpr Address meet_margined_cylinder = 0x80109C00, resident_80022C78 = 0x80022C78, resident_80054E24 = 0x80054E24,
                  resident_turn_direction = 0x80077768, resident_atan2 = 0x80085690, resident_cos = 0x80083F50,
                  resident_sin = 0x80083E80;
// The height is checked as a 16.16 word, while the rows give its whole part at +0x32. A result of
// 0xA00000 is thus a height of 0xA0 with the fraction cleared.
constexpr Place y_16_16 = actor.s32(0x30), x = actor.s16(0x2E), z = actor.s16(0x36), byte_16A = actor.u8(0x16A),
                scratch_1F800253 = mem.u8(0x1F800253), half_4A = actor.s16(0x4A), flags_145 = actor.u8(0x145);

// Radii of 0x20; the main actor's +0x84 and +0x86 are 0x40 and 0x80, the object's 0x20 and 0x40, about the reference
// at y 0x100. State 15 leaves the margin out. The object's heading differs from the main actor's.
const Values sized{{actor.u8(5), 15},         {actor.s16(0x80), 0x20},          {actor.s16(0x84), {0x40, 0x80}},
                   {object.s16(0x80), 0x20},  {object.s16(0x84), {0x20, 0x40}}, {reference.s16(0x30), 0x100},
                   {object.s16(0x56), 0x345}, {actor.s16(0x56), 0x777}};
// Default answers describe a push straight along x, with 4096 as a cosine of 1. A row that needs
// another direction replaces them.
const Answers measured{{resident_atan2, 0x10}, {resident_cos, 4096}, {resident_sin, 0}, {resident_turn_direction, 1}};

TEST(StageJMarginedCylinder, SeparatesAlongTheSmallerOverlap) {
    // The radii add up to 0x40 and the heights reach 0x60 either way. At a distance of 0x30 the
    // sideways overlap is 0x10, so x becomes -0x30 + 0x40 = 0x10. Along z the sign is turned round
    // both for the angle and for the push: 0x30 - 0x40 = -0x10. Two sides of 0x6000 give about
    // 34755, which would be negative as a signed halfword and pass for a touch. At height 0xB0 the
    // overlap is 0x60 - 0x50 = 0x10; a tie goes to the height.
    play(
        {"stage-j-01", meet_margined_cylinder, {actor, object, reference}, {sized, {actor.s16(0x32), 0x100}}, measured},
        {
            {"sideways, onto the circle of both radii, with no turn",
             {reference.s16(0x2C), -0x30},
             {},
             {etc, {resident_atan2, 0, 0x30}, {resident_cos, 0x10}, {resident_sin, 0x10}},
             only({{x, 0x10}, {z, 0}})},
            {"sideways along z",
             {reference.s16(0x34), 0x30},
             {{resident_atan2, 0x400}, {resident_cos, 0}, {resident_sin, 4096}},
             {etc, {resident_atan2, 0x30, 0}, resident_cos, resident_sin},
             {{x, 0}, {z, -0x10}}},
            {"touching radii still meet",
             {reference.s16(0x2C), -0x40},
             {},
             {etc, resident_atan2, resident_cos, resident_sin}},
            {.name = "one unit further they do not",
             .given = {reference.s16(0x2C), -0x41},
             .calls = {etc},
             .holds = only(),
             .result = 15},
            {.name = "a distance past 32767 is out of reach too",
             .given = {{x, 0x6000}, {z, 0x6000}},
             .calls = {etc},
             .holds = only(),
             .result = 15},
            {"level with the reference and deeper sideways: a positive o",
             {{actor.s16(0x80), 0x40}, {object.s16(0x80), 0x40}},
             {},
             {etc, resident_atan2},
             only({{y_16_16, 0x1600000}, {scratch_1F800253, 4}})},
            {"an o of 0 or less",
             {actor.s16(0x32), 0xB0},
             {},
             {etc,
              resident_atan2,
              {resident_80022C78, actor, -0x60, with({{s1, actor}, {s5, object}, {s6, reference}})},
              {resident_turn_direction, 0x10, 0x345, 0},
              {resident_80054E24, actor, 0, 0}},
             only({{y_16_16, 0xA00000}, {byte_16A, 3}})},
            {"on a turn of 0, +0x16A is 2",
             {actor.s16(0x32), 0xB0},
             {resident_turn_direction, 0},
             {etc},
             {byte_16A, 2}},
            {"a turn to the other side gives 3",
             {actor.s16(0x32), 0xB0},
             {resident_turn_direction, -1},
             {etc},
             {byte_16A, 3}},
            {"equal overlaps set the height too",
             {{actor.s16(0x32), 0xB0}, {reference.s16(0x2C), -0x30}},
             {},
             {etc, resident_atan2, resident_80022C78, resident_turn_direction, resident_80054E24},
             {{y_16_16, 0xA00000}, {x, 0}}},
            {"+0x78 set: only the height",
             {{actor.s16(0x32), 0xB0}, {actor.u8(0x78), 1}},
             {},
             {etc, resident_atan2, resident_80022C78},
             only({{y_16_16, 0xA00000}})},
            {"bit 0 of +0x145 set, nothing",
             {{actor.s16(0x32), 0xB0}, {flags_145, 3}},
             {},
             {etc, resident_atan2},
             only()},
            {"a positive o",
             {{actor.s16(0x32), 0x150}, {flags_145, 1}, {half_4A, -5}},
             {},
             {etc, resident_atan2},
             only({{y_16_16, 0x1600000}, {scratch_1F800253, 4}, {half_4A, 0}})},
            {"a positive o with +0x145 not 1 keeps +0x4A",
             {{actor.s16(0x32), 0x150}, {flags_145, 3}, {half_4A, -5}},
             {},
             {etc, resident_atan2},
             only({{y_16_16, 0x1600000}, {scratch_1F800253, 4}})},
            {"a positive o at the band's end", {actor.s16(0x32), 0x160}, {}, {etc}, {y_16_16, 0x1600000}},
            {.name = "one unit past it, apart",
             .given = {actor.s16(0x32), 0x161},
             .calls = {etc},
             .holds = only(),
             .result = 1},
        });
}

// The margin shortens the lower reach of 0x60. With -1 at +0x17E it is 0x24, so -0x3C is passed
// on; otherwise it is 0x48, which leaves -0x18. The final height is 0xA0 in either case, as the
// margin takes no part in the placement.
TEST(StageJMarginedCylinder, TheMarginNarrowsTheMainActor) {
    // With the large margin the band ends at 0x100 - 0x18 = 0xE8, so 0xE7 and the scene's 0xD0 are
    // apart and answer 1. State 15 at 0xD0 uses the full reach.
    play({"stage-j-01",
          meet_margined_cylinder,
          {actor, object, reference},
          {sized, {actor.s16(0x32), 0xD0}, {actor.u8(5), 0}},
          measured},
         {
             {"the small margin cancels at an o of 0 or less",
              {actor.s16(0x17E), -1},
              {},
              {etc, resident_atan2, {resident_80022C78, actor, -0x3C}, resident_turn_direction, resident_80054E24},
              {y_16_16, 0xA00000}},
             {.name = "the large margin: out of the band", .calls = {etc}, .holds = only(), .result = 1},
             {"the large margin: at the narrowed band's end",
              {actor.s16(0x32), 0xE8},
              {},
              {etc, resident_atan2, {resident_80022C78, actor, -0x18}, resident_turn_direction, resident_80054E24},
              {y_16_16, 0xA00000}},
             {.name = "the large margin: one unit past it",
              .given = {actor.s16(0x32), 0xE7},
              .calls = {etc},
              .holds = only(),
              .result = 1},
             {"state 15: no margin",
              {actor.u8(5), 15},
              {},
              {etc, resident_atan2, {resident_80022C78, actor, -0x60}, etc},
              {y_16_16, 0xA00000}},
         });
}

}  // namespace
}  // namespace test
