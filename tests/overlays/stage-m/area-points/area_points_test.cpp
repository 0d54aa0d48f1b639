#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address choose_warp_point = 0x8010CB44, resident_isqrt = 0x80084080, resident_rand = 0x8009A450;
constexpr Place area_number = mem.u8(0x800BF870), chosen = self.s16(0x72), main_area_code = mem.u8(0x800E7EAA),
                near_point_slots = mem.u8(0x1F80025C), ref_position = mem.s16(0x1F800160), ref_y = mem.s16(0x1F800162);
constexpr u32 area_point_table = 0x8011A26C, point_count = 58;
constexpr Address planar = 0x8010CBEC, spatial = 0x8010CED4;

/// Point i at (x, y, z) with its tag.
Values point(int i, int x, int y, int z, int tag = 0) { return {{mem.s16(area_point_table + 8 * i), {x, y, z, tag}}}; }

// Areas 10 and 11 take the planar scan, 12 to 15 the spatial scan; modes 0 to 4 take rules A to E, and mode 5 a
// word that no body holds.
const Values tables{
    {mem.u32(0x80109008), {planar, planar, spatial, spatial, spatial, spatial}},
    {mem.u32(0x80109020), {0x8010CE24, 0x8010CE38, 0x8010CE40, 0x8010CE54, 0x8010CE68, 0x80119000}},
    {mem.u32(0x80109038), {0x8010D110, 0x8010D124, 0x8010D12C, 0x8010D140, 0x8010D158, 0x80119000}},
    {ref_position, {3000, 500, 3000}},
};
// In the planar scan p4 lies 300 away, p20 200 and p30 100 with its y one unit past ref y - 400, and p40's y is
// ref y - 400; the rest lie at the origin, out of reach, and past the last point lies a nearer one that is never read.
const Values near = tables + point(4, 3000, 101, 3300) + point(20, 3000, 200, 3200, 1) + point(30, 3000, 101, 3100)
                    + point(40, 3000, 100, 3050) + point(point_count, 3000, 500, 3000);
const Values planar_area{area_number, 10}, spatial_area{area_number, 12};

TEST(AreaPoints, ThePlanarScanKeepsNearPointsThatPassTheHeightTest) {
    play({"stage-m-01", choose_warp_point, {self, 1}, near + planar_area, {}, {resident_isqrt}},
         {
             {"rule B starts at slot 0",
              {},
              {},
              {},
              {{near_point_slots, {4, 20, 30, 255}}, {chosen, 4}, {frame(72).s16(16), {300, 200, 100, -1}}},
              4},
             {"rule A by bits 4 and 5", {a1, 0}, {resident_rand, 0x20}, {resident_rand}, {chosen, 30}, 30},
             {"rule C by bit 5", {a1, 2}, {resident_rand, 0x20}, {resident_rand}, {chosen, 20}, 20},
             {"rule D by bit 5", {a1, 3}, {resident_rand, 0x20}, {resident_rand}, {chosen, 30}, 30},
             {"rule E by bit 6", {a1, 4}, {resident_rand, 0x40}, {resident_rand}, {chosen, 30}, 30},
             // The scan's count, 58, is left as the start: slot 2.
             {"a mode beyond the rules", {a1, 6}, {}, {}, {chosen, 30}, 30},
             {"a negative action kind is one too", {a1, -2}, {}, {}, {chosen, 30}, 30},
             {.name = "a foreign rule word leaves", .given = {a1, 5}, .exit = 0x80119000},
             {"no candidate: the nearest of all",
              {ref_y, 1000},
              {},
              {},
              {{near_point_slots, {255, 255, 255, 255}}, {chosen, 40}},
              40},
         });
}

