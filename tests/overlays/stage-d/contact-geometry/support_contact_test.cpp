/*
 * Plays one contact test, present in stage-d and in stage-o, that holds a reference point of the
 * mover against a link point. Both the horizontal distance and the height must fit; a hit returns
 * 1 and a miss returns 0 with nothing expected to change. The record's own y does not decide the
 * contact in these rows: it gives the height difference stored on a hit, limited to -60..20.
 */
#include "tests/overlays/stage-d/contact-geometry/pair.h"

namespace test::geometry {
namespace {

constexpr Place radius_margin = mem.s32(0x1F800088), height_difference = mover.s16(0x156);
constexpr Place half_152 = mover.s16(0x152);  // written with the object's radius plus 30

/// The reference point at (dx, dy) from the link point (1000, 2000, 3000); the record's y at dy_record from it.
Values support(int dx, int dy, int dy_record = 0) {
    // Radius 50 and margin 10 give a reach of 60, so dx = 60 (3600 squared) touches and 61 does
    // not. The reference point's coordinates lie two bytes apart from +0x14C, while the link's lie
    // four apart from +0x2C.
    return {link_at(1000, 2000, 3000),
            {object.s16(0x80), 50},
            {radius_margin, 10},
            {mover.s16(0x68), 5},
            {mover.s16(0x14C), {1000 + dx, 2000 + dy, 3000}},
            {y, 2000 + dy_record}};
}

Values contact(int height) {
    return {{contact_part_ptr, link}, {object_pass_cursor, 1}, {half_152, 80}, {height_difference, height}};
}

TEST(SupportContact, TestsTheReferencePoint) {
    // The last two rows pin a 16-bit difference. 2000 + 0x7FFF = 34767 is held as -30769; less
    // 2000 that is -32769, which wraps to 32767 and is limited to 20. Worked out in wider
    // arithmetic it would have been limited to -60.
    const Rows rows = {
        {"at radius and margin", support(60, 0), {}, {{math::isqrt, 3600}}, only(contact(0)), 1},
        {"one further", support(61, 0), {}, {math::isqrt}, only(), 0},
        {.name = "both x before both z",
         .given = support(61, 0),
         .calls = {math::isqrt},
         .holds = only(),
         .result = 0,
         .accesses = {etc, load(mover.u16(0x14C)), load(link.u16(0x2C)), load(mover.u16(0x150)), load(link.u16(0x34)),
                      math::isqrt, etc}},
        {.name = "reference point 100 from the link's y",
         .given = support(0, 100),
         .holds = only(contact(0)),
         .result = 1,
         // the window's extent once, before the two heights
         .accesses = {etc, load(radius_margin), load(mover.u16(0x68)), load(mover.u16(0x14E)), load(link.u16(0x30)),
                      load(y), etc}},
        {"101", support(0, 101), {}, {etc}, only(), 0},
        {"-105 with h = 5", support(0, -105), {}, {etc}, only(contact(0)), 1},
        {"-106", support(0, -106), {}, {etc}, only(), 0},
        {"difference 20", support(0, 0, 20), {}, {etc}, only(contact(20)), 1},
        {"difference 21 written as 20", support(0, 0, 21), {}, {etc}, only(contact(20)), 1},
        {"difference -60", support(0, 0, -60), {}, {etc}, only(contact(-60)), 1},
        {"difference -61 written as -60", support(0, 0, -61), {}, {etc}, only(contact(-60)), 1},
        {"difference 0x7FFF written as 20", support(0, 0, 0x7FFF), {}, {etc}, only(contact(20)), 1},
        {"difference -0x8000 written as -60", {support(0, 0), {y, 2000 - 0x8000}}, {}, {etc}, only(contact(-60)), 1},
    };
    play({"stage-d", 0x80111A00, {mover, object, link}}, rows);
    // Both overlays answer to one table, so a row changed for one binds the other too.
    play({"stage-o", 0x8010A870, {mover, object, link}}, rows);
}

}  // namespace
}  // namespace test::geometry
