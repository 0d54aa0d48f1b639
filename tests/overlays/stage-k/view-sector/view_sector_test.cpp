/*
 * Checks how stage-k collects the grid cells inside the camera's view into a list.
 * list_cells_in_sector builds a triangle from the camera and two far points and converts its
 * corners to cells; scan_triangle turns it into one span of columns for each row; list_row_cells
 * clips a span to the grid and appends its cells. Tests of one level mostly record the calls to
 * the next, and ListsTheCoveredCells runs the lower two together. The count in the list must be
 * reset before a scan, because the row lister appends to it.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record list = record(0), grid = record(1), corners = record(2);
constexpr Place count = list.u8(6), area_section = mem.u8(0x800BF871);
constexpr Place view_sector_radius = mem.u32(0x800A3F90), view_sector_half_angle = mem.u32(0x800A3F94);
constexpr Place camera_x = mem.s16(0x1F8000D2), camera_z = mem.s16(0x1F8000DA);
constexpr Place camera_pitch = mem.s16(0x1F8000F0), camera_heading = mem.s16(0x1F8000F2);
constexpr Address set_up_cell_list = 0x8010B8EC, list_cells_in_sector = 0x8010B200, scan_triangle = 0x8010B61C,
                  list_row_cells = 0x8010B4EC;

// A grid of `columns` by `rows` cells, stored column after column; a cell holds 100 times its row plus its column,
// but for the cells given as empty. The list names the grid.
Values grid_of(int columns, int rows, std::initializer_list<std::pair<int, int>> empty = {}) {
    // The column count comes first and the row count second, both in the list and at the head of
    // the grid. Cells start four bytes into the grid.
    Values cells = {{list.s16(8), {columns, rows}}, {list.u32(12), grid}, {grid.u16(0), {columns, rows}}};
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row) {
            bool is_empty = false;
            for (const auto& [c, r] : empty) is_empty |= c == column && r == row;
            // With 3 rows, column 7 of row 1 is cell 3 × 7 + 1 = 22, at offset 48, and holds 107.
            // An expected entry can therefore be read directly as its row and column.
            cells = {cells, {grid.s16(4 + 2 * (rows * column + row)), is_empty ? -1 : 100 * row + column}};
        }
    return cells;
}

// The list as it ends: `before` entries kept, then these.
Values listed(std::initializer_list<int> entries, int before = 0) {
    Values values = {count, before + int(entries.size())};
    // Entries are halves that start at +16 in the list, so five kept entries put the next one at
    // +26.
    int offset = 16 + 2 * before;
    for (int entry : entries) {
        values = {values, {list.u16(offset), entry}};
        offset += 2;
    }
    return only(values);
}

TEST(CellListSetUp, TakesTheCurrentGrid) {
    // The width and height are copied from the head of the grid that the global word points to,
    // and byte +7 is cleared from its earlier 9.
    play(
        {"stage-k", set_up_cell_list, {list}, {{mem.u32(0x800ECF78), grid}, {grid.u16(0), {30, 40}}, {list.u8(7), 9}}},
        {{.name = "set up", .stores = {{list.u32(12), grid}, {list.u16(8), 30}, {list.u8(7), 0}, {list.u16(10), 40}}}});
}

TEST(RowLister, ListsTheRowWithinTheGridAndItsHalf) {
    // Ten columns, so the middle column 5 belongs to both halves.
    play({"stage-k", list_row_cells, {list, 1, 0, 9}, grid_of(10, 3, {{7, 1}})},
         {
             {"low half, clipped", {{a2, -3}, {a3, 20}}, {}, {}, listed({100, 101, 102, 103, 104, 105})},
             {"high half, empty cell left out",
              {{area_section, 1}, {a2, -3}, {a3, 20}},
              {},
              {},
              listed({105, 106, 108, 109})},
             {"any other area_section lists the low half", {{area_section, 4}, {a2, 4}}, {}, {}, listed({104, 105})},
             {"high half, first column past the middle", {{area_section, 1}, {a2, 7}}, {}, {}, listed({108, 109})},
             {"high half, span below it", {{area_section, 1}, {a3, 4}}, {}, {}, only()},
             {"low half, span above it", {a2, 6}, {}, {}, only()},
             {"last before first", {{a2, 3}, {a3, 2}}, {}, {}, only()},
             {"row -1", {a1, -1}, {}, {}, only()},
             {"the row past the last", {a1, 3}, {}, {}, only()},
             {"appends", {{count, 5}, {a2, 2}, {a3, 3}}, {}, {}, listed({102, 103}, 5)},
             {"fills the list", {{count, 253}, {a2, 2}, {a3, 4}}, {}, {}, listed({102}, 253)},
             {"full list", {{count, 254}, {a2, 2}, {a3, 4}}, {}, {}, only()},
         });
}

TEST(RowLister, HalvesAnOddWidthTowardZero) {
    // 9 / 2 gives 4, so column 4 is listed in both halves. The span to 20 leaves the clipping to
    // the grid.
    play({"stage-k", list_row_cells, {list, 0, 0, 20}, grid_of(9, 2)},
         {
             {"low half", {}, {}, {}, listed({0, 1, 2, 3, 4})},
             {"high half", {area_section, 1}, {}, {}, listed({4, 5, 6, 7, 8})},
         });
}

// The row spans that a scan hands on: row, first and last column.
Calls spans(std::initializer_list<std::array<int, 3>> rows) {
    Calls calls = {};
    // The row lister's calls are recorded here, not run, so these tests see spans before clipping
    // to the grid.
    for (const auto& [row, first, last] : rows) calls = {calls, {{list_row_cells, list, row, first, last}}};
    return calls;
}

TEST(GridScan, HandsOnEveryRowOfTheTriangle) {
    // Each corner is a column and a row as two words, eight bytes apart. The last column handed on
    // is one more than the right edge: a triangle from column 0 to 4 gives 0 to 5 in its first
    // row. Corner order must not matter, and a triangle lying in a single row hands on nothing.
    // Negative rows are passed on as they are, since the row lister drops them.
    play({"stage-k", scan_triangle, {list, corners, corners + 8, corners + 16}},
         {
             {"one row", {corners.s32(0), {0, 2, 5, 2, 3, 2}}, {}, {}, only()},
             {"flat top, middle high",
              {corners.s32(0), {0, 0, 4, 0, 0, 4}},
              {},
              spans({{0, 0, 5}, {1, 0, 4}, {2, 0, 3}, {3, 0, 2}, {4, 0, 1}})},
             {"flat top, corners swapped",
              {corners.s32(0), {4, 0, 0, 0, 0, 4}},
              {},
              spans({{0, 0, 5}, {1, 0, 4}, {2, 0, 3}, {3, 0, 2}, {4, 0, 1}})},
             {"middle low",
              {corners.s32(0), {4, 0, 0, 2, 4, 4}},
              {},
              spans({{0, 4, 5}, {1, 2, 5}, {2, 0, 5}, {3, 2, 5}, {4, 4, 5}})},
             {"sorted by row",
              {corners.s32(0), {4, 4, 0, 2, 4, 0}},
              {},
              spans({{0, 4, 5}, {1, 2, 5}, {2, 0, 5}, {3, 2, 5}, {4, 4, 5}})},
             {"middle high",
              {corners.s32(0), {0, 0, 4, 2, 0, 4}},
              {},
              spans({{0, 0, 1}, {1, 0, 3}, {2, 0, 5}, {3, 0, 3}, {4, 0, 1}})},
             // Slopes of -2/3 and 1 column a row: the quotient truncates toward zero, so the left edge never
             // reaches column -1.
             {"flat bottom",
              {corners.s32(0), {2, 0, 0, 3, 5, 3}},
              {},
              spans({{0, 2, 3}, {1, 1, 4}, {2, 0, 5}, {3, 0, 6}})},
             {"rows before the grid", {corners.s32(0), {0, -2, 2, -2, 0, -1}}, {}, spans({{-2, 0, 3}, {-1, 0, 1}})},
         });
}

TEST(GridScan, ListsTheCoveredCells) {
    // In the second case the high half starts at column 5, but the triangle starts at column 7 and
    // runs past the last column, 9. Its rows 5 and 6 lie below the five-row grid, so just rows 3
    // and 4 add cells.
    play({"stage-k", scan_triangle, {list, corners, corners + 8, corners + 16}, grid_of(10, 5, {{1, 1}})},
         {
             {"low half",
              {corners.s32(0), {0, 0, 4, 0, 0, 4}},
              {list_row_cells, runs},
              {etc},
              listed({0, 1, 2, 3, 4, 5, 100, 102, 103, 104, 200, 201, 202, 203, 300, 301, 302, 400, 401})},
             {"clipped to the grid's rows and columns",
              {{area_section, 1}, {corners.s32(0), {12, 3, 7, 6, 7, 3}}},
              {list_row_cells, runs},
              {etc},
              listed({307, 308, 309, 407, 408, 409})},
         });
}

// The camera at (6400, 3200) with heading 100 and pitch 0; the sector's edges turn to 3541 and 355.
const Values unpitched_camera = {
    {camera_x, 6400}, {camera_z, 3200}, {camera_heading, 100}, {camera_pitch, 0}, {count, 9}};
// The answers are used up in call order. The third sine belongs to the pitch, and its 0 cancels
// the pull-back although the view's own sine and cosine are not both zero.
const Answers unpitched_turns = {{math::sin, {-1000, 1000, 0, 7}}, {math::cos, {3900, 3900, 4096}}};
// Each edge is the negated heading less or plus the half angle 455, masked to 12 bits: -100 - 455
// = -555 becomes 3541, and -100 + 455 is 355. The view direction itself, -100, is passed unmasked.
const Calls unpitched_calls = {{math::sin, 3541}, {math::cos, 3541}, {math::sin, 355}, {math::cos, 355},
                               {math::sin, 0},    {math::sin, -100}, {math::cos, -100}};

// A cell is 640 units wide. The far x of 931 comes from 6400 + 22400 × -1000 / 4096 with the
// product rounded down, and 931 / 640 gives column 1. The division into cells rounds toward zero
// instead: in the second case the camera's z of -7000 becomes row -10, and its x of -100 becomes
// column 0. The far z there is 19397 - 7000 = 12397, hence row 19.
TEST(ViewSector, BuildsTheSectorInCells) {
    // Far points (931, 24528) and (11868, 24528); no pitch, so no pull-back.
    play({"stage-k",
          list_cells_in_sector,
          {list},
          {grid_of(6, 7), unpitched_camera, {area_section, 1}, {view_sector_radius, 1}, {view_sector_half_angle, 1}},
          unpitched_turns},
         {{"no pull-back",
           {},
           {},
           {unpitched_calls, {scan_triangle, list, words({10, 5}), words({1, 38}), words({18, 38}), with({count, 0})}},
           only({{count, 0}, {list.s16(8), {6, 7}}, {view_sector_radius, 22400}, {view_sector_half_angle, 455}})}});

    // Pitch with a sine of -4096 and the view along +z pull all corners back 7000 units. Heading -4096 gives the
    // edges 3641 and 455, but goes unmasked, as 4096, to the sine and cosine of the view.
    play({"stage-k",
          list_cells_in_sector,
          {list},
          {grid_of(6, 7),
           {camera_x, -100},
           {camera_z, 0},
           {camera_heading, -4096},
           {camera_pitch, -1024},
           {area_section, 6}},
          {{math::sin, {-2048, 2048, -4096, 0}}, {math::cos, {3547, 3547, 4096}}}},
         {{"pulled back",
           {},
           {},
           {{math::sin, 3641},
            {math::cos, 3641},
            {math::sin, 455},
            {math::cos, 455},
            {math::sin, -1024},
            {math::sin, 4096},
            {math::cos, 4096},
            {scan_triangle, list, words({0, -10}), words({-17, 19}), words({17, 19})}}}});
}

TEST(ViewSector, ListsNothingInSomeSections) {
    const Values scene = {grid_of(6, 7), unpitched_camera, {view_sector_radius, 1}, {view_sector_half_angle, 1}};
    // Even without a scan the list must be emptied, from 9 to 0, and both global sector values set
    // again from 1. The trigonometric calls are made as well, so the section is seen to suppress
    // just the scan.
    const Values not_scanned =
        only({{count, 0}, {list.s16(8), {6, 7}}, {view_sector_radius, 22400}, {view_sector_half_angle, 455}});
    const Calls scanned = {unpitched_calls, {scan_triangle, list}};
    play({"stage-k", list_cells_in_sector, {list}, scene, unpitched_turns},
         {
             {"area_section 0", {area_section, 0}, {}, unpitched_calls, not_scanned},
             {"area_section 2", {area_section, 2}, {}, unpitched_calls, not_scanned},
             {"area_section 3", {area_section, 3}, {}, unpitched_calls, not_scanned},
             {"area_section 1", {area_section, 1}, {}, scanned},
             {"area_section 4", {area_section, 4}, {}, scanned},
             {"area_section 5", {area_section, 5}, {}, scanned},
         });
}

}  // namespace
}  // namespace test
