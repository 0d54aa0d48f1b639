/*
 * Checks the queries that find which planes lie at a point, and the push that moves a point out of
 * a blocking plane. A descriptor leads to the cells, a cell to a list of plane numbers in the
 * pool, and each number to a 48-byte plane record. The queries compare a plane's height with a
 * window around y + dy and then test the point against its four edges. Push-out makes the same
 * walk, then calls the edge push, which picks an edge by the mask in the plane's flags. Both edge
 * push tests also call that routine directly, with edge values of their own.
 */
#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address ground_query = 0x8012F1BC, surface_flag_query = 0x8012F480, push_out = 0x8012EE08,
                  push_through_edge = 0x8012EB7C;
constexpr Address pool = 0x80150000, cells = 0x80151000, planes = 0x80152000;
constexpr Address grid_query_offset = 0x1F8000C0;
// Coordinates carry 16 fraction bits, so y_half at +0x32 is the integer half of the word y at
// +0x30. dx, dy and dz are whole numbers and lie at grid_query_offset, the address handed to the
// queries.
constexpr Place x = self.s32(0x2C), y = self.s32(0x30), z = self.s32(0x34), y_half = self.s16(0x32),
                dx = mem.s16(0x1F8000C0), dy = mem.s16(0x1F8000C2), dz = mem.s16(0x1F8000C4),
                grid_ground_height = mem.s16(0x1F8001A4), grid_ground_flags = mem.u16(0x1F8001A6),
                grid_selector = mem.u8(0x800BF816);

/// The edge push's targets, with bit i of the mask for edge i.
const Values grid_push_edge_table{
    {mem.u32(0x8010A5C0),
     {0x8012EBB8, 0x8012EBC0, 0x8012EBC8, 0x8012ED5C, 0x8012EBE0, 0x8012EC1C, 0x8012ED28, 0x8012ED10, 0x8012EC00,
      0x8012EC38, 0x8012EC70, 0x8012EC54, 0x8012EC9C, 0x8012ECDC, 0x8012ED70}}};

// fixed(-23) is 0xFFE90000. The shift is done unsigned, so a negative whole number needs no signed
// left shift.
s32 fixed(s32 whole) { return s32(u32(whole) << 16); }

/// The descriptor at 0x8013F718, with cell (0, 0) listing `list` and cells -2, -1 and 1 of row 0 empty.
Values grid(std::initializer_list<Word> list, Address descriptor = 0x8013F718) {
    // Starting 4 bytes before cells covers two 16-bit entries of negative index. Cell 0 holds 0,
    // the place in the pool where its list begins, and 0xFFFF marks a cell without a list. Inside
    // a list 0xFFFF is the end mark, so {0, 1, 0xFFFF} names planes 0 and 1.
    Values values{{mem.u32(descriptor), {pool, cells, planes}}, {mem.u16(cells - 4), {0xFFFF, 0xFFFF, 0, 0xFFFF}}};
    values = values + Values{{mem.u16(pool), list}};
    return values;
}

/// Plane k: the square from -200 to 200 in x and z, flat at y = level (B = -4096, D = level), edge normals of 256.
Values plane(int k, u32 plane_flags, int level) {
    // Corners are pairs of x and z, and edge i starts at corner i. An edge value is the normal
    // times the distance from that corner: at (201, 100) edge 0 gives -256 * (100 + 200) and edge
    // 1 gives 256 * (201 - 200). Values of 0 or less on all four edges mean inside, so that point
    // is outside by edge 1 alone.
    const Record p{planes + 48 * u32(k)};
    return {{p.u32(4), plane_flags},
            {p.s16(8), {0, -4096, 0, level}},
            {p.s16(0x10), {-200, -200, 200, -200, 200, 200, -200, 200}},
            {p.s16(0x20), {0, -256, 256, 0, 0, 256, -256, 0}}};
}

/// The position (px, y + fraction, pz) and the offsets (0, dy, 0).
Values at(int px, int py, int pz, int offset_y = 0, u32 fraction = 0) {
    // The fraction is or-ed in below the whole number, so -10 with 0x8000 stands for -9.5 while
    // its integer half still reads -10.
    return {{x, fixed(px)}, {y, fixed(py) | s32(fraction)}, {z, fixed(pz)}, {dx, 0}, {dy, offset_y}, {dz, 0}};
}

