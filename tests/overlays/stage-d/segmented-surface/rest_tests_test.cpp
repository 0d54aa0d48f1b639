/*
 * Checks two routines that find the surface segment under a record's z and compare its y with the
 * height there. y grows downward, so contact means a y at or beyond the height. The height is the
 * segment's y plus the distance from its start times its slope, with 4096 as a slope of 1. The
 * first routine only marks the contact, while the second also moves the mover's y so that it rests
 * on the surface.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record other = record(0), surface = record(1);
constexpr Record segment(int i) { return record(2 + i); }
constexpr Address resident_80031470 = 0x80031470;
constexpr Place object_pass_cursor = mem.u8(0x1F800182);

/// Nine segments in use, starting every 100 units of z from 4400 at a y of 10 per segment, flat.
Values nine_segments() {
    Values values = {surface.u8(8), 9};
    // Ten records are filled for a count of nine. The tenth, at z 5300 and y 90, isn't used: z
    // 5699 with y 80 still makes contact, which fits the ninth segment's height and would fall
    // short of the tenth's.
    for (int i = 0; i < 10; ++i)
        values = values
                 + Values{{surface.u32(0xC0 + 4 * i), segment(i)},
                          {segment(i).s32(0x34), 4400 + 100 * i},
                          {segment(i).s32(0x30), 10 * i}};
    return values;
}

Values at(s16 z, s16 y) { return {{other.s16(0x36), z}, {other.s16(0x32), y}}; }

// Segment 1 starts at z 4500 and y 10, so with a slope of 1 its height at 4550 is 10 + 50 = 60: y
// 59 misses and y 60 touches. The product is rounded down, not toward 0: one unit before the start
// with slope 1 gives -1 >> 12 = -1, so the height drops from 10 to 9.
TEST(SurfaceContact, FindsTheSegmentAndMarksTheContact) {
    const Values contact_marks = {{other.u8(0x2B), 2}, {surface.u8(0x29), 2}, {object_pass_cursor, 0}};
    const Calls marked = {{resident_80031470, 2, other + 0x2C, 7, other + 0x68}};
    play(
        {"stage-d-16",
         0x80134C5C,
         {other, surface},
         nine_segments() + Values{{other.u8(0x5E), 7}, {object_pass_cursor, 5}}},
        {
            {"below the first", at(4399, 1000), {}, {}, only()},
            {"first from its lowest", at(4400, 0), {}, marked, only(contact_marks)},
            {"a segment holds its start", at(4700, 30), {}, marked, only(contact_marks)},
            {"above the surface", at(4700, 29), {}, {}, only()},
            {"last to its bound", at(5699, 80), {}, marked, only(contact_marks)},
            {"beyond the last", at(5700, 1000), {}, {}, only()},
            {"within the middle", at(5150, 70), {}, marked, only(contact_marks)},
            {"rounded down",
             at(4450, 9) + Values{{segment(0).s32(0x34), 4451}, {segment(0).s16(0x22), 1}, {segment(0).s32(0x30), 10}},
             {},
             marked,
             only(contact_marks)},
            {"a slope of 1, short of the surface", at(4550, 59) + Values{{segment(1).s16(0x22), 4096}}, {}, {}, only()},
            {"a slope of 1, at the surface",
             at(4550, 60) + Values{{segment(1).s16(0x22), 4096}},
             {},
             marked,
             only(contact_marks)},
            {.name = "reads the segment's start z, slope and height, then the y",
             .given = at(4550, 60),
             .accesses = {etc, load(segment(1).s32(0x34)), load(segment(1).s16(0x22)), load(segment(1).s32(0x30)),
                          load(other.s16(0x32)), store(other.u8(0x2B)), etc}},
        });
}

// The resting offset is the halfword at 0x86 less the one at 0x84, 50 - 20 = 30, so y -10 just
// reaches the height of 20 and -11 doesn't. Kind 3 also adds the halfword at 0x7E: -20 + 30 + 10 =
// 20.
TEST(SurfaceContact, PlacesMoversOnTheSlope) {
    // Segment 2 starts at z 4600 and y 20; the resting point lies 30 below the mover's y.
    const Values mover = at(4650, 0) + Values{{other.s16(0x84), 20}, {other.s16(0x86), 50}, {other.u16(0x30), 0x1234}};
    const Values sloped = {segment(2).s16(0x22), -1};
    // The speed at 0x4A starts at 99 to show that landing replaces it, with 0 on a flat segment
    // and 1 on this slope; kind 7 keeps a negative speed. y is the upper half of the word at 0x30,
    // and placing the mover keeps the lower half as a fraction: 0x1234 - 800 = 3860 remains beside
    // the new y of -10.
    play(
        {"stage-d-16", 0x80134DE8, {other, surface}, nine_segments() + mover + Values{{other.s16(0x4A), 99}}},
        {
            {"below the first", at(4399, 1000), {}, {}, only()},
            {"resting point above", at(4650, -11), {}, {}, only()},
            {"resting point on",
             at(4650, -10),
             {},
             {},
             only({{other.u8(0x29), 1}, {other.s16(0x32), -10}, {other.s16(0x4A), 0}})},
            {"kind 3 rests higher",
             {{other.u8(2), 3}, {other.s16(0x7E), 10}, {other.s16(0x32), -20}},
             {},
             {},
             only({{other.u8(0x29), 1}, {other.s16(0x32), -20}, {other.s16(0x4A), 0}})},
            {"other kinds ignore it",
             {{other.s16(0x7E), 10}, {other.s16(0x32), -10}},
             {},
             {},
             {{other.u8(0x29), 1}, {other.s16(0x32), -10}}},
            {"kind 7 keeps a negative speed",
             {{other.u8(2), 7}, {other.s16(0x4A), -5}},
             {},
             {},
             {{other.u8(0x29), 1}, {other.s16(0x4A), -5}}},
            {.name = "reads the segment's start z, slope and height, then the y and resting point",
             .given = at(4650, -10),
             .accesses = {etc, load(other.u8(2)), load(segment(2).s32(0x34)), load(segment(2).s16(0x22)),
                          load(segment(2).s32(0x30)), load(other.s16(0x32)), load(other.s16(0x86)),
                          load(other.s16(0x84)), store(other.u8(0x29)), etc}},
            {"kind 7 at rest", Values{{other.u8(2), 7}, {other.s16(0x4A), 0}} + sloped, {}, {}, {{other.s16(0x4A), 1}}},
            // 50 units into a slope of -1/4096: the fraction moves by -50 << 4 and the integer half lands on 20 - 30.
            {"follows the slope",
             sloped,
             {},
             {},
             {{other.s32(0x30), s32((-10 << 16) + 0x1234 - 800)}, {other.s16(0x4A), 1}}},
        });
}

}  // namespace
}  // namespace test
