/*
 * Checks the stage-e-01 code that lists the grid cells in front of the view. One routine copies a
 * cell table's size and address into the list; another turns the view position and angles into a
 * triangle in cell units and passes it to cover_triangle, which appends the cells it covers. A
 * nonzero visibility mask adds a per-cell test against a grid. The mask, the grid pointer and the
 * list count are shared, so count and mask must be reset before the triangle is covered.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record list = record(0), cell_table = record(1), points = record(2), visibility = record(3);
constexpr Address cover_triangle = 0x8012F188, test_cell_visibility = 0x8012F864, list_cells_in_view = 0x8012EE14,
                  set_up_cell_list = 0x8012F89C;
constexpr Address resident_sin = 0x80083E80, resident_cos = 0x80083F50;
// The count is one byte, and the cells it counts are 16-bit values starting at +0x10.
constexpr Place count = list.u8(6), cell_visibility_mask = mem.u8(0x80139000),
                cell_visibility_grid_ptr = mem.u32(0x80138FFC);
constexpr Place progress_800BF871 = mem.u8(0x800BF871);

/// Four columns of three rows; the cell of column k and row r holds 100 + 10k + r.
Values four_by_three() {
    // The size comes first in the table and is repeated in the list at +8, next to the table's
    // address at +0xC.
    Values cells = {{cell_table.u16(0), {4, 3}}, {list.s16(8), {4, 3}}, {list.u32(0xC), cell_table}};
    for (s32 k = 0; k < 4; ++k)
        for (s32 r = 0; r < 3; ++r) cells = cells + Values{{cell_table.u16(4 + 2 * (3 * k + r)), 100 + 10 * k + r}};
    return cells;
}

/// The three points as (column, row) pairs.
Values three_points(s32 x0, s32 q0, s32 x1, s32 q1, s32 x2, s32 q2) {
    // Each point is two 32-bit numbers, which puts the points 8 bytes apart.
    return {{points.s32(0), {x0, q0}}, {points.s32(8), {x1, q1}}, {points.s32(16), {x2, q2}}};
}

// Cells are listed row by row, left to right, with one column added on the right. For the flat
// top, row 0 spans columns 0 to 2 and lists 0 to 3; in row 1 the edges sit at 0.5 and 1.5, listing
// 0 to 2; row 2 lists 1 and 2. That makes 4 + 3 + 2 = 9. The points may come in any row order, but
// three points on one row list nothing.
TEST(TriangleCover, ListsTheCoveredCells) {
    // Cells holding -1 and rows outside the grid are skipped without taking a slot. The list stops
    // at 254, so starting at 250 keeps the first four of six cells. With the mask at 0, no
    // visibility calls are expected.
    play({"stage-e-01", cover_triangle, {list, points, points + 8, points + 16}, four_by_three()},
         {
             {"one column lists two per row",
              three_points(1, 2, 1, 0, 1, 1),
              {},
              {},
              only({{count, 6}, {list.u16(0x10), {110, 120, 111, 121, 112, 122}}})},
             {"flat top",
              three_points(2, 0, 0, 0, 1, 2),
              {},
              {},
              only({{count, 9}, {list.u16(0x10), {100, 110, 120, 130, 101, 111, 121, 112, 122}}})},
             {"middle point left of the long edge",
              three_points(0, 0, 0, 1, 2, 2),
              {},
              {},
              only({{count, 7}, {list.u16(0x10), {100, 110, 101, 111, 121, 122, 132}}})},
             {"one row covers nothing", three_points(0, 1, 3, 1, 2, 1), {}, {}, only()},
             {"rows outside the grid",
              three_points(0, -1, 0, 0, 0, 3),
              {},
              {},
              {{count, 6}, {list.u16(0x10), {100, 110, 101, 111, 102, 112}}}},
             {"empty cells",
              three_points(1, 2, 1, 0, 1, 1) + Values{{cell_table.s16(4 + 2 * 3), -1}},
              {},
              {},
              {{count, 5}, {list.u16(0x10), {120, 111, 121, 112, 122}}}},
             {"progress byte 21 lists no column below 27",
              three_points(1, 2, 1, 0, 1, 1) + Values{{progress_800BF871, 21}},
              {},
              {},
              only()},
             {"full list", three_points(1, 2, 1, 0, 1, 1) + Values{{count, 254}}, {}, {}, only()},
             {"fills up",
              three_points(1, 2, 1, 0, 1, 1) + Values{{count, 250}},
              {},
              {},
              {{count, 254}, {list.u16(0x10 + 2 * 250), {110, 120, 111, 121}}}},
         });
}

// The real test_cell_visibility runs here. The grid has one byte per cell and 52 per row: column
// 2, row 1 is at 52 + 2 and its 0x03 shares bit 0x02 with the mask. Column 1, row 0 holds 0x01 and
// shares nothing, so of six cells asked only 121 is listed.
TEST(TriangleCover, AsksTheVisibilityGridUnderAMask) {
    const Values masked = {{cell_visibility_mask, 0x02},
                           {cell_visibility_grid_ptr, visibility},
                           {visibility.u8(52 * 1 + 2), 0x03},
                           {visibility.u8(1), 0x01}};
    play({"stage-e-01",
          cover_triangle,
          {list, points, points + 8, points + 16},
          four_by_three() + masked,
          {test_cell_visibility, runs}},
         {{"only the cells that share a bit",
           three_points(1, 2, 1, 0, 1, 1),
           {},
           {{test_cell_visibility, 1, 0},
            {test_cell_visibility, 2, 0},
            {test_cell_visibility, 1, 1},
            {test_cell_visibility, 2, 1},
            {test_cell_visibility, 1, 2},
            {test_cell_visibility, 2, 2}},
           only({{count, 1}, {list.u16(0x10), 121}})}});
}

// The visibility grid's address is the word right after the first table's, and both are picked up
// in the same call.
TEST(ViewWedge, SetsUpOnTheFirstCellTable) {
    play({"stage-e-01",
          set_up_cell_list,
          {list},
          {{mem.u32(0x800ECF78), {cell_table, 0x80150000}}, {cell_table.u16(0), {4, 3}}, {list.u8(7), 9}}},
         {{"set up",
           {},
           {},
           {},
           only({{list.u32(0xC), cell_table},
                 {list.u16(8), {4, 3}},
                 {list.u8(7), 0},
                 {cell_visibility_grid_ptr, 0x80150000}})}});
}

// The far corners lie 300 units either side of the heading in a 4096-unit turn: at heading 0 the
// angles asked for are 300 and 4096 - 300 = 3796. The count must already be 0 when cover_triangle
// is called, since that routine appends to what is there.
TEST(ViewWedge, BuildsTheWedgeInCells) {
    constexpr Place view_x = mem.s16(0x1F8000D2), view_z = mem.s16(0x1F8000DA), tilt = mem.s16(0x1F8000F0);
    const Values view = {{mem.u32(0x800ECF78), cell_table},
                         {mem.u32(0x800ECFD8), cell_table + 0x100},
                         {cell_table.u16(0), {4, 3}},
                         {cell_table.u16(0x100), {6, 5}},
                         {view_x, 1000},
                         {view_z, 2000},
                         {count, 9},
                         {cell_visibility_mask, 7}};
    // The same answer for every angle makes both far corners land on one cell, so a separate row
    // checks the angles themselves.
    const Answers angle_0 = {{resident_sin, 0}, {resident_cos, 4096}};
    const Values published = {{mem.u32(0x800A3F90), 22400}, {mem.u32(0x800A3F94), 300}};
    // The tilt row answers 4096 only for sine of 1024, isolating the tilt: it moves all three
    // points along the rows, 1 to -9 and 38 to 27, while the column stays 1. A negative row is
    // allowed because cover_triangle drops rows outside the grid. In the last row, progress byte
    // 15 switches to the second table, and the mask comes from a byte table instead of being 0.
    play({"stage-e-01", list_cells_in_view, {list}, view},
         {
             {"tilt 0, the first table",
              {},
              angle_0,
              {resident_sin,
               resident_cos,
               resident_sin,
               resident_cos,
               resident_sin,
               resident_cos,
               resident_sin,
               resident_sin,
               resident_cos,
               {cover_triangle, list, words({1, 1}), words({1, 38}), words({1, 38}), with({count, 0})}},
              published + Values{{cell_visibility_mask, 0}, {list.u32(0xC), cell_table}, {list.u16(8), {4, 3}}}},
             {"corners turn with the heading",
              {},
              angle_0,
              {{resident_sin, 3796},
               {resident_cos, 3796},
               {resident_sin, 300},
               {resident_cos, 300},
               {resident_sin, 0},
               {resident_cos, 0},
               {resident_sin, 0},
               {resident_sin, 0},
               {resident_cos, 0},
               etc},
              {}},
             {"tilted a quarter turn",
              {tilt, 1024},
              {{resident_sin, [](Machine& m) { return m[a0] == 1024 ? 4096 : 0; }}, {resident_cos, 4096}},
              {etc, {cover_triangle, list, words({1, -9}), words({1, 27}), words({1, 27})}},
              {}},
             {"second table with the mask of main_actor's +0x2A",
              {{progress_800BF871, 15}, {mem.u8(0x800E7E80 + 0x2A), 30}, {mem.u8(0x801388BC + 3), 0x44}},
              angle_0,
              {etc},
              {{cell_visibility_mask, 0x44}, {list.u32(0xC), cell_table + 0x100}, {list.u16(8), {6, 5}}}},
         });
}

}  // namespace
}  // namespace test