// No height above 0 is ever chosen, so the surfaces here have negative heights.
TEST(GroundQuery, PutsThePositionOnTheLeastSurfaceInItsWindow) {
    // y + dy = -7: the window runs from -262 to -7.
    const Values blocking = plane(1, 0x8000, -30);
    // The snapped y is the surface less dy: -20 - 3 = -23, so that y + dy lands on the surface.
    // The last argument's low half asks for the flags to be stored. The blocking plane fills the
    // list's second place at -30, inside the window and less than -20, so it would win if flag
    // 0x8000 did not rule it out.
    play({"stage-f-01",
          ground_query,
          {self + 0x2C, grid_query_offset, 1},
          grid({0, 1, 0xFFFF}) + at(100, -10, 100, 3, 0x8000)},
         {
             {"snaps the integer half, keeps the fraction",
              plane(0, 0x1234, -20) + plane(1, 0, -17),
              {},
              {},
              {{y, fixed(-23) | 0x8000}, {grid_ground_height, -20}, {grid_ground_flags, 0x1234}},
              1},
             {"a later plane wins a tie",
              plane(0, 0x10, -20) + plane(1, 0x20, -20),
              {},
              {},
              {{grid_ground_flags, 0x20}},
              1},
             {"a final plane holds",
              plane(0, 0x2000, -20) + plane(1, 0, -29),
              {},
              {},
              {{grid_ground_flags, 0x2000}, {grid_ground_height, -20}},
              1},
             {"0x0800 and 0x8000 are no ground",
              plane(0, 0x0800, -20) + plane(1, 0x8000, -20),
              {},
              {},
              {{grid_ground_height, 0}, {y_half, -10}},
              0},
             {"at y + dy it counts", plane(0, 0, -7) + blocking, {}, {}, {{grid_ground_height, -7}, {y_half, -10}}, 1},
             {"256 less is out", plane(0, 0, -263) + blocking, {}, {}, {{grid_ground_height, 0}}, 0},
             {"above 0 never counts", plane(0, 0, 1) + blocking + at(100, 50, 100), {}, {}, {}, 0},
             {"outside the polygon",
              plane(0, 0, -20) + blocking + at(201, -10, 100),
              {},
              {},
              {{mem.s32(0x8013FF58), {-256 * 300, 256}}},
              0},
             {"on an edge is inside", plane(0, 0, -20) + blocking + at(200, -10, -200), {}, {}, {}, 1},
             {"no flags asked for in the high half",
              plane(0, 0x55, -20) + blocking + Values{{a2, 0x10000}, {grid_ground_flags, 0x77}},
              {},
              {},
              {{grid_ground_flags, 0x77}, {grid_ground_height, -20}},
              1},
         });
}

TEST(GroundQuery, AnswersForCellsAndGrids) {
    // Widened to 600 so that the points at -512 and 511 stay within the polygon and the cell alone
    // decides the answer.
    const Values wide{{Record{planes}.s16(0x10), {-600, -600, 600, -600, 600, 600, -600, 600}}};
    const Values flat = plane(0, 0, -20) + plane(1, 0x8000, -30) + wide;
    const Values grid_query_pos{{mem.u32(0x1F8001C8), any}, {mem.u32(0x1F8001CC), any}, {mem.u32(0x1F8001D0), any}};
    // Cells are 512 wide and the division rounds toward zero, which puts -1 in cell 0 and -512 in
    // cell -1. A cell without a list answers 255, a list that yields no surface answers 0, and
    // both clear the height word. Selector 3 reads the descriptor 12 bytes further on. With B = 0
    // the processor's division of 0 by 0 leaves -1, which is then taken as a height inside the
    // window.
    play({"stage-f-01", ground_query, {self + 0x2C, grid_query_offset, 0}, flat + at(-1, -10, 511)},
         {
             {"-1 and 511 lie in cell 0", grid({0, 0xFFFF}), {}, {}, {{grid_ground_height, -20}}, 1},
             {"-512 lies in cell -1, empty",
              grid({0, 0xFFFF}) + at(-512, -10, 0) + Values{{grid_ground_height, 9}},
              {},
              {},
              only(grid_query_pos + Values{{grid_ground_height, 0}}),
              255},
             {"an empty list", grid({0xFFFF}), {}, {}, {{grid_ground_height, 0}, {y_half, -10}}, 0},
             {"the grid at 0x8013F724",
              grid({0, 0xFFFF}, 0x8013F724) + Values{{grid_selector, 3}},
              {},
              {},
              {{grid_ground_height, -20}},
              1},
             {"a plane with B = 0 and a dividend of 0 lies at -1",
              grid({0, 0xFFFF}) + at(-1, 0, 511) + Values{{Record{planes}.s16(0xA), {0, 0, 0}}},
              {},
              {},
              {{grid_ground_height, -1}},
              1},
         });
    // Stage I's copy reads its own descriptors and keeps its own edge values.
    play({"stage-i-01", 0x80117B24, {self + 0x2C, grid_query_offset, 0}, flat + at(100, -10, 100)},
         {{"its own grid",
           grid({0, 0xFFFF}, 0x8011FBF4),
           {},
           {},
           {{grid_ground_height, -20}, {mem.s32(0x8011FC28), -256 * 700}},
           1}});
}

