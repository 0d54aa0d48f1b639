#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record list = record(0);
constexpr Place count = list.u8(6), view_range = mem.u32(0x800A3F90), view_half_angle = mem.u32(0x800A3F94);
constexpr Address cover_triangle = 0x8011478C, list_cells_in_view = 0x801144D4, second_entry = 0x80114608,
                  return_address = 0x80109000;
constexpr Place view_pos_x = mem.s16(0x1F8000D2), view_pos_z = mem.s16(0x1F8000DA), view_pitch = mem.s16(0x1F8000F0),
                view_heading = mem.s16(0x1F8000F2);

// Answered sines and cosines of the two far corners' angles, 455 units either way of the axis along +z.
constexpr s32 far_corner_sine = 2633, far_corner_cosine = 3138;

// From (6400, 6400) the first far corner lies at x 6400 - 13165 = -6765 and z 6400 + 15690 = 22090, the second at x
// 19565.
const Calls no_pull_back = {
    {math::sin, 3641}, {math::cos, 3641},
    {math::sin, 455},  {math::cos, 455},
    {math::sin, 0},    {math::sin, 0},
    {math::cos, 0},    {cover_triangle, list, words({10, 10}), words({-10, 34}), words({30, 34}), with({count, 0})}};

// A pitch sine of 4096 either way pulls all three points back 5/16 of the range, 6400, toward -z.
const Calls full_pull_back = {etc, {cover_triangle, list, words({10, 0}), words({-10, 24}), words({30, 24})}};

Answers pitch_sine(s32 sine) {
    return {{math::sin, {-far_corner_sine, far_corner_sine, sine, 0}},
            {math::cos, {far_corner_cosine, far_corner_cosine, 4096}}};
}

TEST(StageVViewCells, CoversTheViewTriangle) {
    play({"stage-v-01", list_cells_in_view, {list}, {{view_pos_x, 6400}, {view_pos_z, 6400}, {count, 9}}},
         {
             {.name = "pitch sine 0",
              .answers = pitch_sine(0),
              .calls = no_pull_back,
              .holds = {{view_range, {20480, 455}}, {count, 0}},
              .stores = {{view_range, 20480}, {view_half_angle, 455}, {count, 0}}},
             // The view position is read before the heading that the first far corner's angle is taken from.
             {.name = "the position, then the heading",
              .answers = pitch_sine(0),
              .accesses = {etc,
                           store(view_half_angle, 455),
                           load(view_pos_x),
                           load(view_pos_z),
                           load(view_heading),
                           {math::sin, 3641},
                           etc}},
             {.name = "pitch sine 4096", .answers = pitch_sine(4096), .calls = full_pull_back},
             {.name = "pitch sine -4096", .answers = pitch_sine(-4096), .calls = full_pull_back},
             // The pull-back goes along the view axis: here +x, by half of 6400 for a pitch sine of -2048.
             {.name = "pitch sine -2048, axis along x",
              .answers = {{math::sin, {0, 0, -2048, 4096}}, {math::cos, 0}},
              .calls = {etc, {cover_triangle, list, words({5, 10}), words({5, 10}), words({5, 10})}}},
             // Cells truncate toward zero: 639 either way falls in cell 0, 640 in the next cell out.
             {.name = "within a cell of zero",
              .given = {{view_pos_x, -639}, {view_pos_z, 639}},
              .answers = {{math::sin, 0}, {math::cos, 0}},
              .calls = {etc, {cover_triangle, list, words({0, 0}), words({0, 0}), words({0, 0})}}},
             {.name = "a cell out",
              .given = {{view_pos_x, -640}, {view_pos_z, 640}},
              .answers = {{math::sin, 0}, {math::cos, 0}},
              .calls = {etc, {cover_triangle, list, words({-1, 1}), words({-1, 1}), words({-1, 1})}}},
             // The far corners' angles are masked, the negated heading is not.
             {.name = "heading 100",
              .given = {{view_heading, 100}, {view_pitch, 300}},
              .answers = {{math::sin, 0}, {math::cos, 0}},
              .calls = {{math::sin, 3541},
                        {math::cos, 3541},
                        {math::sin, 355},
                        {math::cos, 355},
                        {math::sin, 300},
                        {math::sin, -100},
                        {math::cos, -100},
                        cover_triangle}},
         });
}

// The second entry comes in at the sine of the negated heading, with the frame open, the points in it, the heading in
// a0 and the absolute pitch sine in s1; the pull-back reads the range stored at the first entry.
TEST(StageVViewCells, SecondEntryFinishesTheTriangleAsItStands) {
    const Values frame_as_it_stands = {{s0, 0x1F8000D0},
                                       {s2, 0x800A0000},
                                       {s3, list},
                                       {count, 9},
                                       {view_range, {20480, 455}},
                                       {stack.s32(0x10), {6400, 6400, -6765, 22090, 19565, 22090}},
                                       {stack.u32(0x3C), return_address}};
    play({"stage-v-01", second_entry, {}, frame_as_it_stands},
         {
             {.name = "pitch sine 0",
              .given = {{a0, 0}, {s1, 0}},
              .calls = {{math::sin, 0},
                        {math::cos, 0},
                        {cover_triangle, list, words({10, 10}), words({-10, 34}), words({30, 34}), with({count, 0})}},
              .holds = {sp, stack + 64},
              .exit = return_address},
             {.name = "pitch sine 4096",
              .given = {{a0, 0}, {s1, 4096}},
              .calls = {{math::sin, 0},
                        {math::cos, 0},
                        {cover_triangle, list, words({10, 0}), words({-10, 24}), words({30, 24})}},
              .exit = return_address},
             {.name = "heading 100",
              .given = {{a0, 100}, {view_heading, 100}, {s1, 0}},
              .calls = {{math::sin, -100}, {math::cos, -100}, cover_triangle},
              .exit = return_address},
         });
}

// With the module's own cover: from (320, 320) the triangle's apex is cell (0, 0) and it covers the cells of a
// two-by-two grid; cells of -1 (no entry) are passed over, and a grid of such cells leaves the list empty.
TEST(StageVViewCells, TheCoverListsTheCellsThatTheTriangleCovers) {
    constexpr Record cell_grid = record(1);
    const Values grid = {
        {mem.u32(0x800ECF78), cell_grid}, {list.s16(8), {2, 2}}, {view_pos_x, 320}, {view_pos_z, 320}, {count, 9}};
    play({"stage-v-01",
          list_cells_in_view,
          {list},
          grid,
          {{math::sin, {-far_corner_sine, far_corner_sine, 0, 0}}, {cover_triangle, runs}}},
         {
             {.name = "cells",
              .given = {cell_grid.s16(4), {5, 6, -1, 8}},
              .holds = {{count, 3}, {list.u16(0x10), {5, 6, 8}}}},
             {.name = "all empty", .given = {cell_grid.s16(4), {-1, -1, -1, -1}}, .holds = {count, 0}},
         });
}

}  // namespace
}  // namespace test