TEST(AreaPoints, TheSpatialScanMeasuresInThreeDimensionsAndWraps) {
    const Values two = tables + spatial_area + point(4, 3000, 500, 3300) + point(9, 3000, 500, 3400);
    play({"stage-m-01", choose_warp_point, {self, 4}, two, {}, {resident_isqrt}},
         {
             {"rule E starts at slot 2 or 3, and wraps to slot 0",
              {},
              {resident_rand, 0x40},
              {resident_rand},
              {{near_point_slots, {4, 9, 255, 255}}, {chosen, 4}},
              4},
             {"rule C by bit 4", {a1, 2}, {resident_rand, 0x10}, {resident_rand}, {chosen, 9}, 9},
             {"y counts", {{ref_y, 3000}, {a1, 1}}, {}, {}, {{near_point_slots, {255, 255, 255, 255}}, {chosen, 4}}, 4},
         });
}

TEST(AreaPoints, ATagFiltersTheScanInItsOwnArea) {
    play({"stage-m-01", choose_warp_point, {self, 1}, near, {}, {resident_isqrt}},
         {
             {"area 11 with the main actor on code 1: only points tagged 1",
              {{area_number, 11}, {main_area_code, 1}},
              {},
              {},
              {near_point_slots, {20, 255, 255, 255}},
              20},
             {"with any other code, none tagged 1",
              {{area_number, 11}, {main_area_code, 3}},
              {},
              {},
              {near_point_slots, {4, 30, 255, 255}},
              4},
             {"area 15 filters the spatial scan",
              {{area_number, 15}, {main_area_code, 1}},
              {},
              {},
              {near_point_slots, {20, 255, 255, 255}},
              20},
             {"area 14 does not",
              {{area_number, 14}, {main_area_code, 1}},
              {},
              {},
              {near_point_slots, {4, 20, 30, 40}},
              4},
             // No point is tagged 1 and the filter lets only those through: no point counts at all.
             {"nothing passes the filter",
              {{area_number, 11}, {main_area_code, 1}, {mem.s16(area_point_table + 8 * 20 + 6), 0}},
              {},
              {},
              {{near_point_slots, {255, 255, 255, 255}}, {chosen, 0}},
              0},
         });
}

TEST(AreaPoints, OutsideTheAreasNothingIsScanned) {
    for (int outside : {9, 16}) {
        play({"stage-m-01", choose_warp_point, {self, 1}, near + Values{area_number, outside}},
             {{"no scan", {}, {}, {}, only({{chosen, -1}, {near_point_slots, {255, 255, 255, 255}}}), 0}});
    }
}

TEST(AreaPoints, ANearerFifthReplacesTheFarthestAfterSorting) {
    const Values five = tables + planar_area + point(1, 3000, 101, 4000) + point(2, 3000, 101, 3900)
                        + point(3, 3000, 101, 3300) + point(5, 3000, 101, 3800) + point(6, 3000, 101, 3100)
                        + point(7, 3000, 101, 4500) + point(8, 3000, 101, 4599) + point(9, 3000, 101, 4600);
    // Sorted farthest first, 1 gives way to 6; 7 and 8 (1599) are no nearer than any kept, 9 (1600) is out of reach.
    play({"stage-m-01", choose_warp_point, {self, 1}, five, {}, {resident_isqrt}},
         {{"kept", {}, {}, {}, {{near_point_slots, {2, 5, 3, 6}}, {frame(72).s16(16), {900, 800, 300, 100}}}, 2}});
    // 32000 - (-32000) wraps to -1536 as a half: within reach.
    play({"stage-m-01",
          choose_warp_point,
          {self, 1},
          tables + planar_area + point(5, -32000, 101, 3000) + Values{ref_position, 32000},
          {},
          {resident_isqrt}},
         {{"wrapped",
           {},
           {},
           {},
           {{near_point_slots, {5, 255, 255, 255}}, {frame(72).s16(16), {1536, -1, -1, -1}}},
           5}});
}

TEST(AreaPoints, TiesKeepTheLowerIndexAsNearest) {
    play({"stage-m-01",
          choose_warp_point,
          {self, 1},
          tables + planar_area + point(12, 3000, 101, 5000) + point(17, 3000, 101, 1000),
          {},
          {resident_isqrt}},
         {{"both 2000 away", {}, {}, {}, {{near_point_slots, {255, 255, 255, 255}}, {chosen, 12}}, 12}});
}

}  // namespace
}  // namespace test