TEST(SurfaceFlagQuery, AnswersWhetherTheSurfaceBeyondHasFlag8000) {
    // The point lies 40 less than y + dy = 20: the window runs from -20 to 0, where the heights end.
    const Values grid_query_pos{{mem.u32(0x1F8001C8), any}, {mem.u32(0x1F8001CC), any}, {mem.u32(0x1F8001D0), any}};
    // The polygon test leaves its four edge values here. They are listed with any value because
    // the row below is about the height word staying as it was.
    const Values grid_edge_values{
        {mem.u32(0x8013FF58), any}, {mem.u32(0x8013FF5C), any}, {mem.u32(0x8013FF60), any}, {mem.u32(0x8013FF64), any}};
    // Four answers are kept apart: 1 for a chosen surface with 0x8000, 0 for one without it, -1
    // for no surface in the window and 255 for a cell without a list. The height word starts at 7,
    // so a store of 0 shows; the answer 0 is the case that leaves it alone. Flag 0x0800, which the
    // ground query passes over, takes part here.
    play({"stage-f-01",
          surface_flag_query,
          {self + 0x2C, grid_query_offset},
          grid({0, 1, 0xFFFF}) + at(100, 20, 100) + Values{{grid_ground_height, 7}}},
         {
             {"a surface with flag 0x8000",
              plane(0, 0x8000, -20) + plane(1, 0, 0),
              {},
              {},
              {{grid_ground_height, 0}},
              1},
             {"every flag counts, and one without 0x8000 keeps the height word",
              plane(0, 0x8000, 0) + plane(1, 0x0800, -20),
              {},
              {},
              only(grid_query_pos + grid_edge_values + Values{{grid_ground_height, 7}}),
              0},
             {"none in the window",
              plane(0, 0x8000, -21) + plane(1, 0x8000, -30),
              {},
              {},
              {{grid_ground_height, 0}},
              -1},
             {"an empty cell", grid({0}) + at(-600, 20, 100), {}, {}, {{grid_ground_height, 0}}, 255},
         });
}

// The edge push really runs in these rows, so they need its table as well as the grid. A plane
// without 0x8000 does not block even inside the window, which is what plane 1 is there for in the
// first rows. With mask 5 edges 0 and 2 are both 200 away, and edge 0 wins and moves z to -200.
// Once x is 200 the point sits on edge 1's line and no second push follows.
TEST(PushOut, MovesThePointOutThroughTheEdgeOfGreatestValue) {
    // y + dy = -200: planes from -200 to -72 block. (150, 0) lies 50 inside edge 1 (x = 200) and 150 inside edge 3.
    play({"stage-f-01",
          push_out,
          {self + 0x2C, grid_query_offset, 0},
          grid({0, 1, 0xFFFF}) + at(150, -200, 0) + grid_push_edge_table,
          {push_through_edge, runs}},
         {
             {"through edge 1, onto its line",
              plane(0, 0x800F, -90) + plane(1, 0, -90),
              {},
              {push_through_edge},
              {{x, fixed(200)}, {z, 0}, {y, fixed(-200)}},
              1},
             {"the mask chooses among its edges, a tie going to the lower",
              plane(0, 0x8005, -90) + plane(1, 0, -90),
              {},
              {push_through_edge},
              {{x, fixed(150)}, {z, fixed(-200)}},
              1},
             {"a plane of 0x8100 only on request",
              plane(0, 0x810F, -90) + plane(1, 0x010F, -90),
              {},
              {},
              {{x, fixed(150)}, {z, 0}},
              0},
             {"it blocks when asked",
              plane(0, 0x810F, -90) + plane(1, 0x010F, -90) + Values{{a2, 0x100}},
              {},
              {push_through_edge},
              {{x, fixed(200)}},
              1},
             {"128 beyond still blocks, 129 not",
              plane(0, 0x8005, -71) + plane(1, 0x8002, -72),
              {},
              {{push_through_edge, Record{planes + 48}}},
              {{x, fixed(200)}, {z, 0}},
              1},
             {"less than the point's y, or above 0, does not block",
              plane(0, 0x800F, -201) + plane(1, 0x8000, 1),
              {},
              {},
              {{x, fixed(150)}},
              0},
             {"mask 0 takes the greatest of the four",
              plane(0, 0x8000, -90) + plane(1, 0, -90) + at(-150, -200, 0),
              {},
              {push_through_edge},
              {{x, fixed(-200)}},
              1},
         });
}

