/*
 * Checks how a mover is pushed out of, or placed above or below, an upright cylinder belonging to
 * an object. One set of rows is run against two routines that differ in where they put the
 * cylinder's centre; each test chooses its link point so that the centre comes out at (1000, 2000,
 * 3000). The answer is 0 for no contact, 1 for a sideways push, 2 for the low-y side and 3 for the
 * high-y side.
 */
#include "tests/overlays/stage-d/contact-geometry/pair.h"

namespace test::geometry {
namespace {

constexpr Place state = mover.u8(5), speed = mover.u16(0x44), half_4A = mover.s16(0x4A), byte_78 = mover.u8(0x78),
                flags_145 = mover.u8(0x145), code_16A = mover.u8(0x16A), flag_bits = mover.s16(0x17E),
                armed = object.u8(0x46);

/// Radii 40 and 60; heights overlap while dy lies in -128..248 with the full allowance of 72.
Values cylinder(int dx, int dy) {
    // The reach is 40 + 60 = 100. The window's ends fit -(50 + 150) + 72 = -128 and (400 - 150) +
    // (120 - 50) - 72 = 248. Speed starts at 5 so that a push clearing it is visible.
    return {{mover.s16(0x80), 40},
            {mover.s16(0x84), {50, 120}},
            {object.s16(0x80), 60},
            {object.s16(0x84), {150, 400}},
            {x, 1000 + dx},
            {y, 2000 + dy},
            {z, 3000},
            {speed, 5},
            {state, 3}};
}

// 1740 lies 60 below the 1800 that the plain state and the short form give, 1800 being 2000 - (50
// + 150).
const Values on_low_side = {{code_16A, 2}, {y, 1740}};

// Beyond a distance of 80 the mover is pushed sideways to the full reach, 1100 or 900; from 80
// inward the sign of dy chooses the side. The leading etc lets the circle variant make its extra
// calls for the centre.
const Rows cylinder_rows = {
    {"out of reach", cylinder(101, 0), {}, {etc, {math::isqrt, 10201}}, only(), 0},
    {"pushed out",
     cylinder(81, 0),
     {},
     {etc, {resident_turn_direction, any, 0, 0}, {math::cos, 0}, {math::sin, 0}},
     only({{x, 1100}, {speed, 0}}),
     1},
    {"pushed out the other way",
     cylinder(81, 0),
     {resident_turn_direction, 1},
     {etc, {math::cos, 2048}, {math::sin, 2048}},
     only({{x, 900}, {speed, 0}}),
     1},
    {"at the push margin", cylinder(80, 0), {}, {etc}, only({{y, 2248}, {high_y_mark, 4}}), 3},
    {"top of the window", cylinder(0, 248), {}, {etc}, only({{y, 2248}, {high_y_mark, 4}}), 3},
    {"above it", cylinder(0, 249), {}, {etc}, only(), 0},
    {"below it", cylinder(0, -129), {}, {etc}, only(), 0},
    {"+0x145 = 1 clears a negative +0x4A",
     {cylinder(0, 10), {flags_145, 1}, {half_4A, -3}},
     {},
     {etc},
     only({{y, 2248}, {high_y_mark, 4}, {half_4A, 0}}),
     3},
    {"placed on the low-y side",
     cylinder(0, -1),
     {},
     {etc, {resident_80022C78, mover}, {resident_turn_direction, any, 0, 0}, {resident_80054E24, mover, 0, 0}},
     only(on_low_side),
     2},
    {"on the low-y side, turned the other way",
     cylinder(0, -1),
     {resident_turn_direction, 1},
     {etc},
     only({on_low_side, {code_16A, 3}}),
     2},
    {"+0x145 bit 0 cancels the low-y placement", {cylinder(0, -1), {flags_145, 3}}, {}, {etc, math::atan2}, only(), 0},
    {"+0x78 set: the short form",
     {cylinder(0, -1), {byte_78, 1}},
     {},
     {etc, math::atan2, resident_80022C78},
     only({y, 1800}),
     2},
    {"plain state", {cylinder(0, -1), {state, 15}}, {}, {etc}, only({{code_16A, 2}, {y, 1800}}), 2},
    {"small allowance", {cylinder(0, -1), {flag_bits, -1}}, {}, {etc}, only({{code_16A, 2}, {y, 1795}}), 2},
};

TEST(ObjectCylinder, AtTheLinkPoint) {
    // The link point is itself the centre here, so no offset is needed.
    play({"stage-d", 0x8010F034, {mover, object, link}, link_at(1000, 2000, 3000)}, cylinder_rows);
}

TEST(ObjectCylinder, OnACircleAboutTheLinkPoint) {
    // +0x0C at 0 puts the centre at the link point's y + 110; at 1024 (heading 0), at its x - 110
    play({"stage-d", 0x8010EC58, {mover, object, link}, link_at(1000, 1890, 3000)}, cylinder_rows);
    play({"stage-d", 0x8010EC58, {mover, object, link}, {link_at(1110, 2000, 3000), {link.s16(0x0C), 1024}}},
         cylinder_rows);
    // Type 4 sets +0x46 to 30 only on the low-y side. The shared rows leave the type unset, and
    // their only() confirms that nothing is armed then.
    play({"stage-d", 0x8010EC58, {mover, object, link}, {link_at(1000, 1890, 3000), {object.u8(2), 4}}},
         {
             {"type 4 arms +0x46", cylinder(0, -1), {}, {etc}, only({on_low_side, {armed, 30}}), 2},
             {"on the high-y side, not armed", cylinder(0, 1), {}, {etc}, only({{y, 2248}, {high_y_mark, 4}}), 3},
         });
}

}  // namespace
}  // namespace test::geometry
