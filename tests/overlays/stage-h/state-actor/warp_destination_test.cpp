/*
 * Tests how a warp destination is picked: points less than 1600 from the reference position fill
 * up to four slots, and the rule in a1, with a random number for some rules, gives the slot to
 * start from. An empty slot passes the pick on, wrapping from slot 3 to 0. With no slot filled,
 * the nearest eligible point is taken, or point 0 if there is none. The index is stored at +0x72
 * and returned, but outside areas 10 to 15 the store is -1 and the return 0.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address choose_warp_point = 0x8010E74C, resident_isqrt = 0x80084080, resident_rand = 0x8009A450;
constexpr Place area = mem.u8(0x800BF870), destination = self.s16(0x72), main_zone = mem.u8(0x800E7EAA),
                kept_point_indices = mem.u8(0x1F80025C);
constexpr u32 warp_point_table = 0x8011EBAC;

/// Point i at (x, y, z) with its zone word.
Values point(int i, int x, int y, int z, int zone = 0) {
    return {{mem.s16(warp_point_table + 8 * i), {x, y, z, zone}}};
}

// Areas 10 and 11 search horizontally here, 12 to 15 in three dimensions. The other two tables
// hold the rules by a1, first for the horizontal search, then for the other.
const Values tables{
    {mem.u32(0x80109054), {0x8010E7F4, 0x8010E7F4, 0x8010EADC, 0x8010EADC, 0x8010EADC, 0x8010EADC}},
    {mem.u32(0x8010906C), {0x8010EA2C, 0x8010EA40, 0x8010EA48, 0x8010EA5C, 0x8010EA70, 0x80115000}},
    {mem.u32(0x80109084), {0x8010ED18, 0x8010ED2C, 0x8010ED34, 0x8010ED48, 0x8010ED60, 0x80115000}},
    {mem.s16(0x1F800160), {3000, 500, 3000}},
};
// In the horizontal variant p3 lies 300 away, p9 200, and p7 50 but at the height limit; in the three-dimensional one
// 499, 403 and 360. The others lie at the origin, beyond 1600.
const Values three = tables + point(3, 3000, 101, 3300) + point(7, 3000, 100, 3050) + point(9, 3000, 200, 3200, 1);
const Values horizontal = Values{area, 10}, three_d = Values{area, 12};

TEST(WarpDestination, TheHorizontalVariantPicksFromTheKeptPoints) {
    // Rule 1 starts at slot 0. Rule 0 takes bits 4 and 5 of the random number: 0x1F gives slot 1
    // and so point 9, while 0x30 gives slot 3, which is empty and wraps to point 3. At a reference
    // y of 1000 even point 9 differs by 800 in height, so nothing is kept and point 7 wins with
    // its 50.
    play({"stage-h-01", choose_warp_point, {self, 1}, three + horizontal, {}, {resident_isqrt}},
         {
             {"start at slot 0", {}, {}, {}, {{kept_point_indices, {3, 9, 255, 255}}, {destination, 3}}, 3},
             // The slot distances and the record in its own frame, the pattern index in the caller's home slot.
             {"the frame",
              {},
              {},
              {},
              {{frame(72).s16(16), {300, 200, -1, -1}}, {frame(72).u32(24), self}, {stack.u32(4), 1}},
              3},
             {"a free slot moves on and slot 3 wraps", {a1, 6}, {}, {}, {destination, 3}, 3},
             {"a negative pattern starts at slot 3 too", {a1, -1}, {}, {}, {destination, 3}, 3},
             {"rand picks slot 1", {a1, 0}, {resident_rand, 0x1F}, {resident_rand}, {destination, 9}, 9},
             {"rand 0x30 is slot 3, which wraps", {a1, 0}, {resident_rand, 0x30}, {resident_rand}, {destination, 3}, 3},
             {"slot 1 or 2", {a1, 3}, {resident_rand, 0x20}, {resident_rand}, {destination, 3}, 3},
             {"slot 1 or 2 by bit 6", {a1, 4}, {resident_rand, 0x40}, {resident_rand}, {destination, 3}, 3},
             {"none below the height limit takes the nearest",
              {mem.s16(0x1F800162), 1000},
              {},
              {},
              {{kept_point_indices, {255, 255, 255, 255}}, {destination, 7}},
              7},
         });
}

TEST(WarpDestination, TheZoneLimitsTheSearchInItsAreas) {
    // With the main actor in zone 1, areas 11 and 15 admit only points whose zone word is 1; with
    // another zone, area 11 admits only the rest. The whole half is compared, so 0x0101 does not
    // match 1 and no eligible point remains.
    play({"stage-h-01", choose_warp_point, {self, 1}, three, {}, {resident_isqrt}},
         {
             {"area 11, main actor in zone 1",
              {{area, 11}, {main_zone, 1}},
              {},
              {},
              {kept_point_indices, {9, 255, 255, 255}},
              9},
             {"area 11, any other zone",
              {{area, 11}, {main_zone, 2}},
              {},
              {},
              {kept_point_indices, {3, 255, 255, 255}},
              3},
             {"a zone word with a high byte is not 1",
              {{area, 11}, {main_zone, 1}, {mem.u16(warp_point_table + 8 * 9 + 6), 0x0101}},
              {},
              {},
              {destination, 0},
              0},
             {"area 15 limits the three-dimensional variant",
              {{area, 15}, {main_zone, 1}},
              {},
              {},
              {kept_point_indices, {9, 255, 255, 255}},
              9},
             {"area 12 does not", {{area, 12}, {main_zone, 1}}, {}, {}, {kept_point_indices, {3, 7, 9, 255}}, 3},
             {"outside areas 10 to 15 nothing is scanned",
              {area, 16},
              {},
              {},
              {{destination, -1}, {kept_point_indices, {255, 255, 255, 255}}},
              0},
             {"nor below", {area, 9}, {}, {}, {destination, -1}, 0},
         });
}

TEST(WarpDestination, ANearerPointReplacesTheFarthestAfterOrdering) {
    // Points 1 to 6 lie 1000, 900, 300, 800, 100 and 1500 away. The first four fill the slots in
    // scan order and are then ordered 1, 2, 4, 3, so 5 replaces 1. The next ordering gives 2, 4,
    // 3, 5, and 1500 does not beat the 900 of point 2.
    const Values five = tables + horizontal + point(1, 3000, 101, 4000) + point(2, 3000, 101, 3900)
                        + point(3, 3000, 101, 3300) + point(4, 3000, 101, 3800) + point(5, 3000, 101, 3100)
                        + point(6, 3000, 101, 4500);
    // Ordered farthest first, 1 gives way to 5; at 6 they are ordered again, and 6 stays out.
    play({"stage-h-01", choose_warp_point, {self, 1}, five, {}, {resident_isqrt}},
         {{"kept", {}, {}, {}, {kept_point_indices, {2, 4, 3, 5}}, 2}});
    // At exactly 1600 a point is not kept, yet it can be the nearest.
    play({"stage-h-01",
          choose_warp_point,
          {self, 1},
          tables + horizontal + point(8, 3000, 101, 4600),
          {},
          {resident_isqrt}},
         {{"at 1600", {}, {}, {}, {{kept_point_indices, {255, 255, 255, 255}}, {destination, 8}}, 8}});
}

TEST(WarpDestination, TheDifferencesWrapToHalves) {
    // 32000 - (-32000) is 64000, which as a half is -1536: within 1600 in both variants.
    const Values wrapped = tables + point(5, -32000, 101, 3000) + Values{{mem.s16(0x1F800160), {32000, 500, 3000}}};
    // The horizontal distance is 1536; a height difference of 399 makes it 1586 in three
    // dimensions, still under 1600.
    for (const Values& search : {horizontal, three_d}) {
        play({"stage-h-01", choose_warp_point, {self, 1}, wrapped + search, {}, {resident_isqrt}},
             {{"kept", {}, {}, {}, {{kept_point_indices, {5, 255, 255, 255}}, {destination, 5}}, 5}});
    }
}

TEST(WarpDestination, TheThreeDimensionalVariantMeasuresHeightToo) {
    // Points 3, 7 and 9 fill slots 0 to 2, and slot 3 stays empty. That is why rule 4 with bit 6
    // set, which starts at slot 3, comes round to point 3.
    play(
        {"stage-h-01", choose_warp_point, {self, 0}, three + three_d, {}, {resident_isqrt}},
        {
            {"all three kept", {a1, 1}, {}, {}, {{kept_point_indices, {3, 7, 9, 255}}, {destination, 3}}, 3},
            {"rand by bits 4 and 5", {}, {resident_rand, 0x20}, {resident_rand}, {destination, 9}, 9},
            {"slot 0 or 1 by bit 4", {a1, 2}, {resident_rand, 0x10}, {resident_rand}, {destination, 7}, 7},
            {"slot 1 or 2 by bit 5", {a1, 3}, {resident_rand, 0x20}, {resident_rand}, {destination, 9}, 9},
            {"slot 2 or 3 by bit 6, and 3 wraps", {a1, 4}, {resident_rand, 0x40}, {resident_rand}, {destination, 3}, 3},
            {.name = "a foreign rule word leaves", .given = {a1, 5}, .exit = 0x80115000},
        });
    // Heights now differ by 800 to 900, which would empty the slots of the horizontal search. Here
    // they only lengthen the distance, to 947 at most.
    play({"stage-h-01", choose_warp_point, {self, 1}, three + three_d, {}, {resident_isqrt}},
         {{"the height is no limit in the three-dimensional variant",
           {mem.s16(0x1F800162), 1000},
           {},
           {},
           {kept_point_indices, {3, 7, 9, 255}},
           3}});
}

TEST(WarpDestination, TheCopiesInOtherStagesUseTheirOwnPointsAndTables) {
    struct Copy {
        const char* module;
        Address entry;
        u32 warp_point_table, count, searches, horizontal_rules;
    };
    for (const Copy& copy : {Copy{"stage-j-01", 0x8010C1A4, 0x8011BA78, 41, 0x80108FF4, 0x8010900C},
                             Copy{"stage-o-01", 0x8010DE1C, 0x8011BBFC, 80, 0x80109014, 0x8010902C}}) {
        // A step of the stage-H routine sits at the same offset in each copy. The shift is
        // negative for both: for O it is -0x930, which takes 0x8010E7F4 to 0x8010DEC4.
        const s32 shift = s32(copy.entry - choose_warp_point);
        const auto at = [&](int i, int x, int y, int z) {
            return Values{{mem.s16(copy.warp_point_table + 8 * i), {x, y, z, 0}}};
        };
        // Only the table words these rows reach are given: the search for area 10 and rule 1. A
        // row with another area or another rule up to 5 needs its own word.
        const Values own{{mem.u32(copy.searches), u32(0x8010E7F4 + shift)},
                         {mem.u32(copy.horizontal_rules + 4), u32(0x8010EA40 + shift)},
                         {mem.s16(0x1F800160), {3000, 500, 3000}},
                         {area, 10}};
        // Past the last point lies a nearer one that is never read.
        const Values kept_two =
            own + at(3, 3000, 101, 3300) + at(9, 3000, 200, 3200) + at(int(copy.count), 3000, 101, 3010);
        // The extra point is 10 away and within the height limit, so a scan that ran one point too
        // far would put it in slot 2, where 255 is expected.
        play({copy.module, copy.entry, {self, 1}, kept_two, {}, {resident_isqrt}},
             {
                 {"slot 0", {}, {}, {}, {{kept_point_indices, {3, 9, 255, 255}}, {destination, 3}}, 3},
                 // The start beyond the rules is the count of points: slot 1 in J (41), 0 in O (80). Stage L's copy
                 // picks otherwise: its tests stand with the stage's own.
                 {"the count starts the pick", {a1, 6}, {}, {}, {}, copy.count % 4 == 1 ? 9 : 3},
             });
    }
}

}  // namespace
}  // namespace test