TEST(PushOut, PushesOutOfASecondPlaneInItsSecondPass) {
    // On a tie plane 1, the later, goes first; plane 0, wider, still holds the moved point at the same height.
    const Values two = grid_push_edge_table + grid({0, 1, 0xFFFF}) + at(150, -200, 0) + plane(0, 0x8004, -95)
                       + plane(1, 0x8002, -95)
                       + Values{{Record{planes}.s16(0x10), {-200, -200, 300, -200, 300, 300, -200, 300}}};
    // Plane 1 has mask 2 and pushes x to 200; plane 0 has mask 4 and still contains (200, 0), so z
    // goes to 300. In the second row edge 1's normal is 768: its value is 768 * -50 = -38400, and
    // 38400 * 768 is 450 in fixed point. That takes x to 600, in the empty cell 1, and the point
    // goes back to 150 with the answer 0.
    play({"stage-f-01", push_out, {self + 0x2C, grid_query_offset, 0}, two, {push_through_edge, runs}},
         {
             {"x out of plane 1, z out of plane 0",
              {},
              {},
              {{push_through_edge, Record{planes + 48}}, {push_through_edge, Record{planes}}},
              {{x, fixed(200)}, {z, fixed(300)}},
              1},
             {"a second pass over an empty cell drops the first push",
              Values{{Record{planes + 48}.s16(0x24), 256 * 3}},
              {},
              {push_through_edge},
              {{x, fixed(150)}, {z, 0}},
              0},
         });
}

// Edge i moves x by its value times 1 << i: E0 -40, E1 -10, E2 -30, E3 -20, so the greatest is 1, then 3, 2, 0.
Row choosing(const char* name, u32 mask, int edge) {
    // The moves are 40, 20, 120 and 160 for edges 0 to 3, all different, so the x word names the
    // edge taken. Mask 5, for example, allows 0 and 2; -30 is greater than -40, so x moves by 4 *
    // 30 = 120.
    constexpr s32 values[4] = {-40, -10, -30, -20};
    return {name, {{Record{planes}.u32(4), mask}}, {}, {}, {{mem.s32(0x1F8001C8), -(1 << edge) * values[edge]}}};
}

TEST(EdgePush, EachTargetTakesTheGreatestEdgeValueOfItsSet) {
    const Values edges{{mem.s32(0x8013FF48), {-40, -10, -30, -20}},
                       {Record{planes}.s16(0x20), {1, 0, 2, 0, 4, 0, 8, 0}},
                       {mem.s32(0x1F8001D0), 0x10000}};
    // The edge values are given directly at 0x8013FF48, where the edge push reads them; the ground
    // query leaves its own at 0x8013FF58. Masks 1 to 15 jump through table entry mask - 1, which
    // is why the last row, with mask 1, replaces the first entry. A mask of 0 takes all four edges
    // without reading the table. The normals have no z part, so the z word must stay 0x10000.
    play({"stage-f-01", push_through_edge, {planes, 0x1F8001C8}, grid_push_edge_table + edges},
         {
             choosing("{0}", 1, 0),
             choosing("{1}", 2, 1),
             choosing("{0, 1}", 3, 1),
             choosing("{2}", 4, 2),
             choosing("{0, 2}", 5, 2),
             choosing("{1, 2}", 6, 1),
             choosing("{0, 1, 2}", 7, 1),
             choosing("{3}", 8, 3),
             choosing("{0, 3}", 9, 3),
             choosing("{1, 3}", 10, 1),
             choosing("{0, 1, 3}", 11, 1),
             choosing("{2, 3}", 12, 3),
             choosing("{0, 2, 3}", 13, 3),
             choosing("{1, 2, 3}", 14, 1),
             choosing("all", 15, 1),
             choosing("no mask: all, without the table", 0x8000, 1),
             {"a tie goes to the lower edge",
              {{Record{planes}.u32(4), 0}, {mem.s32(0x8013FF48), {-10, -10, -10, -10}}},
              {},
              {},
              {{mem.s32(0x1F8001C8), 10}, {mem.s32(0x1F8001D0), 0x10000}}},
             {.name = "both halves of the normal are read before the point",
              .given = {Record{planes}.u32(4), 2},
              .accesses = {etc, load(Record{planes}.s16(0x24)), load(Record{planes}.s16(0x26)),
                           load(mem.s32(0x1F8001C8)), store(mem.s32(0x1F8001C8)), load(mem.s32(0x1F8001D0)),
                           store(mem.s32(0x1F8001D0))}},
             {.name = "a word outside the targets leaves for it",
              .given = {{Record{planes}.u32(4), 1}, {mem.u32(0x8010A5C0), 0x80123450}},
              .exit = 0x80123450},
         });
}

