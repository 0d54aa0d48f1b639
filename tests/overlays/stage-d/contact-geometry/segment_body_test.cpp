/*
 * Verifies that the actor's body is kept out of a tilted segment. Against a horizontal one it is
 * placed on the low-y or high-y side, or moved in z while scratch_1F800094 is set. Against a steep
 * one it is moved in z to the nearer side of the wall. The rows come in pairs one unit apart, so
 * that they fix the exact distance at which contact begins.
 */
#include "tests/overlays/stage-d/contact-geometry/pair.h"

namespace test::geometry {
namespace {

constexpr Place scratch_1F800094 = mem.u32(0x1F800094), attach_state = mover.u8(0x164), link_angle = link.s16(0x0C),
                motion_y = mover.s16(0x4A);

/// A segment of half-length 200 about (1000, 2000, 3000); the actor 40/80 across and 50/120 high.
Values body(int dx, int dy, int dz) {
    // The value 77 at +0x142 makes its clearing visible: a low-y placement zeroes it, except with
    // +0x164 at 8.
    return {link_at(1000, 2000, 3000),
            {object.s16(0x80), {200, 400}},
            {mover.s16(0x80), {40, 80, 50, 120}},
            {x, 1000 + dx},
            {y, 2000 + dy},
            {z, 3000 + dz},
            {mover.s16(0x142), 77}};
}

// The actor's edge at y + 50 rests on the slab's low-y face: 1886 + 50 = 1936, which is 64 from
// the link's 2000.
const Values placed_on_low_y_side = {{y, 1886}, {object.s16(0x60), 100}, {mover.s16(0x48), {0, 0, 256}}};

TEST(SegmentBody, StaysOffAHorizontalSegment) {
    // On the high-y side the actor's edge is y - (120 - 50), so 2134 - 70 = 2064 touches the face
    // and 2135 is clear. With the scratchpad word set, dy 100 puts that edge at 2030, an overlap
    // of 34, and z goes from 3100 to 3066. If the end is within 48, z snaps to it instead: 3152
    // becomes 3200, while 3151 moves back to 3117. The low-y rows go straight to the end.
    play({"stage-d", 0x8010F608, {mover, object, link}},
         {
             {"placed on the low-y side",
              body(0, -100, 100),
              {},
              {math::cos, math::sin, {resident_80022C78, mover, 50}, math::cos, math::sin},
              only({placed_on_low_y_side, {mover.s16(0x142), 0}, {object.u8(0x29), 1}})},
             {"with +0x164 at 8", {body(0, -100, 100), {attach_state, 8}}, {}, {etc}, only(placed_on_low_y_side)},
             {"high-y edge on the slab's low-y face",
              body(0, -114, 100),
              {},
              {etc},
              only({placed_on_low_y_side, {mover.s16(0x142), 0}, {object.u8(0x29), 1}})},
             {"one unit further toward low y", body(0, -115, 100), {}, {math::cos, math::sin}, only()},
             {.name = "the boxes' length and bound are read once",
              .given = body(0, -115, 100),
              .holds = only(),
              .accesses = {etc, load(z), load(link.u16(0x34)), load(object.u16(0x80)), load(object.u16(0x82)), load(y),
                           load(link.u16(0x30)), load(link.u16(0x0C)), math::cos, etc}},
             {"+0x145 bit 0 refuses the low-y placement",
              {body(0, -100, 100), {mover.u8(0x145), 1}},
              {},
              {math::cos, math::sin},
              only()},
             {"moved in z to its end",
              {body(0, -100, 100), {scratch_1F800094, 1}},
              {},
              {math::cos, math::sin},
              only({z, 3200})},
             {"moved in z to its other end", {body(0, -100, -100), {scratch_1F800094, 1}}, {}, {etc}, only({z, 2800})},
             {"placed on the high-y side",
              {body(0, 134, 100), {motion_y, -2}},
              {},
              {etc},
              only({{y, 2134}, {high_y_mark, 4}, {motion_y, 0}})},
             {.name = "clear of the high-y face",
              .given = body(0, 135, 100),
              .holds = only(),
              .accesses = {etc, load(y), load(mover.u16(0x86)), load(mover.u16(0x84)), etc}},
             {.name = "moved by the overlap",
              .given = {body(0, 100, 100), {scratch_1F800094, 1}},
              .holds = only({z, 3066}),
              .accesses = {etc, load(scratch_1F800094), load(y), load(link.u16(0x30)), load(frame(56).u16(0x10)),
                           load(mover.u16(0x86)), load(mover.u16(0x84)), load(link.u16(0x34)), etc}},
             {"moved to its end", {body(0, 100, 152), {scratch_1F800094, 1}}, {}, {etc}, only({z, 3200})},
             {"g - z = 49: moved by the overlap",
              {body(0, 100, 151), {scratch_1F800094, 1}},
              {},
              {etc},
              only({z, 3117})},
             {"t = 1", body(1, -100, 100), {}, {}, only()},
         });
}

TEST(SegmentBody, StaysOffASteepWall) {
    // Both sides place the actor 136 from the link's z and are clear at 137. The sides use
    // different extents: one reads +0x80, the other +0x82 and +0x80, and 80 - 40 equals the other
    // side's 40. Unequal extents would give the two sides different distances.
    play({"stage-d", 0x8010F608, {mover, object, link}, {link_angle, 1024}},
         {
             {"Pz < z", body(0, 0, 50), {}, {math::cos, math::sin}, only({z, 3136})},
             {.name = "clear of it, Pz < z",
              .given = body(0, 0, 137),
              .holds = only(),
              .accesses = {etc, load(z), load(z), load(mover.u16(0x82)), load(mover.u16(0x80)), etc}},
             {"Pz >= z", body(0, 0, -50), {}, {etc}, only({z, 2864})},
             {.name = "clear of it, Pz >= z",
              .given = body(0, 0, -137),
              .holds = only(),
              .accesses = {etc, load(z), load(mover.u16(0x80)), load(z), etc}},
         });
}

}  // namespace
}  // namespace test::geometry
