/*
 * Tests the contact check and the point choice of stage L. The choice branches by area into a
 * horizontal or a three-dimensional search, gathers up to four points within reach into slots, and
 * then picks one slot by the pattern argument, in some cases with a random number. The slot's
 * index goes to the destination and is returned, and 255 marks a free slot. Distances are real:
 * the root is computed and the rows expect exact results from the points' coordinates.
 */
#include "tests/support/machine.h"

// Stage L's copies of the proximity test and the warp point choice, as that stage names them: the contact test
// against the main actor, and the stage point choice, which reads the start slot alone.

namespace test {
namespace {

constexpr Record self = record(0), main_actor{0x800E7E80};
constexpr Address proximity_test = 0x8010C4AC, choose_warp_point = 0x8010C6A8;
constexpr Address resident_isqrt = 0x80084080, resident_rand = 0x8009A450;
constexpr Place contact_gate = main_actor.u8(0x144);

// Reaches 10 and 20, so contact up to 320 across; extents 140 and 140 with an upper term of 240, so contact for the
// main actor's y less the record's from -880 up to 100.
const Values touching{{contact_gate, 1},           {main_actor.s16(0x80), 10}, {self.s16(0x80), 20},
                      {main_actor.u16(0x84), 140}, {self.u16(0x84), 140},      {main_actor.s16(0x86), 240}};

TEST(ContactTest, ReachAcrossAndAVerticalWindow) {
    // Both of the stage's modules hold the contact test at the same address, so the rows run once
    // against each.
    for (const char* module : {"stage-l-01", "stage-l-02"}) {
        // Only a gate of exactly 1 opens the test; with 0 or 2 no root is even taken. Differences
        // wrap to signed halves, so 0xFFFF is -1 and its square 1. Two differences of -32768 give
        // squares of 2^30 each, whose sum 0x80000000 must reach the root unchanged. A reach of -20
        // lowers the limit to 10 - 20 + 290 = 280, so 281 is out. An upper term of -100 moves the
        // top of the window to -240.
        play({module, proximity_test, {self}, touching},
             {
                 {"the gate at 0", {contact_gate, 0}, {}, {}, only(), 0},
                 {"the gate at 2", {contact_gate, 2}, {}, {}, only(), 0},
                 {"at the summed reaches plus 290",
                  {main_actor.s16(0x2E), 320},
                  {},
                  {{resident_isqrt, 320 * 320}},
                  only(),
                  1},
                 {"one further", {main_actor.s16(0x36), 321}, {}, {{resident_isqrt, 321 * 321}}, only(), 0},
                 {"65535 apart is 1 apart", {main_actor.u16(0x2E), 0xFFFF}, {}, {{resident_isqrt, 1}}, only(), 1},
                 {"two differences of -32768",
                  {{self.u16(0x2E), 0x8000}, {self.u16(0x36), 0x8000}},
                  {resident_isqrt, 0},
                  {{resident_isqrt, 0x80000000}},
                  only(),
                  1},
                 {"only the low half of the root counts", {}, {resident_isqrt, 0x10005}, {resident_isqrt}, only(), 1},
                 {"at the upper bound", {main_actor.s16(0x32), 100}, {}, {resident_isqrt}, only(), 1},
                 {"above it", {main_actor.s16(0x32), 101}, {}, {resident_isqrt}, only(), 0},
                 {"at the lower bound", {self.s16(0x32), 880}, {}, {resident_isqrt}, only(), 1},
                 {"below it the span wraps", {self.s16(0x32), 881}, {}, {resident_isqrt}, only(), 0},
                 // The reach and the upper term are signed halves.
                 {"a negative reach",
                  {{self.s16(0x80), -20}, {main_actor.s16(0x2E), 281}},
                  {},
                  {resident_isqrt},
                  only(),
                  0},
                 {"a negative upper term, at it",
                  {{main_actor.s16(0x86), -100}, {self.s16(0x32), 240}},
                  {},
                  {resident_isqrt},
                  only(),
                  1},
                 {"a negative upper term, past it",
                  {{main_actor.s16(0x86), -100}, {self.s16(0x32), 239}},
                  {},
                  {resident_isqrt},
                  only(),
                  0},
                 // 65535 in the span but -1 in the limit: the window's top stays 100 above.
                 {"an extent of 0xFFFF, at the limit",
                  {{self.u16(0x84), 0xFFFF}, {main_actor.s16(0x32), 100}},
                  {},
                  {resident_isqrt},
                  only(),
                  1},
                 {"an extent of 0xFFFF, past it",
                  {{self.u16(0x84), 0xFFFF}, {main_actor.s16(0x32), 101}},
                  {},
                  {resident_isqrt},
                  only(),
                  0},
             });
    }
}

// The zone byte is the main actor's +0x2A, the one that the dash compares with its own record's
// zone.
constexpr Place area = mem.u8(0x800BF870), destination = self.s16(0x72), main_zone = mem.u8(0x800E7EAA),
                kept_point_indices = mem.u8(0x1F80025C);
constexpr u32 points = 0x8011AB28, foreign = nowhere;

/// Point i at (x, y, z) with its zone word.
Values point(int i, int x, int y, int z, int zone = 0) { return {{mem.s16(points + 8 * i), {x, y, z, zone}}}; }

// The first table serves areas 10 to 15: two lead to the horizontal search and four to the
// three-dimensional one. The other two tables hold, for each search, the slot rules for patterns 0
// to 5. Word 5 is made foreign so that a jump through it can be recognised.
const Values tables{
    {mem.u32(0x80109028), {0x8010C750, 0x8010C750, 0x8010CA38, 0x8010CA38, 0x8010CA38, 0x8010CA38}},
    {mem.u32(0x80109040), {0x8010C988, 0x8010C99C, 0x8010C9A4, 0x8010C9B8, 0x8010C9CC, foreign}},
    {mem.u32(0x80109058), {0x8010CC74, 0x8010CC88, 0x8010CC90, 0x8010CCA4, 0x8010CCBC, foreign}},
    {mem.s16(0x1F800160), {3000, 500, 3000}},
};
// In the horizontal variant p3 lies 300 away, p9 200, and p7 50 but at the height limit; in the three-dimensional one
// 499, 403 and 360. The others lie at the origin, out of reach.
const Values three = tables + point(3, 3000, 101, 3300) + point(7, 3000, 100, 3050) + point(9, 3000, 200, 3200, 1);
const Values horizontal = Values{area, 10}, three_d = Values{area, 12};
const Values none_kept = Values{kept_point_indices, {255, 255, 255, 255}};

// Slots fill in scan order, not by distance: p3 comes before p9 although it is 300 away and p9
// 200. Pattern 1, used where a row sets no other, takes slot 0 without asking for a random number.
TEST(StagePointChoice, InTheHorizontalVariantTheStartSlotAloneIsRead) {
    // Naming resident_isqrt last in the setup keeps its calls out of the rows, whose call lists
    // hold the random number alone. The slots' distances live in the stack frame, with -1 for a
    // free slot. Rand 0x1F has bits 4 and 5 equal to 1, hence slot 1; 0x30 gives slot 3, which is
    // free. A point must be less than 400 above the reference: 500 - 101 = 399 passes, while 500 +
    // 256 = 756 does not. Here the whole root counts, so 0x10005 is far away, unlike in the
    // contact test.
    play({"stage-l-01", choose_warp_point, {self, 1}, three + horizontal, {}, {resident_isqrt}},
         {
             {"slot 0", {}, {}, {}, {{kept_point_indices, {3, 9, 255, 255}}, {destination, 3}}, 3},
             {"the frame",
              {},
              {},
              {},
              {{frame(72).s16(16), {300, 200, -1, -1}}, {frame(72).u32(24), self}, {stack.u32(4), 1}},
              3},
             // Pattern 6 and up start at the scan's count, 47: slot 3, which is free.
             {"pattern 6 takes a free slot 3", {a1, 6}, {}, {}, {destination, 255}, 255},
             {"so does a negative pattern", {a1, -1}, {}, {}, {destination, 255}, 255},
             {"rand bits 4 and 5: slot 1", {a1, 0}, {resident_rand, 0x1F}, {resident_rand}, {destination, 9}, 9},
             {"rand bits 4 and 5: a free slot 3",
              {a1, 0},
              {resident_rand, 0x30},
              {resident_rand},
              {destination, 255},
              255},
             {"slot 0 or 1 by bit 5", {a1, 2}, {resident_rand, 0x20}, {resident_rand}, {destination, 9}, 9},
             {"slot 1 or 2 by bit 5", {a1, 3}, {resident_rand, 0x20}, {resident_rand}, {destination, 255}, 255},
             {"slot 1 or 2 by bit 6", {a1, 4}, {resident_rand, 0xBF}, {resident_rand}, {destination, 9}, 9},
             {.name = "a foreign rule word leaves", .given = {a1, 5}, .exit = foreign},
             {"the whole root is the distance",
              {},
              {resident_isqrt, 0x10005},
              {},
              none_kept + Values{destination, 255},
              255},
             {"a point's height is a signed half",
              {mem.s16(points + 8 * 9 + 2), -256},
              {},
              {},
              {kept_point_indices, {3, 255, 255, 255}},
              3},
             {"no point above the height limit",
              {mem.s16(0x1F800162), 1000},
              {},
              {},
              none_kept + Values{destination, 255},
              255},
         });
}

TEST(StagePointChoice, OutsideTheAreasNothingIsMeasured) {
    // 9 and 16 are the nearest values on either side of the areas with a search. The slots are
    // still freed, but the destination is -1 and the result 0, which differs from the 255 of a
    // search that found nothing.
    for (int outside : {9, 16}) {
        play({"stage-l-02", choose_warp_point, {self, 1}, three + Values{area, outside}},
             {{"no search", {}, {}, {}, none_kept + Values{destination, -1}, 0}});
    }
}

// In areas 11 and 15 a main actor in zone 1 is offered points tagged 1, here p9, and in area 11 an
// actor in another zone is offered the rest. The tag is compared as a full half, so 0x0101 matches
// neither p9's old tag nor zone 1.
TEST(StagePointChoice, TheZoneLimitHoldsInOneAreaOfEachSearch) {
    play({"stage-l-01", choose_warp_point, {self, 1}, three, {}, {resident_isqrt}},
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
             {"a tag with a high byte is not 1",
              {{area, 11}, {main_zone, 1}, {mem.u16(points + 8 * 9 + 6), 0x0101}},
              {},
              {},
              none_kept,
              255},
             {"area 15 limits the three-dimensional search",
              {{area, 15}, {main_zone, 1}},
              {},
              {},
              {kept_point_indices, {9, 255, 255, 255}},
              9},
             {"area 12 does not", {{area, 12}, {main_zone, 1}}, {}, {}, {kept_point_indices, {3, 7, 9, 255}}, 3},
         });
}

TEST(StagePointChoice, InThreeDimensionsTheHeightCounts) {
    // The rules here are not those of the horizontal search: pattern 2 decides by bit 4 instead of
    // 5, and pattern 4 picks slot 2 or 3 instead of 1 or 2. The points p3, p7 and p9 fill slots 0
    // to 2, so slot 3 yields 255. Raising the reference to 1000 puts p3 at about 947, still within
    // reach, so height adds to the distance but has no limit of its own.
    play({"stage-l-01", choose_warp_point, {self, 0}, three + three_d, {}, {resident_isqrt}},
         {
             {"all three kept", {a1, 1}, {}, {}, {{kept_point_indices, {3, 7, 9, 255}}, {destination, 3}}, 3},
             {"rand bits 4 and 5", {}, {resident_rand, 0x20}, {resident_rand}, {destination, 9}, 9},
             {"slot 0 or 1 by bit 4", {a1, 2}, {resident_rand, 0x10}, {resident_rand}, {destination, 7}, 7},
             {"slot 1 or 2 by bit 5", {a1, 3}, {resident_rand, 0x20}, {resident_rand}, {destination, 9}, 9},
             {"slot 2 or 3 by bit 6: 2", {a1, 4}, {resident_rand, 0}, {resident_rand}, {destination, 9}, 9},
             {"slot 2 or 3 by bit 6: a free 3",
              {a1, 4},
              {resident_rand, 0x40},
              {resident_rand},
              {destination, 255},
              255},
             {.name = "a foreign rule word leaves", .given = {a1, 5}, .exit = foreign},
             {"no height limit in three dimensions",
              {{a1, 1}, {mem.s16(0x1F800162), 1000}},
              {},
              {},
              {kept_point_indices, {3, 7, 9, 255}},
              3},
         });
}

// When the four slots are full, they are sorted farthest first and a nearer point replaces slot 0.
// Slot 0 can therefore hold the farthest of the kept points, as it does here.
TEST(StagePointChoice, TheFourNearestStayInTheSlots) {
    // The distances are 1000, 900, 300, 800, 100 and 1500 for points 1 to 6. Point 5 drives out
    // point 1, and sorting again at point 6 leaves 900, 800, 300, 100. As 1500 is not below 900,
    // the slots end as 2, 4, 3, 5.
    const Values six = tables + horizontal + point(1, 3000, 101, 4000) + point(2, 3000, 101, 3900)
                       + point(3, 3000, 101, 3300) + point(4, 3000, 101, 3800) + point(5, 3000, 101, 3100)
                       + point(6, 3000, 101, 4500);
    // Ordered farthest first, 1 gives way to 5; at 6 they are ordered again, and 6 stays out.
    play({"stage-l-01", choose_warp_point, {self, 1}, six, {}, {resident_isqrt}},
         {{"kept", {}, {}, {}, {kept_point_indices, {2, 4, 3, 5}}, 2}});
    // The reach is exclusive: 4600 - 3000 is exactly 1600 and the point is not kept.
    play({"stage-l-01",
          choose_warp_point,
          {self, 1},
          tables + horizontal + point(8, 3000, 101, 4600),
          {},
          {resident_isqrt}},
         {{"exactly 1600 away is out", {}, {}, {}, none_kept + Values{destination, 255}, 255}});
    // 32000 - (-32000) is 64000, which as a half is -1536: within reach in both searches.
    const Values wrapped = tables + point(5, -32000, 101, 3000) + Values{{mem.s16(0x1F800160), {32000, 500, 3000}}};
    // In three dimensions the height difference of 399 lifts the wrapped distance from 1536 to
    // 1586, which is still below 1600, so one expectation serves both searches.
    for (const Values& search : {horizontal, three_d}) {
        play({"stage-l-01", choose_warp_point, {self, 1}, wrapped + search, {}, {resident_isqrt}},
             {{"the differences wrap to halves",
               {},
               {},
               {},
               {{kept_point_indices, {5, 255, 255, 255}}, {destination, 5}},
               5}});
    }
}

}  // namespace
}  // namespace test