// Every target against every order of four edge values and every mix of two: the greatest value of the mask's set
// wins and a tie goes to the lower edge, whichever arm of the target's comparisons decides. Edge i has the normal x
// 16^i, so the move in x tells which edge was taken.
TEST(EdgePush, EachTargetTakesTheGreatestOfItsSetInEveryOrder) {
    std::vector<std::array<s32, 4>> orders;
    // Must start in ascending order: next_permutation stops when it wraps around to the sorted
    // order, so a later start would skip some of the 24 orders.
    std::array<s32, 4> order{-40, -30, -20, -10};
    do orders.push_back(order);
    while (std::next_permutation(order.begin(), order.end()));
    for (u32 mix = 0; mix < 16; ++mix) {
        // Bit i of mix gives edge i the greater value. Mixes 0 and 15 make all four equal, and the
        // others tie in smaller groups.
        orders.push_back({mix & 1 ? -10 : -20, mix & 2 ? -10 : -20, mix & 4 ? -10 : -20, mix & 8 ? -10 : -20});
    }
    // The rows keep pointers from c_str(). A deque leaves its elements in place when it grows at
    // the end, while a growing vector could move short strings and leave those pointers dangling.
    static std::deque<std::string> names;
    std::vector<Row> rows;
    for (const auto& values : orders) {
        for (u32 mask = 0; mask < 16; ++mask) {
            const u32 set = mask == 0 ? 15 : mask;
            int edge = -1;
            for (int i = 0; i < 4; ++i) {
                // The strict comparison keeps the earlier edge on a tie, which is the rule
                // expected of the routine.
                if ((set >> i & 1) != 0 && (edge < 0 || values[i] > values[edge])) edge = i;
            }
            names.push_back("mask " + std::to_string(mask) + " over " + std::to_string(values[0]) + " "
                            + std::to_string(values[1]) + " " + std::to_string(values[2]) + " "
                            + std::to_string(values[3]));
            // Values from -40 to -10 give moves of 10 to 40 for edge 0, 160 to 640 for edge 1,
            // 2560 to 10240 for edge 2 and 40960 to 163840 for edge 3. The ranges do not overlap,
            // so a wrong edge cannot give the right x.
            rows.push_back(
                {names.back().c_str(),
                 {{Record{planes}.u32(4), mask}, {mem.s32(0x8013FF48), {values[0], values[1], values[2], values[3]}}},
                 {},
                 {},
                 {{mem.s32(0x1F8001C8), -(1 << (4 * edge)) * values[edge]}, {mem.s32(0x1F8001D0), 0x10000}}});
        }
    }
    // Factors of 2, as in the test above, would not do here: edge 0 at -40 and edge 1 at -20 would
    // both move x by 40. 4096 still fits the signed 16-bit normal.
    const Values normals{{Record{planes}.s16(0x20), {1, 0, 16, 0, 256, 0, 4096, 0}}, {mem.s32(0x1F8001D0), 0x10000}};
    play({"stage-f-01", push_through_edge, {planes, 0x1F8001C8}, grid_push_edge_table + normals},
         Rows{rows.data(), rows.size()});
}

}  // namespace
}  // namespace test
