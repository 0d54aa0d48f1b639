/*
 * Checks how a triangle seen from above is turned into a list of grid cells to draw. One routine
 * copies the grid's size and address into the cell record, and another works out three points from
 * position, yaw and pitch, clears the count and hands the points to the cover routine. The cover
 * routine walks the triangle row by row and appends the number held by each cell it meets. The
 * same expected lists serve thirteen builds of it, which differ in whether a point is two words or
 * two halves.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record cell_draw_record = record(0), block = record(1), points_record = record(2), other_block = record(3);
constexpr Place count = cell_draw_record.u8(6), block_word = mem.u32(0x800ECF78);
constexpr Address cover_triangle = 0x8012E610;

// Six columns and five rows; a cell holds ten times its row plus its column, but for one that is empty. The record's
// own block address names another block, which the cover never reads.
Values six_by_five() {
    Values cells = {{cell_draw_record.s16(8), {6, 5}}, {cell_draw_record.u32(12), other_block}, {block_word, block}};
    // The cells follow the two size halves of the block, column after column. Column 2, row 3 is
    // index 5 * 2 + 3 = 13, at byte 30, and holds 32, so each number in a list tells its row and
    // column. The empty cell would have been 41.
    for (int column = 0; column < 6; ++column)
        for (int row = 0; row < 5; ++row)
            cells = {cells, {block.s16(4 + 2 * (5 * column + row)), row == 4 && column == 1 ? -1 : 10 * row + column}};
    return cells;
}

// Entries are halves from byte 16 on, since the offset is raised before its first use. Entry 253
// is therefore at 16 + 2 * 253 = 522, the last one the cover fills.
Values listed(std::initializer_list<int> entries) {
    Values values = {count, int(entries.size())};
    int offset = 14;
    for (int entry : entries) values = {values, {cell_draw_record.u16(offset += 2), entry}};
    return only(values);
}

// Each triple of pairs is (column, row). A row takes one column beyond the right edge: with (3,
// 3), (1, 2), (3, 0), row 1 spans columns 2 to 3 and lists 12, 13 and 14. A triangle lying in a
// single row lists nothing, and parts outside the grid are cut off. At a count of 254 further
// cells are dropped.
Rows cover_rows(Place points) {
    return {
        {"one row", {points, {0, 2, 5, 2, 3, 2}}, {}, {}, only()},
        {"the middle point left of the long edge",
         {points, {3, 3, 1, 2, 3, 0}},
         {},
         {},
         listed({3, 4, 12, 13, 14, 21, 22, 23, 24, 33, 34})},
        {"the middle point right of it",
         {points, {2, 1, 0, 0, 0, 3}},
         {},
         {},
         listed({0, 1, 10, 11, 12, 13, 20, 21, 22, 30, 31})},
        {"one column", {points, {2, 3, 2, 1, 2, 2}}, {}, {}, listed({12, 13, 22, 23, 32, 33})},
        {"flat top", {points, {3, 0, 1, 0, 2, 1}}, {}, {}, listed({1, 2, 3, 4, 12, 13})},
        {"flat top, in order", {points, {1, 0, 3, 0, 2, 1}}, {}, {}, listed({1, 2, 3, 4, 12, 13})},
        {"flat bottom", {points, {2, 0, 3, 1, 1, 1}}, {}, {}, listed({2, 3, 11, 12, 13, 14})},
        {"clipped above", {points, {2, -2, -9, 0, 9, 0}}, {}, {}, listed({0, 1, 2, 3, 4, 5})},
        {"clipped below", {points, {0, 4, 2, 4, 1, 9}}, {}, {}, listed({40, 42, 43})},
        {"past the last column", {points, {7, 0, 9, 0, 8, 3}}, {}, {}, only()},
        {"full",
         {{count, 253}, {points, {1, 0, 3, 0, 2, 1}}},
         {},
         {},
         only({{count, 254}, {cell_draw_record.u16(522), 1}})},
        {"already full", {{count, 254}, {points, {1, 0, 3, 0, 2, 1}}}, {}, {}, only()},
    };
}

TEST(CellCover, ListsTheCellsRowByRow) {
    const Values cells = six_by_five();
    // Only the first element names std::pair; the list's type is deduced from it and the bare
    // braces after it convert to that type.
    for (const auto& [module, start] : {std::pair{"stage-f-01", cover_triangle},
                                        {"stage-g-01", 0x80124138},
                                        {"stage-g-13", 0x80124138},
                                        {"stage-h-01", 0x80115FF4},
                                        {"stage-i-01", 0x80116E68},
                                        {"stage-l-01", 0x80114D30},
                                        {"stage-n", 0x8010EC34},
                                        {"stage-v-01", 0x8011478C}})
        play({module, start, {cell_draw_record, points_record, points_record + 8, points_record + 16}, cells},
             cover_rows(points_record.s32(0)));
}

// A point takes 4 bytes here instead of 8, so the points are spaced differently but the rows stay
// the same.
TEST(CellCover, TakesPointsAsHalvesInStagesJRSTAndU) {
    for (const auto& [module, start] : {std::pair{"stage-j-01", 0x80110CF8},
                                        {"stage-r", 0x8010B420},
                                        {"stage-s-01", 0x8010CCDC},
                                        {"stage-t-01 stage-t-02", 0x8010C440},
                                        {"stage-u", 0x8010BFBC}})
        play({module, start, {cell_draw_record, points_record, points_record + 4, points_record + 8}, six_by_five()},
             cover_rows(points_record.s16(0)));
}

// Byte 7 starts at 9, so its expected 0 has to be written. The sizes 30 and 40 come from the first
// two halves of the block.
TEST(ViewFootprint, SetsTheRecordUpFromTheBlock) {
    play({"stage-f-01",
          0x8012EB50,
          {cell_draw_record},
          {{block_word, block}, {block.u16(0), {30, 40}}, {count, {9, 9}}}},
         {{.name = "set up",
           .stores = {{cell_draw_record.u32(12), block},
                      {cell_draw_record.u16(8), 30},
                      {cell_draw_record.u8(7), 0},
                      {cell_draw_record.u16(10), 40}}}});
}

TEST(ViewFootprint, CoversTheCellsAhead) {
    // Yaw 100, pitch 77. The pitch term moves all points by (0, -3000); C's z of -1400 becomes -2 cells, not -3.
    play({"stage-f-01",
          0x8012E2F4,
          {cell_draw_record},
          {{count, 9},
           {mem.u32(0x800A3F90), {1, 1}},
           {mem.s16(0x1F8000D2), 6400},
           {mem.s16(0x1F8000DA), 3200},
           {mem.s16(0x1F8000F0), {77, 100}}}},
         {{"the footprint points",
           {},
           {{math::sin, {-1000, 1000, 0, -2048, 0}}, {math::cos, {3900, 3900, 4096, 4096}}},
           {{math::sin, 3541},
            {math::cos, 3541},
            {math::sin, 355},
            {math::cos, 355},
            {math::sin, -100},
            {math::cos, -100},
            {math::sin, 77},
            {math::sin, -100},
            {math::cos, -100},
            {cover_triangle, cell_draw_record, words({10, -2}), words({2, 28}), words({17, 28}), with({count, 0})}},
           only({{count, 0}, {mem.u32(0x800A3F90), {19200, 455}}})}});
}

}  // namespace
}  // namespace test
