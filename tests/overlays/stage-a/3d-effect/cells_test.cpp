/*
 * Checks how the cells of a grid are picked for a view: one routine lists the cells under a
 * triangle, and another builds that triangle from the view's position and angles and hands it
 * over. The first is run directly, in three modules, on a small grid with plain corner points. The
 * wedge tests state the corners that reach the cover routine, not the cells that come of them. The
 * last test fixes the order of loads and stores around the sine and cosine calls.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record list = record(0), grid = record(1), corners = record(2);
// The list begins with a header: the number of cells at byte 6, the grid's size at 8 and the
// grid's address at 12. The entries follow from byte 16, one halfword each.
constexpr Place count = list.u8(6);
constexpr Address cover_triangle = 0x8012AEC0;

TEST(TriangleCover, ListsTheCellsRowByRow) {
    // Six columns and five rows; a cell holds ten times its row plus its column, but for one that is empty.
    Values cells = {{list.s16(8), {6, 5}}, {list.u32(12), grid}};
    // The grid is stored column by column after four bytes of size, so the next row is 2 bytes on
    // and the next column 10. Row 3 of column 2 lies at 4 + 2 * 13 = 30 and holds 32. The empty
    // cell would be 41, which is why the row that covers columns 0 to 3 of row 4 lists 40, 42 and
    // 43.
    for (int column = 0; column < 6; ++column)
        for (int row = 0; row < 5; ++row)
            cells = {cells, {grid.s16(4 + 2 * (5 * column + row)), row == 4 && column == 1 ? -1 : 10 * row + column}};
    // Builds the expected list, the count and then the entries. The offset starts at 14 because it
    // is raised before each use, which puts the first entry at 16.
    const auto listed = [](std::initializer_list<int> entries) {
        Values values = {count, int(entries.size())};
        int offset = 14;
        for (int entry : entries) values = {values, {list.u16(offset += 2), entry}};
        return only(values);
    };
    constexpr Place points = corners.s32(0);
    // A row's cells run from the left edge's column to one past the right edge's. For (3, 3), (1,
    // 2), (3, 0) the edges cross row 1 at x 2 and 3, so 12, 13 and 14 are listed. Corners all on
    // one row give 0, while a triangle beside the grid gives 1 although it lists nothing. With 253
    // entries the next one goes to 16 + 2 * 253 = 522; the count then stands at 254 and the
    // triangle's other five cells are dropped.
    const Rows rows{
        {"one row", {points, {0, 2, 5, 2, 3, 2}}, {}, {}, only(), 0},
        {"middle point left of the long edge",
         {points, {3, 3, 1, 2, 3, 0}},
         {},
         {},
         listed({3, 4, 12, 13, 14, 21, 22, 23, 24, 33, 34}),
         1},
        {"middle point right of the long edge",
         {points, {2, 1, 0, 0, 0, 3}},
         {},
         {},
         listed({0, 1, 10, 11, 12, 13, 20, 21, 22, 30, 31})},
        {"flat top", {points, {3, 0, 1, 0, 2, 1}}, {}, {}, listed({1, 2, 3, 4, 12, 13})},
        {"flat top, in order", {points, {1, 0, 3, 0, 2, 1}}, {}, {}, listed({1, 2, 3, 4, 12, 13})},
        {"flat bottom", {points, {2, 0, 3, 1, 1, 1}}, {}, {}, listed({2, 3, 11, 12, 13, 14})},
        {"rows below 0 skipped, columns clipped", {points, {2, -2, -9, 0, 9, 0}}, {}, {}, listed({0, 1, 2, 3, 4, 5})},
        {"rows past the grid skipped", {points, {0, 4, 2, 4, 1, 9}}, {}, {}, listed({40, 42, 43})},
        {"beside the grid", {points, {7, 0, 9, 0, 8, 3}}, {}, {}, only(), 1},
        {"full", {{count, 253}, {points, {1, 0, 3, 0, 2, 1}}}, {}, {}, only({{count, 254}, {list.u16(522), 1}})},
    };
    // Each corner is a pair of words, x and then y, so the three pointers are 8 bytes apart. The
    // same rows run on the copies in three modules, and a changed expectation applies to all of
    // them.
    for (const auto& [module, start] :
         {std::pair{"stage-a", cover_triangle}, {"stage-b-23", 0x801170A8}, {"stage-z-02", 0x80136788}})
        play({module, start, {list, corners, corners + 8, corners + 16}, cells}, rows);
}

// The 9s fill the count and the byte after it, so that a stored 0 can be told from a byte left
// alone.
const Values stage_grid = {{mem.u32(0x800ECF78), grid}, {grid.u16(0), {30, 40}}, {count, {9, 9}}};
const Values sized = {{list.u32(12), grid}, {list.u16(8), {30, 40}}};

TEST(StageAViewWedge, CoversTheCellsAhead) {
    // The routine loads this byte, but its value must not matter: 8, 9 and 255 share one
    // expectation, an emptied list with 16000 and 455 in the two words.
    const auto with_byte_871 = [](int byte_871) {
        return Row{.name = "whatever byte 0x800BF871 holds",
                   .given = {mem.u8(0x800BF871), byte_871},
                   .holds = only({sized, {count, 0}, {mem.u32(0x800A3F90), {16000, 455}}})};
    };
    // Both size halfwords come back in registers, the second as the result and the first in v1, so
    // the row fixes v1 too.
    play({"stage-a", 0x8012B3E8, {list}, stage_grid},
         {{"set up", {}, {}, {}, only({sized, {list.u8(7), 0}, {v1, 30}}), 40}});
    // In the corners row 4096 is both a full turn and 1.0. The edge angles are minus the heading
    // 100, less and plus the half angle 455: -555 wraps to 3541, and the other is 355. The second
    // corner's x is 3461 + 16000 * -2048 / 4096 - 2500 = -7039 and its z is 6800 + 16000 + 1250 =
    // 24050. The stated cell (-10, 37) fits 640 units to a cell with division towards zero;
    // rounding down would give -11.
    play({"stage-a", 0x8012AB30, {list}, stage_grid},
         {
             with_byte_871(8),
             {.name = "reads progress_800BF871 amid the saves",
              .given = {mem.u8(0x800BF871), 8},
              .accesses = {save(s4), load(mem.u8(0x800BF871), 8), save(ra), save(s3), save(s2), save(s1), save(s0),
                           etc}},
             with_byte_871(9),
             with_byte_871(255),
             // The second view angle moves all corners by (-2500, 1250).
             {"corners",
              {{mem.s16(0x1F8000D2), 3461}, {mem.s16(0x1F8000DA), 6800}, {mem.s16(0x1F8000F0), {77, 100}}},
              {{math::sin, {-2048, 1024, 4096, -2048, 4096}}, {math::cos, {4096, 2048, -4096, -2048}}},
              {{math::sin, 3541},
               {math::cos, 3541},
               {math::sin, 355},
               {math::cos, 355},
               {math::sin, -100},
               {math::cos, -100},
               {math::sin, 77},
               {math::sin, -100},
               {math::cos, -100},
               {cover_triangle, list, words({0, 15}), words({-10, 37}), words({7, 25}), with({count, 0})}}},
         });
}

// progress_800BF871 is read between the first two saves, the heading before the half angle is stored, the view's z and
// x before either is stored, the depth and angles before the corner words, and each corner word once at the end.
TEST(StageAViewWedge, ReadsInTheGamesOrder) {
    // The corners are built as words in the routine's own frame: x at 16, 24 and 32, z at 20, 28
    // and 36.
    const Record frame64 = frame(64);
    const Place depth = mem.u32(0x800A3F90), half_angle = mem.u32(0x800A3F94), heading = mem.s16(0x1F8000F2);
    const auto corner = [&](int offset) { return frame64.u32(offset); };
    // The depth is loaded again after each of the first four sine and cosine calls, so a value
    // kept across a call would lose loads that are expected here. The words at 16 and 20 are the
    // base of the other two corners; 16 may be overwritten only once 36 is stored.
    play({"stage-a", 0x8012AB30, {list}, stage_grid}, {{.name = "corners",
                                                        .accesses = {save(s4),
                                                                     load(mem.u8(0x800BF871)),
                                                                     save(ra),
                                                                     etc,
                                                                     store(list.u16(10)),
                                                                     load(heading),
                                                                     store(half_angle, 455),
                                                                     load(mem.s16(0x1F8000DA)),
                                                                     load(mem.s16(0x1F8000D2)),
                                                                     store(corner(20)),
                                                                     store(corner(16)),
                                                                     math::sin,
                                                                     load(depth),
                                                                     load(corner(16)),
                                                                     store(corner(24)),
                                                                     math::cos,
                                                                     load(depth),
                                                                     load(heading),
                                                                     load(half_angle),
                                                                     load(corner(20)),
                                                                     store(corner(28)),
                                                                     math::sin,
                                                                     load(depth),
                                                                     load(corner(16)),
                                                                     store(corner(32)),
                                                                     math::cos,
                                                                     load(depth),
                                                                     load(heading),
                                                                     load(corner(20)),
                                                                     store(corner(36)),
                                                                     math::sin,
                                                                     load(heading),
                                                                     load(corner(16)),
                                                                     store(corner(16)),
                                                                     etc,
                                                                     math::cos,
                                                                     load(depth),
                                                                     load(corner(16)),
                                                                     load(corner(20)),
                                                                     load(corner(24)),
                                                                     load(corner(28)),
                                                                     load(corner(32)),
                                                                     load(corner(36)),
                                                                     store(corner(32)),
                                                                     etc,
                                                                     cover_triangle,
                                                                     etc}}});
}

}  // namespace
}  // namespace test
