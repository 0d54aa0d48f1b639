/*
 * Checks a stage-e routine that holds a mover against a flat, sloped or upright surface running
 * through an anchor point. A box test on depth and y comes first, and the cosine and sine are
 * asked for once it passes. Depending on where the mover stands, it is then set down on the
 * surface, held below it, moved onto its end, or pushed out sideways from a wall. The cases share
 * one placement and vary the mover's position, a few state bytes and the trigonometric answers.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The mover sits at a fixed address, unlike the entry and the anchor, which are numbered records.
constexpr Record mover{0x800E7E80}, entry = record(1), anchor = record(2);
constexpr Address sloped_surface_contact = 0x8010CA24, resident_80022C78 = 0x80022C78, resident_cos = 0x80083F50,
                  resident_sin = 0x80083E80;
constexpr Place x = mover.s16(0x2E), y = mover.s16(0x32), half_4A = mover.s16(0x4A), byte_1F800253 = mem.u8(0x1F800253),
                scratch_1F800094 = mem.u32(0x1F800094);

// The point at 0x1000 in each axis; the surface reaches 0x100 either side, its box is 0x240 wide from 0x100 before
// the point, and it is 0x10 thick either side of its line. The mover's vertical offset is 0x20, its span 0x40.
const Values placed{{anchor.s16(0x2C), 0x1000},
                    {anchor.s16(0x30), 0x1000},
                    {anchor.s16(0x34), 0x1000},
                    {mover.s16(0x2E), 0x1000},
                    {mover.s16(0x36), 0x1000},
                    {entry.s16(0x58), 0x123},
                    {entry.s16(0x80), {0x100, 0x240, 0x10}},
                    {mover.s16(0x80), {0x10, 0x20, 0x20, 0x40}}};
const Answers level{{resident_cos, 4096}, {resident_sin, 0}}, cosine_zero{{resident_cos, 0}, {resident_sin, 4096}};

TEST(SlopedSurface, AFloor) {
    // Setting down puts y at 0x1000 - 0x10 - (0x40 - 0x20) = 0xFD0, clears +0x4A and +0x4C and
    // copies the entry's angle 0x123 into +0x142; the cosine and sine are asked for a second time
    // after resident_80022C78. Below the line y becomes 0x1030, and +0x4A is zeroed if negative
    // but kept if positive. With 0x1F800094 set, y 0xFF8 is near enough to the line to send the
    // mover to the end at 0x1100, while y 0xFE0 is not and gets the ordinary setting down.
    play({"stage-e-01", sloped_surface_contact, {mover, entry, anchor}, placed, level},
         {
             {"set down on it, taking the slope",
              {{y, 0xFE0}, {half_4A, -9}, {mover.s16(0x4C), 9}},
              {},
              {resident_cos, resident_sin, {resident_80022C78, mover, 0x20}, resident_cos, resident_sin},
              {{y, 0xFD0}, {mover.s16(0x48), {0x100, 0, 0}}, {mover.s16(0x142), 0x123}, {entry.u8(0x29), 1}}},
             {"mover +0x164 at 1, the entry is not marked",
              {{y, 0xFE0}, {mover.u8(0x164), 1}},
              {},
              {etc},
              {{y, 0xFD0}, {entry.u8(0x29), 0}}},
             {"bit 0x01 of +0x145 set, not set down",
              {{y, 0xFE0}, {mover.u8(0x145), 1}},
              {},
              {resident_cos, resident_sin},
              {y, 0xFE0}},
             {"too far on the smaller-y side", {y, 0xFC0}, {}, {resident_cos, resident_sin}, {y, 0xFC0}},
             {"with 0x1F800094 set, beyond the point, it is set on the end",
              {{y, 0xFF8}, {x, 0x1010}, {scratch_1F800094, 1}},
              {},
              {resident_cos, resident_sin},
              {{x, 0x1100}, {y, 0xFF8}}},
             {"with 0x1F800094 set it needs to be near the line",
              {{y, 0xFE0}, {x, 0x1010}, {scratch_1F800094, 1}},
              {},
              {resident_cos, resident_sin, resident_80022C78, resident_cos, resident_sin},
              {{x, 0x1010}, {y, 0xFD0}}},
             {.name = "below, it is held below",
              .given = {{y, 0x1010}, {half_4A, -9}},
              .calls = {resident_cos, resident_sin},
              .holds = {{y, 0x1030}, {half_4A, 0}, {byte_1F800253, 4}},
              // the mover's span before its offset, in the test and in the height it is held at
              .accesses = {etc, load(entry.s16(0x84)), load(mover.s16(0x86)), load(mover.s16(0x84)), etc,
                           store(byte_1F800253, 4), load(anchor.u16(0x30)), load(entry.u16(0x84)), etc,
                           load(mover.u16(0x86)), load(mover.u16(0x84)), store(y), etc}},
             {"a positive +0x4A stays", {{y, 0x1010}, {half_4A, 9}}, {}, {etc}, {{y, 0x1030}, {half_4A, 9}}},
             {"too far below", {y, 0x1031}, {}, {resident_cos, resident_sin}, {{y, 0x1031}, {byte_1F800253, 0}}},
         });
}

TEST(SlopedSurface, AMoverNearTheEndIsMovedOntoIt) {
    // The end lies at 0x1000 + 0x100 = 0x1100, and the range that snaps to it is uneven: from
    // 0x10D0, 0x30 before it, to 0x1108, 8 beyond, both included. A snapped mover keeps its y of
    // 0x1010; one step outside, x is kept and y is held at 0x1030 instead.
    const Rows rows{
        {"8 beyond the end", {x, 0x1108}, {}, {etc}, {{x, 0x1100}, {y, 0x1010}}},
        {"0x30 before it", {x, 0x10D0}, {}, {etc}, {{x, 0x1100}, {y, 0x1010}}},
        {"9 beyond it", {x, 0x1109}, {}, {etc}, {{x, 0x1109}, {y, 0x1030}}},
        {"0x31 before it", {x, 0x10CF}, {}, {etc}, {{x, 0x10CF}, {y, 0x1030}}},
    };
    play({"stage-e-01", sloped_surface_contact, {mover, entry, anchor}, {placed, {y, 0x1010}}, level}, rows);
}

TEST(SlopedSurface, SlopesAndWalls) {
    // At 45 degrees the reach of 0x100 covers 0x100 * 2896 / 4096 = 0xB5 in x, so 0x10B6 is the
    // first x past the surface's run and nothing moves. Within it, the line at x 0x1010 is at y
    // 0x1010, and the mover is set at 0x1010 - 0x30 = 0xFE0.
    play({"stage-e-01",
          sloped_surface_contact,
          {mover, entry, anchor},
          {placed, {y, 0xFF0}, {x, 0x1010}},
          {{resident_cos, 2896}, {resident_sin, 2896}}},
         {
             {"at 45 degrees the line follows x",
              {},
              {},
              {etc, resident_80022C78, etc},
              {y, 0x1000 - 0x10 + 0x10 - 0x20}},
             {"beyond the surface's run", {x, 0x10B6}, {}, {resident_cos, resident_sin}, {{x, 0x10B6}, {y, 0xFF0}}},
         });
    // A wall changes x and leaves y alone. The expected loads take the anchor's x before the
    // mover's, the reverse of the order expected for the bar push.
    play({"stage-e-01", sloped_surface_contact, {mover, entry, anchor}, {placed, {y, 0x1000}}, cosine_zero},
         {
             {.name = "a wall pushes out beyond the reach",
              .given = {x, 0x1020},
              .calls = {resident_cos, resident_sin},
              .holds = {x, 0x107E},
              .accesses = {etc, load(anchor.s16(0x2C)), load(x), load(mover.s16(0x82)), load(mover.s16(0x80)), etc}},
             {"on the other side too", {x, 0xFE0}, {}, {resident_cos, resident_sin}, {x, 0xF82}},
             {"too far from the wall", {x, 0x108F}, {}, {resident_cos, resident_sin}, {x, 0x108F}},
             {"a taller wall goes with y",
              {{x, 0x1020}, {y, 0x1040}},
              {{resident_cos, 1024}, {resident_sin, 4096}},
              {resident_cos, resident_sin},
              {x, 0x108E}},
         });
    // The depth band reaches back from the point by 0x1000 - 0xDA8 = 0x258, which is 0x18 more
    // than the box's width of 0x240; on the far side 0x1001 is already outside. The x of 0x1020
    // would be pushed to 0x107E if the box test passed, so a mover outside the band shows by
    // keeping it. The rejected cases expect no calls at all, not even for the cosine.
    play(
        {"stage-e-01", sloped_surface_contact, {mover, entry, anchor}, {placed, {x, 0x1020}, {y, 0x1000}}, cosine_zero},
        {
            {"the depth band's near end", {mover.s16(0x36), 0xDA8}, {}, {resident_cos, resident_sin}, {x, 0x107E}},
            {"one beyond it", {mover.s16(0x36), 0xDA7}, {}, {}, {x, 0x1020}},
            {"on the far side of the point", {mover.s16(0x36), 0x1001}, {}, {}},
            {"a box of negative width", {entry.s16(0x82), -1}, {}, {}},
            {"outside the box in y", {y, 0x1141}, {}, {}},
        });
}

}  // namespace
}  // namespace test
