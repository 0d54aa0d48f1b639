/*
 * Checks how a mover's reference point attaches to a tilted segment. A horizontal segment can be
 * taken near one end, giving attach state 8, while a steep one is taken along its length, giving
 * state 6. In both cases the routine stores offsets from the segment and marks the object. A new
 * attachment also notes the link and object pointers and clears object_pass_cursor. The tests
 * start from a contact that succeeds and move one input at a time across its limits.
 */
#include "tests/overlays/stage-d/contact-geometry/pair.h"

namespace test::geometry {
namespace {

constexpr Place z_offset_from_parent = mover.s16(0x152), y_offset_from_parent = mover.s16(0x156),
                attach_state = mover.u8(0x164), side = mover.u8(0x147), byte_29 = object.u8(0x29),
                half_60 = object.s16(0x60), link_angle = link.s16(0x0C);

/// A segment of half-length 200 about (1000, 2000, 3000); the reference point at (dx, dy, dz) from it.
Values segment(int dx, int dy, int dz) {
    // The cursor starts at 5 so that clearing it is visible, and state 3 is neither of the two
    // attached states.
    return {link_at(1000, 2000, 3000),
            {object.s16(0x80), {200, 400}},
            {mover.s16(0x14C), {1000 + dx, 2000 + dy, 3000 + dz}},
            {attach_state, 3},
            {object_pass_cursor, 5}};
}

// These three writes belong to a new attachment. A mover already along the segment refreshes its
// offsets without them.
const Values noted = {{contact_part_ptr, link}, {contact_object_ptr, object}, {object_pass_cursor, 0}};

TEST(SegmentAttach, TakesAHorizontalSegmentAtAnEnd) {
    const Values at_end = {noted,
                           {byte_29, 1},
                           {half_60, 150},
                           {y_offset_from_parent, -32},
                           {z_offset_from_parent, -200},
                           {attach_state, 8}};
    // The ends lie 200 from the centre, so dz 116 is 84 away and accepted, while 115 is 85 away
    // and refused. The stored z offset stays at -200 wherever the point was, but +0x60 keeps the
    // point's own distance along the segment, such as 116. Across the segment, dx is t and must
    // lie in -600..0. That test and the sign test on +0x82 come before the cosine and sine, so
    // those refusals make no calls.
    play({"stage-d", 0x80110584, {mover, object, link}, {side, 1}},
         {
             {"at the end that side bit 0 selects", segment(0, 0, 150), {}, {math::cos, math::sin}, only(at_end), 1},
             {"at the other end", segment(0, 0, -150), {}, {etc}, only(), 0},
             {"side bit 0 clear selects the other end",
              {segment(0, 0, -150), {side, 0}},
              {},
              {etc},
              only({at_end, {half_60, -150}, {z_offset_from_parent, 200}}),
              1},
             {"84 from the end", segment(0, 0, 116), {}, {etc}, only({at_end, {half_60, 116}}), 1},
             {"85 from it", segment(0, 0, 115), {}, {etc}, only(), 0},
             {.name = "the boxes' length and bound are read once",
              .given = segment(0, 0, 115),
              .holds = only(),
              .result = 0,
              .accesses = {etc, load(mover.u16(0x150)), load(link.u16(0x34)), load(object.u16(0x80)),
                           load(object.u16(0x82)), load(mover.u16(0x14E)), load(link.u16(0x30)), load(link.u16(0x0C)),
                           math::cos, etc}},
             {"already along a steep one", {segment(0, 0, 150), {attach_state, 6}}, {}, {etc}, only(), 0},
             {.name = "height 65 off",
              .given = segment(0, 65, 150),
              .holds = only(),
              .result = 0,
              // the segment's y at the point's z, after the link's y
              .accesses = {etc, load(attach_state), load(mover.u16(0x14E)), load(link.u16(0x30)),
                           load(frame(56).u16(0x12)), etc}},
             {"t = -601", segment(-601, 0, 150), {}, {}, only(), 0},
             {"t = -600", segment(-600, 0, 150), {}, {etc}, only(at_end), 1},
             {"t = 1", segment(1, 0, 150), {}, {}, only(), 0},
             {"W negative", {segment(0, 0, 150), {object.s16(0x82), -1}}, {}, {}, only(), 0},
         });
}

TEST(SegmentAttach, TakesASteepSegmentAlongIt) {
    // angle 1024: the end at (z, y) = (0, -200) from the link point
    const Values along = {noted,
                          {byte_29, 1},
                          {half_60, 60},
                          {z_offset_from_parent, -96},
                          {y_offset_from_parent, -50},
                          {mover.s16(0x48), {0, 256, 0}},
                          {attach_state, 6}};
    // The mover's y of 1950 gives a y offset of 1950 - 2000 = -50; from 1850 it would be -150 and
    // is held at -100. The point must keep 32 units from the end, so dy 168 passes and 169 fails.
    // The last three trigonometric calls happen after acceptance, which is why a refusal shows
    // two.
    play({"stage-d", 0x80110584, {mover, object, link}, {{link_angle, 1024}, {y, 1950}}},
         {
             {"along it",
              segment(0, 168, 0),
              {},
              {math::cos, math::sin, math::cos, math::sin, math::sin},
              only(along),
              1},
             {"too near its end", segment(0, 169, 0), {}, {math::cos, math::sin}, only(), 0},
             {"a y offset beyond n is limited to n",
              {segment(0, 0, 0), {y, 1850}},
              {},
              {etc},
              only({along, {y_offset_from_parent, -100}}),
              1},
             {"already along it",
              {segment(0, 0, 0), {attach_state, 6}},
              {},
              {etc},
              only({along, {attach_state, 6}, {object_pass_cursor, 5}, {contact_part_ptr, 0}, {contact_object_ptr, 0}}),
              1},
             {"at the window's edge", segment(0, 0, 128), {}, {etc}, {byte_29, 1}, 1},
             {"outside it", segment(0, 0, 129), {}, {etc}, only(), 0},
         });
}

TEST(SegmentAttach, WidensTheWindowInCaseA) {
    // The mover's z of 3200 lies past the link's 3000, which selects this case. Without a margin
    // the limit is still 128. With a margin of 10 and +0x82 raised to 1000, it becomes 394, and
    // one unit more is refused.
    play({"stage-d", 0x80110584, {mover, object, link}, {{link_angle, 1024}, {z, 3200}}},
         {
             {"t = 128 without a margin", segment(0, 0, 128), {}, {etc}, {byte_29, 1}, 1},
             {"t = 129", segment(0, 0, 129), {}, {etc}, only(), 0},
             {"t = 394 with a margin of 10",
              {segment(0, 0, 394), {margin, 10}, {object.s16(0x82), 1000}},
              {},
              {etc},
              {byte_29, 1},
              1},
             {"t = 395", {segment(0, 0, 395), {margin, 10}, {object.s16(0x82), 1000}}, {}, {etc}, only(), 0},
         });
}

TEST(SegmentAttach, SideValueIsZeroFrom1152To2944) {
    // The zero range includes both ends and is centred on 2048: 2048 - 896 = 1152 and 2048 + 896 =
    // 2944. Outside it the stored value is 60, with its sign taken from the side byte's value 2,
    // not from the bit 0 that picks an end.
    const Rows rows = {
        {"1151", {segment(0, 0, 0), {link_angle, 1151}}, {}, {etc}, {half_60, 60}, 1},
        {"1152", {segment(0, 0, 0), {link_angle, 1152}}, {}, {etc}, {half_60, 0}, 1},
        {"2944", {segment(0, 0, 0), {link_angle, 2944}}, {}, {etc}, {half_60, 0}, 1},
        {"2945", {segment(0, 0, 0), {link_angle, 2945}}, {}, {etc}, {half_60, 60}, 1},
        {"side byte 2 gives -60", {segment(0, 0, 0), {link_angle, 1151}, {side, 2}}, {}, {etc}, {half_60, -60}, 1},
    };
    play({"stage-d", 0x80110584, {mover, object, link}}, rows);
}

}  // namespace
}  // namespace test::geometry
