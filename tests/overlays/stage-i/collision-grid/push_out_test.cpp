/*
 * Runs a push-out routine and a floor query on emulated memory and checks their calls, writes and
 * results. Both add an offset to a fixed-point position, pick the grid cell under the sum, and
 * walk that cell's list of polygons for one whose height lies in a window. The push-out routine
 * then hands the polygon to the edge push, which really runs here, so the expected positions come
 * from both working together. The query moves nothing and answers from the polygon's flags. Among
 * heights in the window the smallest wins, and at equal heights the later list entry.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
// The push-out routine calls push_through_edge with the polygon and 0x1F8001C8, the address of
// probe_x, so the probe words must hold the sum before that call.
constexpr Address stage_i_collision_push_out = 0x8011778C, push_through_edge = 0x80117500,
                  surface_flag_query = 0x80117DE8;
constexpr Address list_pool = 0x80150000, cell_grid = 0x80151000, polygon_array = 0x80152000;
constexpr Address offset = 0x1F8000C0;
// Position and probe are 32-bit words with the whole part in the upper half, while the offset and
// ground_height are halfwords of whole units. The offset must therefore be shifted up by 16 before
// it is added.
constexpr Place x = self.s32(0x2C), y = self.s32(0x30), z = self.s32(0x34), dx = mem.s16(0x1F8000C0),
                dy = mem.s16(0x1F8000C2), dz = mem.s16(0x1F8000C4), probe_x = mem.s32(0x1F8001C8),
                probe_y = mem.s32(0x1F8001CC), probe_z = mem.s32(0x1F8001D0), ground_height = mem.s16(0x1F8001A4),
                progress_800BF816 = mem.u8(0x800BF816);

/// The edge push's rules, with bit i of the mask for edge i.
const Values push_rules{
    {mem.u32(0x80109578),
     {0x8011753C, 0x80117544, 0x8011754C, 0x801176E0, 0x80117564, 0x801175A0, 0x801176AC, 0x80117694, 0x80117584,
      0x801175BC, 0x801175F4, 0x801175D8, 0x80117620, 0x80117660, 0x801176F4}}};

// Shifting as u32 moves the bits of a negative number without relying on a signed shift: -512
// becomes 0xFE000000.
s32 fixed(s32 whole) { return s32(u32(whole) << 16); }

/// The map at `collision_map`, with cell (0, 0) listing `list` and its neighbours in row 0 without a list.
Values grid(std::initializer_list<Word> list, Address collision_map = 0x8011FBF4) {
    // Columns left of 0 index backward from cell_grid, so writing starts two halfwords before it:
    // columns -2, -1 and 1 get 0xFFFF, meaning no list, and column 0 gets 0, the start of
    // list_pool.
    Values values{{mem.u32(collision_map), {list_pool, cell_grid, polygon_array}},
                  {mem.u16(cell_grid - 4), {0xFFFF, 0xFFFF, 0, 0xFFFF}}};
    // The list is written as given, so a list that will be walked must bring its own closing
    // 0xFFFF.
    return values + Values{{mem.u16(list_pool), list}};
}

/// Polygon k: the square from -half to half in x and z, flat at y = level, edge normals of 256.
Values plane(int k, u32 flags, int level, int half = 200) {
    // In the flags, 0x8000 lets the polygon push and the low four bits are the edge mask. An
    // edge's value is 256 times the distance from its line, negative inside and 0 on it. For x =
    // 150 and edge 1 at x = 200 that is -50 * 256, so the greatest value belongs to the nearest
    // edge.
    const Record p{polygon_array + 48 * u32(k)};
    return {{p.u32(4), flags},
            {p.s16(8), {0, -4096, 0, level}},
            {p.s16(0x10), {-half, -half, half, -half, half, half, -half, half}},
            {p.s16(0x20), {0, -256, 256, 0, 0, 256, -256, 0}}};
}

/// The position (px, py, pz) and the offset (0, offset_y, 0).
Values at(int px, int py, int pz, int offset_y = 0) {
    // Values added after these replace them, which is how a row sets dz alone after calling this.
    return {{x, fixed(px)}, {y, fixed(py)}, {z, fixed(pz)}, {dx, 0}, {dy, offset_y}, {dz, 0}};
}

// No height greater than 0 is ever chosen, so the polygons here have negative heights.
TEST(PushOut, MovesThePointOutThroughTheAllowedEdgeOfGreatestValue) {
    // y + dy = -200: polygons from -200 to -72 push. (150, 0) lies 50 inside edge 1 (x = 200), 150 inside edge 3 and
    // 200 inside edges 0 and 2.
    play(
        {"stage-i-01",
         stage_i_collision_push_out,
         {self + 0x2C, offset},
         grid({0, 1, 0xFFFF}) + at(150, -180, 0, -20) + push_rules,
         {push_through_edge, runs}},
        {
            {"through edge 1, onto its line",
             plane(0, 0x800F, -90) + plane(1, 0, -90),
             {},
             {{push_through_edge, Record{polygon_array}, 0x1F8001C8}},
             {{x, fixed(200)}, {z, 0}, {y, fixed(-180)}, {mem.s32(0x8011FC18), {-200 * 256, -50 * 256}}},
             1},
            {"the mask chooses among its edges, a tie going to the lower",
             plane(0, 0x8005, -90) + plane(1, 0, -90),
             {},
             {push_through_edge},
             {{x, fixed(150)}, {z, fixed(-200)}},
             1},
            {"mask 0 takes the greatest of all four",
             plane(0, 0x8000, -90) + at(-150, -180, 0, -20),
             {},
             {push_through_edge},
             {{x, fixed(-200)}, {z, 0}},
             1},
            {"mask 0 with four equal values takes edge 0",
             plane(0, 0x8000, -90) + at(0, -180, 0, -20),
             {},
             {push_through_edge},
             {{x, 0}, {z, fixed(-200)}},
             1},
            {"a polygon without 0x8000 never pushes", plane(0, 0x7FFF, -90) + plane(1, 0x000F, -200), {}, {}, {}, 0},
            {"y + 128 still pushes, y + 129 not",
             plane(0, 0x8005, -71) + plane(1, 0x8002, -72),
             {},
             {{push_through_edge, Record{polygon_array + 48}}},
             {{x, fixed(200)}},
             1},
            {"at the point's y it pushes, one less not",
             plane(0, 0x8005, -201) + plane(1, 0x8002, -200),
             {},
             {{push_through_edge, Record{polygon_array + 48}}},
             {{x, fixed(200)}},
             1},
            {"a height greater than 0 never counts", plane(0, 0x800F, 1) + at(150, 0, 0), {}, {}, {{x, fixed(150)}}, 0},
            {"B = 0 with a dividend of 0 lies at -1, the end of a window from -129",
             plane(0, 0x8002, 0) + Values{{Record{polygon_array}.s16(0xA), 0}} + at(150, -129, 0),
             {},
             {push_through_edge},
             {{x, fixed(200)}},
             1},
            {"of two at one height the later is pushed from first",
             plane(0, 0x8001, -90) + plane(1, 0x8002, -90),
             {},
             {{push_through_edge, Record{polygon_array + 48}}, {push_through_edge, Record{polygon_array}}},
             {{x, fixed(200)}, {z, fixed(-200)}},
             1},
            {"on an edge is inside", plane(0, 0x8002, -90) + at(200, -180, -200, -20), {}, {push_through_edge}, {}, 1},
            {"just outside is not",
             plane(0, 0x8002, -90) + at(201, -180, 0, -20),
             {},
             {},
             {{mem.s32(0x8011FC28), {-200 * 256, 256}}},
             0},
        });
}

TEST(PushOut, WritesTheSumBackEvenWhenItFindsNoList) {
    // With z = 0 and dz = 30 the probe gets z = 30, but the position's z is written back as 0: the
    // offset serves the search and does not stay in the position.
    const Values probe_and_back{
        {probe_x, fixed(-512)}, {probe_y, fixed(-200)}, {probe_z, fixed(30)}, {x, fixed(-512)}, {z, fixed(0)}};
    // The half width of 600 keeps points near the cell's border inside the polygon. At (-511, 511)
    // edges 2 and 3 both lie 89 away, and the tie goes to edge 2, so z becomes 600 and x stays.
    // The last row fills only the map at 0x8011FC00, so a push there proves which map was read.
    play({"stage-i-01",
          stage_i_collision_push_out,
          {self + 0x2C, offset},
          plane(0, 0x800F, -90, 600) + push_rules,
          {push_through_edge, runs}},
         {
             {.name = "-512 lies in column -1, which has no list",
              .given = grid({0, 0xFFFF}) + at(-512, -200, 0) + Values{{dz, 30}},
              .calls = {},
              .result = 0,
              .stores = probe_and_back},
             {"an empty list", grid({0xFFFF}) + at(100, -200, 100), {}, {}, {{x, fixed(100)}, {z, fixed(100)}}, 0},
             {"-511 and 511 lie in cell 0",
              grid({0, 0xFFFF}) + at(-511, -200, 511),
              {},
              {push_through_edge},
              {{x, fixed(-511)}, {z, fixed(600)}},
              1},
             {"the map at 0x8011FC00 while the byte is set",
              grid({0, 0xFFFF}, 0x8011FC00) + at(100, -200, 450) + Values{{progress_800BF816, 1}},
              {},
              {push_through_edge},
              {{z, fixed(600)}},
              1},
         });
}

// The squares grow from 200 to 300 to 400, so the final x counts the pushes: 150 goes to 200,
// which is still inside polygon 1, and then to 300. A third push would end at 400.
TEST(PushOut, PushesOnceMoreAtTheMovedPointAndNoFurther) {
    // Listed 3, 1, 0 at one height: the first pass takes 0, the second 1 (0 is skipped), a third would take 3.
    const Values polygons = plane(3, 0x8002, -100, 400) + plane(1, 0x8002, -100, 300) + plane(0, 0x8002, -100);
    // In the second row polygon 1 is rewritten at -99, greater than the -100 of the first push, so
    // the second pass passes over it and takes polygon 3.
    play({"stage-i-01",
          stage_i_collision_push_out,
          {self + 0x2C, offset},
          grid({3, 1, 0, 0xFFFF}) + at(150, -150, 0) + push_rules,
          {push_through_edge, runs}},
         {
             {"two pushes",
              polygons,
              {},
              {{push_through_edge, Record{polygon_array}}, {push_through_edge, Record{polygon_array + 48}}},
              {{x, fixed(300)}, {y, fixed(-150)}},
              1},
             {"the second pass takes no height greater than the first's",
              polygons + plane(1, 0x8002, -99, 300),
              {},
              {{push_through_edge, Record{polygon_array}}, {push_through_edge, Record{polygon_array + 3 * 48}}},
              {{x, fixed(400)}},
              1},
         });
}

TEST(FloorProbe, AnswersWhetherTheFloorInItsWindowPushes) {
    // The probe lies 40 less than y + dy = 20: the window runs from -20 to 0, where the heights end.
    const Values probe{{probe_x, any}, {probe_y, any}, {probe_z, any}};
    // These are the four edge values of a tested polygon. They must be listed because only()
    // rejects other changes, but their numbers don't matter here. The rows that reach no polygon
    // leave them out.
    const Values edges{
        {mem.s32(0x8011FC28), any}, {mem.s32(0x8011FC2C), any}, {mem.s32(0x8011FC30), any}, {mem.s32(0x8011FC34), any}};
    // The result is 1 for a floor with 0x8000, 0 for one without, -1 when a list has no floor in
    // the window, and 255 when the cell has no list, so a caller can't treat the last two as one
    // value. ground_height is cleared in each case but the 0. With B = 0 the height is -1 because
    // the processor's division of 0 by 0 yields -1. The last row also zeroes the first map's
    // pointers, so its answer must come from the second.
    play({"stage-i-01",
          surface_flag_query,
          {self + 0x2C, offset},
          grid({0, 1, 0xFFFF}) + at(100, 0, 100, 20) + Values{{ground_height, 7}}},
         {
             {"a push floor",
              plane(0, 0x8000, -20) + plane(1, 0, 0),
              {},
              {},
              {{ground_height, 0}, {probe_y, fixed(-20)}},
              1},
             {"every polygon counts whatever its flags, and a floor without push_out keeps ground_height",
              plane(0, 0x8000, 0) + plane(1, 0x0800, -20),
              {},
              {},
              only(probe + edges + Values{{ground_height, 7}}),
              0},
             {"of two at one height the later answers",
              plane(0, 0x8000, -5) + plane(1, 0, -5),
              {},
              {},
              {{ground_height, 7}},
              0},
             {"an offset y of 40 tests at the position's own y",
              plane(0, 0x8000, 0) + plane(1, 0, -30) + at(100, -30, 100, 40),
              {},
              {},
              {{ground_height, 7}},
              0},
             {"none in the window", plane(0, 0x8000, -21) + plane(1, 0x8000, 1), {}, {}, {{ground_height, 0}}, -1},
             {"an empty list", grid({0xFFFF}), {}, {}, only(probe + Values{{ground_height, 0}}), -1},
             {"a cell without a list",
              grid({0}) + at(-600, 20, 100),
              {},
              {},
              only(probe + Values{{ground_height, 0}}),
              255},
             {"a floor with B = 0 and a dividend of 0 lies at -1",
              plane(0, 0x8000, 0) + Values{{Record{polygon_array}.s16(0xA), {0, 0, 0}}} + grid({0, 0xFFFF}),
              {},
              {},
              {{ground_height, 0}},
              1},
             {"the map at 0x8011FC00 while the byte is set",
              grid({1, 0xFFFF}, 0x8011FC00) + plane(1, 0x8000, -10)
                  + Values{{progress_800BF816, 2}, {mem.u32(0x8011FBF4), {0, 0, 0}}},
              {},
              {},
              {{ground_height, 0}},
              1},
         });
}

}  // namespace
}  // namespace test
