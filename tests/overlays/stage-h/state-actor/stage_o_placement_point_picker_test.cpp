/*
 * Runs stage O's point picker on a scene with three near points and checks the four kept indices,
 * the destination at +0x72 of the record and the returned index. The rows share one set of tables
 * and points, then vary the area, the zone, the reference height or the rule in a1. The area
 * decides between a horizontal and a three-dimensional search.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address choose_warp_point = 0x8010DE1C, resident_isqrt = 0x80084080, resident_rand = 0x8009A450;
constexpr Place area = mem.u8(0x800BF870), destination = self.s16(0x72), main_zone = mem.u8(0x800E7EAA),
                kept_point_indices = mem.u8(0x1F80025C);
constexpr u32 points = 0x8011BBFC;

Values point(int i, int x, int y, int z, int zone = 0) { return {{mem.s16(points + 8 * i), {x, y, z, zone}}}; }

// The first table has a word for each area from 10 to 15: 10 to 12 search horizontally, 13 to 15
// in three dimensions. The next two are indexed by a1, and their last word points out of the
// routine, so rule 5 leaves it.
const Values tables{
    {mem.u32(0x80109014), {0x8010DEC4, 0x8010DEC4, 0x8010DEC4, 0x8010E1AC, 0x8010E1AC, 0x8010E1AC}},
    {mem.u32(0x8010902C), {0x8010E0FC, 0x8010E110, 0x8010E118, 0x8010E12C, 0x8010E140, 0x80115000}},
    {mem.u32(0x80109044), {0x8010E3E8, 0x8010E3FC, 0x8010E404, 0x8010E418, 0x8010E430, 0x80115000}},
    {mem.s16(0x1F800160), {3000, 500, 3000}},
};
// In the horizontal variant p2 lies 300 away, p40 200 with zone word 1, and p79 50 but not below the height limit; in
// three dimensions 499, 403 and 360.
const Values scene = tables + point(2, 3000, 101, 3300) + point(40, 3000, 200, 3200, 1) + point(79, 3000, 100, 3050);

// With the reference y at 500, a point at y 101 differs by 399 and passes the height limit, while
// one at y 100 differs by 400 and fails. A reference y of 2000 puts all three past it. Index 255
// marks an empty slot.
const Rows rows{
    {"first variant: the height limit keeps two",
     {area, 10},
     {},
     {},
     {{kept_point_indices, {2, 40, 255, 255}}, {destination, 2}},
     2},
    {"area 11 with the main actor's zone 1 keeps the zone-1 points",
     {{area, 11}, {main_zone, 1}},
     {},
     {},
     {{kept_point_indices, {40, 255, 255, 255}}, {destination, 40}},
     40},
    {"and with any other zone the others",
     {{area, 11}, {main_zone, 2}},
     {},
     {},
     {kept_point_indices, {2, 255, 255, 255}},
     2},
    {"second variant: three dimensions, no height limit",
     {area, 13},
     {},
     {},
     {kept_point_indices, {2, 40, 79, 255}},
     2},
    {"area 15 limits too", {{area, 15}, {main_zone, 0}}, {}, {}, {kept_point_indices, {2, 79, 255, 255}}, 2},
    {"second variant rule 4: slot 2 or 3",
     {{area, 13}, {a1, 4}},
     {resident_rand, 0},
     {resident_rand},
     {destination, 79},
     79},
    {"nothing kept: the nearest of all",
     {{area, 10}, {mem.s16(0x1F800162), 2000}},
     {},
     {},
     {{kept_point_indices, {255, 255, 255, 255}}, {destination, 79}},
     79},
    {"no eligible point: point 0",
     {{area, 11}, {main_zone, 1}, {mem.s16(points + 8 * 40 + 6), 0}},
     {},
     {},
     {{kept_point_indices, {255, 255, 255, 255}}, {destination, 0}},
     0},
    {"outside areas 10 to 15 nothing is chosen",
     {area, 16},
     {},
     {},
     only({{destination, -1}, {kept_point_indices, {255, 255, 255, 255}}}),
     0},
    {.name = "a foreign rule word leaves", .given = {{area, 10}, {a1, 5}}, .exit = 0x80115000},
};

TEST(PlacementPointPicker, KeepsTheNearPointsAndPicksOne) {
    // The picker stands whole in both of its modules; the second also holds its secondary entries.
    for (const char* module : {"stage-o-01", "stage-o-03"}) {
        play({module, choose_warp_point, {self, 1}, scene, {}, {resident_isqrt}}, rows);
    }
}

}  // namespace
}  // namespace test
