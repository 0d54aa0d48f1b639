/*
 * Plays four routines of a stage overlay and checks what they call, write and return: a push of a
 * point out of flat regions, the single step it calls, a ground height query, and a probe that
 * weighs push regions against ground. The helpers map, region and at build the memory the routines
 * read, and a value added later with + replaces an earlier one. Apart from the step, which is
 * handed its region, each routine goes from position to grid cell, from cell to index list, and
 * from index to region record.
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
constexpr Address ground_height_query = 0x80125C5C, region_kind_probe = 0x80125F7C, wall_push_out = 0x801258A4,
                  push_out_step = 0x80125618;
constexpr Address index_lists = 0x80150000, cell_grid = 0x80151000, regions = 0x80152000;
constexpr Address displacement = 0x1F8000C0;
// y_half is the upper half of the little-endian word y, so it holds the whole part rounded down:
// -9.5 is stored as -10 with fraction 0x8000, and y_half reads -10.
constexpr Place x = self.s32(0x2C), y = self.s32(0x30), z = self.s32(0x34), y_half = self.s16(0x32),
                dx = mem.s16(0x1F8000C0), dy = mem.s16(0x1F8000C2), dz = mem.s16(0x1F8000C4),
                ground_height_out = mem.s16(0x1F8001A4), ground_flags_out = mem.u16(0x1F8001A6),
                probe_region_height = mem.s16(0x1F800240), probe_region_flags = mem.u16(0x1F800242),
                progress_800BF816 = mem.u8(0x800BF816), progress_800BF817 = mem.u8(0x800BF817);
const Values probe_point{{mem.u32(0x1F8001C8), any}, {mem.u32(0x1F8001CC), any}, {mem.u32(0x1F8001D0), any}};
// The edge distances worked out by the ground query and the probe. The push routine uses four
// other words, 16 bytes lower, and push_out_step reads its distances from those.
const Values edge_dist_last{
    {mem.u32(0x801390F0), any}, {mem.u32(0x801390F4), any}, {mem.u32(0x801390F8), any}, {mem.u32(0x801390FC), any}};

/// The push step's paths, with bit i of the mask for edge i.
const Values push_edge_table{
    {mem.u32(0x8010A454),
     {0x80125654, 0x8012565C, 0x80125664, 0x801257F8, 0x8012567C, 0x801256B8, 0x801257C4, 0x801257AC, 0x8012569C,
      0x801256D4, 0x8012570C, 0x801256F0, 0x80125738, 0x80125778, 0x8012580C}}};

// Shifts as unsigned because whole may be negative: fixed(-10) is 0xFFF60000.
s32 fixed(s32 whole) { return s32(u32(whole) << 16); }

/// The map of byte 0x800BF816 clear (or the one at `descriptor`), with cell (0, 0) listing `list`, cells -1 and 1 of
/// row 0 without a list.
Values map(std::initializer_list<Word> list, Address descriptor = 0x801385B8) {
    // The descriptor is three pointers: index lists, grid, regions. The grid words begin two cells
    // before the base and cover cells -2 to 1; 0xFFFF means no list, and the 0 leads cell (0, 0)
    // to the start of index_lists.
    Values values{{mem.u32(descriptor), {index_lists, cell_grid, regions}},
                  {mem.u16(cell_grid - 4), {0xFFFF, 0xFFFF, 0, 0xFFFF}}};
    // The caller must end the list with 0xFFFF. So map({0xFFFF}) gives a list that exists but is
    // empty, which the routines answer differently from a cell without a list.
    return values + Values{{mem.u16(index_lists), list}};
}

/// Region k: the square from -200 to 200 in x and z, flat at y = level (B = -4096, D = level), edge normals of 256.
Values region(int k, u32 region_flags, int level) {
    // Flag 0x8000 makes a push region, with the edge mask in the low four bits; without it the
    // region is ground. An edge distance is (point - corner i) times normal i, 0 on the line and
    // negative within: x = 150 against edge 1 at 200 gives -50 * 256. The push subtracts that
    // distance times the normal again, and 50 * 256 * 256 is 50 whole units in fixed form.
    const Record r{regions + 48 * u32(k)};
    return {{r.u32(4), region_flags},
            {r.s16(8), {0, -4096, 0, level}},
            {r.s16(0x10), {-200, -200, 200, -200, 200, 200, -200, 200}},
            {r.s16(0x20), {0, -256, 256, 0, 0, 256, -256, 0}}};
}

/// The position (px, py + fraction, pz) and the displacement (0, offset_y, 0).
Values at(int px, int py, int pz, int offset_y = 0, u32 fraction = 0) {
    // The fraction is joined by OR, so it must stay below 0x10000. A row that calls at() again
    // also resets the displacement, so dy is 0 unless given.
    return {{x, fixed(px)}, {y, fixed(py) | s32(fraction)}, {z, fixed(pz)}, {dx, 0}, {dy, offset_y}, {dz, 0}};
}

// No region whose height is greater than 0 is ever chosen, so the regions here lie at 0 or less.
TEST(StageGPushOut, MovesThePointOutThroughItsNearestEdge) {
    // y + dy = -200: push regions from -200 to -72 push. (150, 0) lies 50 inside edge 1 (x = 200) and 150 inside 3.
    play({"stage-g-01",
          wall_push_out,
          {self + 0x2C, displacement},
          map({0, 1, 0xFFFF}) + at(150, -210, 0, 10) + push_edge_table,
          {push_out_step, runs}},
         {
             {"through edge 1, onto its line, y untouched",
              region(0, 0x800F, -90) + region(1, 0, -90),
              {},
              {push_out_step},
              {{x, fixed(200)}, {z, 0}, {y, fixed(-210)}},
              1},
             {"the mask chooses among its edges, a tie going to the lower",
              region(0, 0x8005, -90) + region(1, 0, -90),
              {},
              {push_out_step},
              {{x, fixed(150)}, {z, fixed(-200)}},
              1},
             {"mask 0 takes all four",
              region(0, 0x8000, -90) + at(-150, -210, 0, 10),
              {},
              {push_out_step},
              {{x, fixed(-200)}},
              1},
             {"a ground region never pushes", region(0, 0x000F, -90) + region(1, 0x0002, -200), {}, {}, {}, 0},
             {"128 more still pushes, 129 not",
              region(0, 0x8005, -71) + region(1, 0x8002, -72),
              {},
              {{push_out_step, Record{regions + 48}}},
              {{x, fixed(200)}, {z, 0}},
              1},
             {"at the point's y it pushes, 1 less not",
              region(0, 0x8001, -201) + region(1, 0x8002, -200),
              {},
              {{push_out_step, Record{regions + 48}}},
              {{x, fixed(200)}},
              1},
             {"a height greater than 0 never, even within reach",
              region(0, 0x800F, 10) + region(1, 0, -90) + at(150, -110, 0, 10),
              {},
              {},
              {{x, fixed(150)}, {z, 0}},
              0},
             {"outside its polygon", region(0, 0x800F, -90) + at(201, -210, 0, 10), {}, {}, {{x, fixed(201)}}, 0},
             {"of two at one height the later",
              region(0, 0x8001, -90) + region(1, 0x8002, -90),
              {},
              {{push_out_step, Record{regions + 48}}, etc},
              {{x, fixed(200)}},
              1},
         });
}

// Region 1 may push through edge 1 only and region 0 through edge 2 only, so each pass moves
// another axis. After the first push x = 200 lies on region 1's edge, which still counts as
// inside; leaving out the region already used is what lets region 0 have the second pass. Its
// distances come from the moved point: (0 + 200) * -256 and (200 - 300) * 256.
TEST(StageGPushOut, PushesOutOfASecondRegionInItsSecondPass) {
    // On a tie region 1, the later, goes first; region 0, wider, still holds the moved point at the same height.
    const Values two = push_edge_table + map({0, 1, 0xFFFF}) + at(150, -200, 0) + region(0, 0x8004, -95)
                       + region(1, 0x8002, -95)
                       + Values{{Record{regions}.s16(0x10), {-200, -200, 300, -200, 300, 300, -200, 300}}};
    // In the row that drops the first push, edge 1's normal is 768, so the move is 50 * 768 * 768
    // / 65536 = 450 and x becomes 600. That is in cell 1, which has no list, so the result is 0
    // and x is still 150 although the step was called.
    play({"stage-g-01", wall_push_out, {self + 0x2C, displacement}, two, {push_out_step, runs}},
         {
             {"x out of region 1, z out of region 0, the pushed one left out",
              {},
              {},
              {{push_out_step, Record{regions + 48}}, {push_out_step, Record{regions}}},
              {{x, fixed(200)}, {z, fixed(300)}, {mem.s32(0x801390E0), {-256 * 200, -256 * 100}}},
              1},
             {"a second pass over a cell without a list drops the first push",
              Values{{Record{regions + 48}.s16(0x24), 256 * 3}},
              {},
              {push_out_step},
              {{x, fixed(150)}, {z, 0}},
              0},
             {"a cell without a list at once writes nothing", at(-600, -200, 0), {}, {}, only(probe_point), 0},
             {"an empty list writes the position back", map({0xFFFF}), {}, {}, {{x, fixed(150)}}, 0},
         });
}

// Byte 0x800BF816 decides first; only when it is set does byte 0x800BF817 choose between two
// further descriptors. The region at -90 is 110 greater than y = -200, within the reach of 128, so
// it pushes if its map is read.
TEST(StageGPushOut, ReadsTheMapOfByte0x800BF817) {
    const Values square = push_edge_table + at(150, -200, 0) + region(0, 0x8002, -90);
    // The last row gives the descriptor to be ignored a map that would push, and the one in force
    // a grid whose cell (0, 0) has no list, so reading the wrong one would return 1.
    play({"stage-g-04", wall_push_out, {self + 0x2C, displacement}, square, {push_out_step, runs}},
         {
             {"byte 0x800BF817 at 7: its own map",
              map({0, 0xFFFF}, 0x801385D0) + Values{{progress_800BF816, 1}, {progress_800BF817, 7}},
              {},
              {push_out_step},
              {},
              1},
             {"its other values' map",
              map({0, 0xFFFF}, 0x801385C4) + Values{{progress_800BF816, 1}, {progress_800BF817, 6}},
              {},
              {push_out_step},
              {},
              1},
             {"with byte 0x800BF816 set the map of 0x800BF816 clear is not read",
              map({0, 0xFFFF})
                  + Values{{progress_800BF816, 1},
                           {progress_800BF817, 6},
                           {mem.u32(0x801385C4), {index_lists, cell_grid - 0x100, regions}},
                           {mem.u16(cell_grid - 0x100), 0xFFFF}},
              {},
              {},
              {},
              0},
         });
}

// Edge i moves x by its value times 1 << i: E0 -40, E1 -10, E2 -30, E3 -20, so the greatest is 1, then 3, 2, 0.
TEST(StageGPushStep, AWordOutsideThePathsLeavesForIt) {
    const Values edges{{mem.s32(0x801390E0), {-40, -10, -30, -20}},
                       {Record{regions}.s16(0x20), {1, 0, 2, 0, 4, 0, 8, 0}}};
    // In the first row mask 0 admits all four equal distances: edge 0 moves x by 10 * 1, where
    // edge 3 would give 80. The second row replaces the table's first word, the one mask 1 uses,
    // so mask m has index m - 1.
    play({"stage-g-01", push_out_step, {regions, 0x1F8001C8}, push_edge_table + edges},
         {
             {"a tie goes to the lower edge",
              {{Record{regions}.u32(4), 0}, {mem.s32(0x801390E0), {-10, -10, -10, -10}}},
              {},
              {},
              {{mem.s32(0x1F8001C8), 10}}},
             {.name = "a word that is none of the path starts leaves for it",
              .given = {{Record{regions}.u32(4), 1}, {mem.u32(0x8010A454), 0x80123450}},
              .exit = 0x80123450},
         });
}

// The paths compare two edges' values with the lower edge's loaded first, whichever arm they take, and read each
// value once.
TEST(StageGPushStep, PathsReadTheEdgeValuesInOrder) {
    const Values edges{{mem.s32(0x801390E0), {-40, -10, -30, -20}},
                       {Record{regions}.s16(0x20), {1, 0, 2, 0, 4, 0, 8, 0}}};
    const auto word = [](int k) { return load(mem.s32(0x801390E0 + 4 * u32(k))); };
    const auto mask = [](u32 m) { return Values{{Record{regions}.u32(4), 0x8000 | m}}; };
    // With three edges, the winner of the first comparison is loaded again for the second. For
    // mask 11, edge 3 at -20 beats edge 0 at -40, then edges 1 and 3 are loaded and -10 wins. The
    // expected loads thus depend on the distances above and must change with them.
    play({"stage-g-01", push_out_step, {regions, 0x1F8001C8}, push_edge_table + edges},
         {
             {.name = "edges 0 and 1",
              .given = mask(3),
              .stores = {{mem.s32(0x1F8001C8), 20}, {mem.s32(0x1F8001D0), 0}},
              .accesses = {etc, word(0), word(1), etc}},
             {.name = "edges 2 and 3",
              .given = mask(12),
              .stores = {{mem.s32(0x1F8001C8), 160}, {mem.s32(0x1F8001D0), 0}},
              .accesses = {etc, word(2), word(3), etc}},
             {.name = "edges 0, 1 and 3",
              .given = mask(11),
              .stores = {{mem.s32(0x1F8001C8), 20}, {mem.s32(0x1F8001D0), 0}},
              .accesses = {etc, word(0), word(3), etc, word(1), word(3), etc}},
             {.name = "edges 1, 2 and 3",
              .given = mask(14),
              .stores = {{mem.s32(0x1F8001C8), 20}, {mem.s32(0x1F8001D0), 0}},
              .accesses = {etc, word(1), word(2), etc, word(1), word(3), etc}},
             {.name = "edges 0, 1 and 2",
              .given = mask(7),
              .stores = {{mem.s32(0x1F8001C8), 20}, {mem.s32(0x1F8001D0), 0}},
              .accesses = {etc, word(0), word(1), etc, word(1), word(2), etc}},
             // All four: each value is read once, the greater kept as compared.
             {.name = "all four edges",
              .given = mask(15),
              .stores = {{mem.s32(0x1F8001C8), 20}, {mem.s32(0x1F8001D0), 0}},
              .accesses = {etc, word(0), word(1), word(2), word(3), word(1), etc}},
         });
}

// Every path against every order of four edge values and every mix of two: the greatest value of the mask's set wins
// and a tie goes to the lower edge, whichever arm of the path's comparisons decides. Edge i has the normal x 16^i and
// edge i's z normal 1, so the move in x tells which edge was taken and the move in z its value.
TEST(StageGPushStep, EachPathTakesTheGreatestOfItsSetInEveryOrder) {
    std::vector<std::array<s32, 4>> orders;
    // Must start in ascending order, since next_permutation visits only the orders after its
    // start; the loop stores before permuting, so this one is kept too.
    std::array<s32, 4> order{-40, -30, -20, -10};
    do orders.push_back(order);
    while (std::next_permutation(order.begin(), order.end()));
    // Bit i of mix gives edge i the greater value, which covers each pattern of ties. Mix 5 is
    // {-10, -20, -10, -20}: under mask 15 edges 0 and 2 tie and edge 0 must win.
    for (u32 mix = 0; mix < 16; ++mix) {
        orders.push_back({mix & 1 ? -10 : -20, mix & 2 ? -10 : -20, mix & 4 ? -10 : -20, mix & 8 ? -10 : -20});
    }
    // The rows are built from c_str() pointers, so the strings must not move while more are added:
    // push_back on a deque leaves its elements in place, where a growing vector may move them.
    static std::deque<std::string> names;
    std::vector<Row> rows;
    for (const auto& values : orders) {
        for (u32 mask = 0; mask < 16; ++mask) {
            // Mask 0 stands for all four edges, so the set is never empty and edge always ends
            // between 0 and 3.
            const u32 set = mask == 0 ? 15 : mask;
            int edge = -1;
            for (int i = 0; i < 4; ++i) {
                if ((set >> i & 1) != 0 && (edge < 0 || values[i] > values[edge])) edge = i;
            }
            names.push_back("mask " + std::to_string(mask) + " over " + std::to_string(values[0]) + " "
                            + std::to_string(values[1]) + " " + std::to_string(values[2]) + " "
                            + std::to_string(values[3]));
            // The step subtracts distance times normal. The x moves of different edges cannot be
            // confused: edge 0 gives at most 40, edge 1 at least 160. Edge 3 at -10 gives x = 4096
            // * 10 = 40960 and z = 65536 + 10, the start value showing that z is added to, not
            // overwritten.
            rows.push_back({names.back().c_str(),
                            {{Record{regions}.u32(4), 0x8000 | mask},
                             {mem.s32(0x801390E0), {values[0], values[1], values[2], values[3]}}},
                            {},
                            {},
                            {{mem.s32(0x1F8001C8), -(1 << (4 * edge)) * values[edge]},
                             {mem.s32(0x1F8001D0), 0x10000 - values[edge]}}});
        }
    }
    const Values normals{{Record{regions}.s16(0x20), {1, 1, 16, 1, 256, 1, 4096, 1}}, {mem.s32(0x1F8001D0), 0x10000}};
    play({"stage-g-01", push_out_step, {regions, 0x1F8001C8}, push_edge_table + normals},
         Rows{rows.data(), rows.size()});
}

// The smallest height from y + dy down to 255 less wins, if it is not greater than 0; once a
// region with flag 0x2000 is chosen, a smaller one after it no longer counts. The new y is the
// height less dy, -20 - 3 = -23, so that adding the displacement lands on the ground. With nothing
// chosen the result and the height are 0, and y and the flags stay as they were.
TEST(StageGGroundQuery, PutsThePositionOnTheSmallestGroundHeightInItsBand) {
    // y + dy = -7: the band runs from -262 to -7.
    const Values other = region(1, 0x0010, -300);
    // Ground with flag 0x0800 is never chosen but can add that bit to the choice's flags, 0x0010
    // becoming 0x0810: at -20 it marks a best of -15, at -100 it does not mark a best of -200,
    // while a push region there does. The region in other lies at -300, out of the band, so it
    // only fills its place in the list. The third argument asks for flags by its low half alone.
    play({"stage-g-01",
          ground_height_query,
          {self + 0x2C, displacement, 1},
          map({0, 1, 0xFFFF}) + at(100, -10, 100, 3, 0x8000)},
         {
             {"sets the integer half, keeps the fraction",
              region(0, 0x1234, -20) + region(1, 0, -17),
              {},
              {},
              {{y, fixed(-23) | 0x8000}, {ground_height_out, -20}, {ground_flags_out, 0x1234}},
              1},
             {"a later region wins a tie",
              region(0, 0x10, -20) + region(1, 0x20, -20),
              {},
              {},
              {{ground_flags_out, 0x20}},
              1},
             {"a locking region holds",
              region(0, 0x2000, -20) + region(1, 0, -29),
              {},
              {},
              {{ground_flags_out, 0x2000}, {ground_height_out, -20}},
              1},
             {"a never-chosen ground region beside it marks the choice",
              region(0, 0x0800, -20) + region(1, 0x0010, -15),
              {},
              {},
              {{ground_flags_out, 0x0810}, {ground_height_out, -15}},
              1},
             {"a push region in the band marks it, its height greater than the best",
              region(0, 0x0010, -200) + region(1, 0x8000, -100),
              {},
              {},
              {{ground_flags_out, 0x0810}, {ground_height_out, -200}},
              1},
             {"a never-chosen ground region greater than the best does not",
              region(0, 0x0010, -200) + region(1, 0x0800, -100),
              {},
              {},
              {{ground_flags_out, 0x0010}},
              1},
             {"a push region short of the band does not",
              region(0, 0x0010, -20) + region(1, 0x8000, -263),
              {},
              {},
              {{ground_flags_out, 0x0010}},
              1},
             {"marks alone choose nothing",
              region(0, 0x0800, -20) + region(1, 0x8000, -20) + Values{{ground_flags_out, 0x77}},
              {},
              {},
              {{ground_height_out, 0}, {y_half, -10}, {ground_flags_out, 0x77}},
              0},
             {"at y + dy it counts", region(0, 0, -7) + other, {}, {}, {{ground_height_out, -7}, {y_half, -10}}, 1},
             {"255 less counts", region(0, 0, -262) + other, {}, {}, {{ground_height_out, -262}}, 1},
             {"256 less is out", region(0, 0, -263) + other, {}, {}, {{ground_height_out, 0}, {y_half, -10}}, 0},
             {"greater than 0 never counts",
              region(0, 0, 1) + other + at(100, 50, 100),
              {},
              {},
              {{ground_height_out, 0}},
              0},
             {"outside the polygon",
              region(0, 0, -20) + other + at(201, -10, 100),
              {},
              {},
              {{mem.s32(0x801390F0), {-256 * 300, 256}}},
              0},
             {"on an edge is inside", region(0, 0, -20) + other + at(200, -10, -200), {}, {}, {}, 1},
             {"no flags asked for in the high half",
              region(0, 0x55, -20) + other + Values{{a2, 0x10000}, {ground_flags_out, 0x77}},
              {},
              {},
              {{ground_flags_out, 0x77}, {ground_height_out, -20}},
              1},
         });
}

// Cells are 512 units wide and the division rounds toward 0, so cell 0 runs from -511 to 511. A
// missing list answers 255 and an empty one 0, and both set the height to 0.
TEST(StageGGroundQuery, AnswersForCellsAndMaps) {
    // Takes region 0 past the cell borders; with the usual corners at 200 the point (-1, 511)
    // would lie outside it and the cell rule would not show. It must be added after region(0,
    // ...), whose corners it replaces.
    const Values wide{{Record{regions}.s16(0x10), {-600, -600, 600, -600, 600, 600, -600, 600}}};
    const Values flat = region(0, 0, -20) + region(1, 0x8000, -30) + wide;
    // In the last row A, B, C and D are all 0, so the height is 0 divided by 0. The processor's
    // divide leaves -1 as the quotient, which lies in the band below y = 0 and is chosen.
    play({"stage-g-02", ground_height_query, {self + 0x2C, displacement, 0}, flat + at(-1, -10, 511)},
         {
             {"-1 and 511 lie in cell 0", map({0, 0xFFFF}), {}, {}, {{ground_height_out, -20}}, 1},
             {"-512 lies in cell -1, which has no list",
              map({0, 0xFFFF}) + at(-512, -10, 0) + Values{{ground_height_out, 9}},
              {},
              {},
              only(probe_point + Values{{ground_height_out, 0}}),
              255},
             {"an empty list", map({0xFFFF}), {}, {}, only(probe_point + Values{{ground_height_out, 0}}), 0},
             {"byte 0x800BF817 at 7: its map",
              map({0, 0xFFFF}, 0x801385D0) + Values{{progress_800BF816, 2}, {progress_800BF817, 7}},
              {},
              {},
              {{ground_height_out, -20}},
              1},
             {"another value of byte 0x800BF817",
              map({0, 0xFFFF}, 0x801385C4) + Values{{progress_800BF816, 2}},
              {},
              {},
              {{ground_height_out, -20}},
              1},
             {"a region with B = 0 and a dividend of 0 lies at -1",
              map({0, 0xFFFF}) + at(-1, 0, 511) + Values{{Record{regions}.s16(0xA), {0, 0, 0}}},
              {},
              {},
              {{ground_height_out, -1}},
              1},
         });
}

// The result is 1 for push, 0 for ground, -1 when no height of 0 or less is found and 255 for a
// cell without a list; the ground height word keeps its 7 only with result 0 and is cleared
// otherwise. Ground beats push once its smallest height is at least 128 less: -128 against 0 does,
// -127 does not. The reported height and flags are those of the last region that holds the point,
// not of the winner: push regions at -5 and then -3 report -3.
TEST(StageGRegionProbe, WeighsThePushRegionAgainstTheGround) {
    // Region 0 pushes, region 1 is ground; the probe's height plays no part.
    play({"stage-g-15",
          region_kind_probe,
          {self + 0x2C, displacement},
          map({0, 1, 0xFFFF}) + at(100, 20, 100) + Values{{ground_height_out, 7}}},
         {
             {"the push height well less than the ground's",
              region(0, 0x8000, -100) + region(1, 0x10, 0),
              {},
              {},
              only(probe_point + edge_dist_last
                   + Values{{ground_height_out, 0}, {probe_region_height, 0}, {probe_region_flags, 0x10}}),
              1},
             {"a ground height 128 less than the push height decides",
              region(0, 0x8000, 0) + region(1, 0x10, -128),
              {},
              {},
              {{ground_height_out, 7}, {probe_region_height, -128}},
              0},
             {"127 less does not", region(0, 0x8000, 0) + region(1, 0x10, -127), {}, {}, {{ground_height_out, 0}}, 1},
             {"the height of the point plays no part",
              region(0, 0x8000, -100) + region(1, 0x10, 0) + at(100, -5000, 100, 3000),
              {},
              {},
              {{ground_height_out, 0}},
              1},
             {"ground alone",
              region(0, 0x0810, -5) + region(1, 0x10, -50),
              {},
              {},
              {{ground_height_out, 7}, {probe_region_flags, 0x10}},
              0},
             {"a push region alone",
              region(0, 0x8000, -5) + region(1, 0x8001, -3),
              {},
              {},
              {{ground_height_out, 0}, {probe_region_height, -3}, {probe_region_flags, 0x8001}},
              1},
             {"the smallest height of a kind, a later one on a tie",
              region(0, 0x8000, -300) + region(1, 0x10, -50) + region(2, 0x8000, -300)
                  + Values{{mem.u16(index_lists), {0, 1, 2, 0xFFFF}}},
              {},
              {},
              {{ground_height_out, 0}, {probe_region_height, -300}},
              1},
             {"only heights greater than 0: none, the last reported",
              region(0, 0x8000, 5) + region(1, 0x20, 9),
              {},
              {},
              {{ground_height_out, 0}, {probe_region_height, 9}, {probe_region_flags, 0x20}},
              -1},
             {"outside both",
              region(0, 0x8000, -5) + region(1, 0x10, -5) + at(300, 0, 100) + Values{{probe_region_height, 44}},
              {},
              {},
              {{ground_height_out, 0}, {probe_region_height, 44}},
              -1},
             {"an empty list",
              map({0xFFFF}) + Values{{probe_region_height, 44}},
              {},
              {},
              only(probe_point + Values{{ground_height_out, 0}}),
              -1},
             {"a cell without a list",
              at(600, 20, 100) + Values{{probe_region_height, 44}},
              {},
              {},
              only(probe_point + Values{{ground_height_out, 0}}),
              255},
         });
}

}  // namespace
}  // namespace test
