#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record list = record(0), grid = record(1);
constexpr Place count = list.u8(6);
constexpr Place triangle_length = mem.u32(0x800A3F90), half_angle = mem.u32(0x800A3F94);
constexpr Place view_x = mem.s16(0x1F8000D2), view_z = mem.s16(0x1F8000DA);
constexpr Place second_angle = mem.s16(0x1F8000F0), direction_angle = mem.s16(0x1F8000F2);
constexpr Address list_cells_in_sector = 0x80113770, cover_triangle = 0x80113A28;

const Values written = {{count, 0}, {triangle_length, 0x5000}, {half_angle, 0x25E}};

TEST(ViewSector, BuildsTheSectorInCells) {
    // View at (6400, 3200) with direction angle 100: the corner angles are 3390 and 506. Corners P1 (1400, 22700)
    // and P2 (11400, 22700); no second angle, so no pull-back.
    play({"stage-m-01",
          list_cells_in_sector,
          {list},
          {{view_x, 6400},
           {view_z, 3200},
           {direction_angle, 100},
           {second_angle, 0},
           {count, 9},
           {triangle_length, 1},
           {half_angle, 1}},
          {{math::sin, {-1000, 1000, 0, 7}}, {math::cos, {3900, 3900, 4096}}}},
         {{"no second angle",
           {},
           {},
           {{math::sin, 3390},
            {math::cos, 3390},
            {math::sin, 506},
            {math::cos, 506},
            {math::sin, 0},
            {math::sin, -100},
            {math::cos, -100},
            {cover_triangle, list, words({10, 5}), words({2, 35}), words({17, 35}), with({count, 0})}},
           only(written)}});

    // A second angle whose sine is -4096 with the direction along +z pulls every corner back 6400 units. Direction
    // angle -4096 gives the corner angles 3490 and 606, but goes unreduced, as 4096, to the pull-back's sine and
    // cosine. Negative corners are divided toward zero.
    play({"stage-m-01",
          list_cells_in_sector,
          {list},
          {{view_x, -100}, {view_z, 0}, {direction_angle, -4096}, {second_angle, -1024}},
          {{math::sin, {-2048, 2048, -4096, 0}}, {math::cos, {3547, 3547, 4096}}}},
         {{"pulled back",
           {},
           {},
           {{math::sin, 3490},
            {math::cos, 3490},
            {math::sin, 606},
            {math::cos, 606},
            {math::sin, -1024},
            {math::sin, 4096},
            {math::cos, 4096},
            {cover_triangle, list, words({0, -10}), words({-16, 17}), words({15, 17})}}}});
}

TEST(ViewSector, RefillsTheListThroughTheSharedCover) {
    // The sector from (1280, 0) to (640, 640) and (1920, 640): cells (2, 0), then (1, 1) to (3, 1), over a grid of
    // 4 by 2 whose cells hold 100 times their row plus their column.
    Values cells = {{mem.u32(0x800ECF78), grid}, {list.s16(8), {4, 2}}};
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 2; ++row) cells = {cells, {grid.u16(4 + 2 * (2 * column + row)), 100 * row + column}};
    play({"stage-m-01",
          list_cells_in_sector,
          {list},
          {cells, {view_x, 1280}, {view_z, 0}, {count, 200}, {list.u16(16), 0xEEEE}},
          {{math::sin, {-128, 128, 0, 0}}, {math::cos, {128, 128, 4096}}, {cover_triangle, runs}}},
         {{.name = "cells under the sector",
           .holds = only({written, {count, 5}, {list.u16(16), {2, 3, 101, 102, 103}}})}});
}

}  // namespace
}  // namespace test
