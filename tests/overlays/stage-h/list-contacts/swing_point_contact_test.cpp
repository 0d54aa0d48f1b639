/*
 * Checks the contact between a record and a point that swings on an arm of 110 around a reference
 * record. The routine first tests the distance against the two reaches and the height against a
 * window, then pushes the record to the side or sets it on the high or low side of the point. Its
 * answer names the outcome: 0 for none, 1 for the side, 2 for the low side, 3 for the high side.
 * The first test covers the limits and side effects, the second the point's position and the
 * height offsets.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record record_a = record(0), object = record(1), reference = record(2);
constexpr Address resident_turn_direction = 0x80077768, resident_80022C78 = 0x80022C78, resident_80054E24 = 0x80054E24;
constexpr Place x = record_a.u16(0x2E), y = record_a.u16(0x32), z = record_a.u16(0x36), byte_16A = record_a.u8(0x16A),
                contact_support_byte = mem.u8(0x1F800253), half_4A = record_a.s16(0x4A);

// Swing angle 0 puts the point 110 from the reference point (1000, 500, 2000): at (1000, 610, 2000). Reaches 20 and 30;
// both windows 10 and 40; the record in state 15, which has no height offset.
const Values setting{{reference.u16(0x2C), 1000},
                     {reference.u16(0x30), 500},
                     {reference.u16(0x34), 2000},
                     {record_a.s16(0x80), 20},
                     {object.s16(0x80), 30},
                     {record_a.u16(0x84), 10},
                     {record_a.u16(0x86), 40},
                     {object.u16(0x84), 10},
                     {object.u16(0x86), 40},
                     {record_a.u8(5), 15},
                     {record_a.s16(0x16E), 1},
                     {x, 1000},
                     {y, 610},
                     {z, 2000}};

// Puts the record dx and dy away from the swing point at (1000, 610, 2000); it replaces the
// position in the setting.
Values at(int dx, int dy) { return {{x, 1000 + dx}, {y, 610 + dy}}; }

TEST(StageHSwingPointContact, RangeWindowAndSide) {
    // The reaches add up to 50, so 50 away is pushed and 51 is not. The height window runs from
    // -20, the two +0x84 values together, to 60, what the two +0x86 values exceed them by: (40 -
    // 10) + (40 - 10). Those limits are also the resting heights, 610 - 20 = 590 and 610 + 60 =
    // 670. The answer of resident_turn_direction picks the direction of a side push, x 1050 or
    // 950, and on the low side it is added to 2 for byte_16A.
    play(
        {"stage-h-01 stage-h-06 stage-h-08", 0x80109ED8, {record_a, object, reference}, setting},
        {
            {"one beyond the reaches", at(51, 0), {}, {etc}, only(), 0},
            {"at the reaches: the side push along the heading",
             at(50, 0) + Values{{record_a.s16(0x44), 7}},
             {},
             {etc, {resident_turn_direction, any, 0, 0}, etc},
             only({{x, 1050}, {z, 2000}, {record_a.s16(0x44), 0}}),
             1},
            {"or against it", at(50, 0), {resident_turn_direction, 1}, {etc}, {{x, 950}, {z, 2000}}, 1},
            {"below the window", at(0, -21), {}, {etc}, only(), 0},
            {"above it", at(0, 61), {}, {etc}, only(), 0},
            {"+0x16E at 0 takes the side push however close", {record_a.s16(0x16E), 0}, {}, {etc}, {x, 1050}, 1},
            {"so does +0x78 set", {record_a.u8(0x78), 1}, {}, {etc}, {x, 1050}, 1},
            {"the high side", at(0, 5), {}, {etc}, only({{y, 670}, {contact_support_byte, 4}}), 3},
            {"to the window's top", at(0, 60), {}, {etc}, {y, 670}, 3},
            {"+0x145 = 1 clears a negative +0x4A",
             at(0, 5) + Values{{record_a.u8(0x145), 1}, {half_4A, -3}},
             {},
             {etc},
             {half_4A, 0},
             3},
            {"a positive one stays",
             at(0, 5) + Values{{record_a.u8(0x145), 1}, {half_4A, 5}},
             {},
             {etc},
             {half_4A, 5},
             3},
            {"the low side sets its height",
             at(0, -5),
             {},
             {etc,
              {resident_80022C78, record_a},
              {resident_turn_direction, any, 0, 0},
              {resident_80054E24, record_a, 0, 0}},
             only({{y, 590}, {byte_16A, 2}}),
             2},
            {"to the window's bottom", at(0, -20), {resident_turn_direction, 1}, {etc}, {{y, 590}, {byte_16A, 3}}, 2},
            {"an object of kind 4 gets 30 in +0x46",
             at(0, -5) + Values{{object.u8(2), 4}},
             {},
             {etc},
             {object.u8(0x46), 30},
             2},
            {"bit 0 of +0x145 cancels the low side", at(0, -5) + Values{{record_a.u8(0x145), 1}}, {}, {etc}, only(), 0},
        });
}

TEST(StageHSwingPointContact, TheSwingPointTheOffsetsAndTheLowSide) {
    // Out of state 15 the record takes a height offset: its window is narrowed by twice that.
    const Values extent_200{{record_a.u8(5), 0}, {record_a.u16(0x86), 200}};
    // With +0x84 at 100, the low side's fixed 110 can be told from the field: 610 - 10 - 110 is
    // 490, while using the field would give 500.
    const Values offset_100{{record_a.u8(5), 0}, {record_a.u16(0x84), 100}, {record_a.u16(0x86), 200}};
    // An offset moves both ends of the window inward. With +0x86 at 200 it spans -20 to 220, and
    // offset 72 makes that 52 to 148, so 51 misses and the high side rests at 610 + 148. The sign
    // bit of +0x17E halves the offset to 36 and the low side's 110 to 55. A quarter swing puts the
    // point at x 1000 - 110 = 890; with the heading turned too it is at z 2110, and the push
    // leaves z at 2060. In the last row +0x78 is set during resident_80022C78, so it must be read
    // after that call.
    play({"stage-h-01", 0x80109ED8, {record_a, object, reference}, setting},
         {
             {"a quarter swing puts the point beside the reference point along the heading",
              {{reference.s16(0x0C), 1024}, {x, 890}, {y, 505}},
              {},
              {etc},
              {y, 560},
              3},
             {"a quarter turn of the heading swings the point out along z, and the push goes back along z",
              {{reference.s16(0x0C), 1024},
               {object.s16(0x56), 1024},
               {record_a.s16(0x16E), 0},
               {x, 1000},
               {y, 500},
               {z, 2160}},
              {},
              {etc},
              only({{x, 1000}, {z, 2060}}),
              1},
             {"offset 72: the window starts at 52", extent_200 + at(0, 52), {}, {etc}, {y, 610 + 148}, 3},
             {"not 51", extent_200 + at(0, 51), {}, {etc}, only(), 0},
             {"offset 36 with the sign bit of +0x17E: at 16",
              extent_200 + at(0, 16) + Values{{record_a.u16(0x17E), 0x8000}},
              {},
              {etc},
              {y, 610 + 184},
              3},
             {"not 15", extent_200 + at(0, 15) + Values{{record_a.u16(0x17E), 0x8000}}, {}, {etc}, only(), 0},
             {"the low side: py less +0x84 and 110", offset_100 + at(0, -5), {}, {etc}, {y, 610 - 120}, 2},
             {"55 with the sign bit of +0x17E",
              offset_100 + at(0, -5) + Values{{record_a.u16(0x17E), 0x8000}},
              {},
              {etc},
              {y, 610 - 65},
              2},
             {"with +0x78 set it stays at its offset",
              offset_100 + at(0, -5),
              {resident_80022C78, sets({record_a.u8(0x78), 1})},
              {etc, resident_80022C78},
              {y, 610 - 38 - 72},
              2},
         });
}

}  // namespace
}  // namespace test
