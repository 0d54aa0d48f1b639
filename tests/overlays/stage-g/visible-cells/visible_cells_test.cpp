#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record list = record(0), cell_map = record(1), table = record(4);
constexpr Place count = list.u8(6);
constexpr Address cover_triangle = 0x80124138, draw_triangles = 0x801246A4, draw_quads = 0x8012496C;
constexpr Place view_x = mem.s16(0x1F8000D2), view_z = mem.s16(0x1F8000DA), tilt = mem.s16(0x1F8000F0),
                heading = mem.s16(0x1F8000F2);

TEST(StageGViewCone, CoversTheCellsAhead) {
    // The far corners lie 16000 from the view at 364 of 4096 angle units either side of the heading. The answers below
    // give those angles a sine of 2048 and a cosine of 4096, which puts the corners 8000 to either side and 16000 on
    // (true sines and cosines would give about 8477 and 13570). A quarter-turn tilt pulls all three back by 5000 along
    // the heading, whichever way the tilt goes.
    const Calls looking_ahead = {
        {math::sin, 3732}, {math::cos, 3732},
        {math::sin, 364},  {math::cos, 364},
        {math::sin, 0},    {math::cos, 0},
        {math::sin, 1024}, {math::sin, 0},
        {math::cos, 0},    {cover_triangle, list, words({10, -8}), words({-2, 19}), words({22, 19}), with({count, 0})}};
    play({"stage-g-01 stage-g-02", 0x80123E1C, {list}, {{view_x, 6400}, {view_z, 1280}, {tilt, 1024}, {count, 9}}},
         {
             {.name = "tilted",
              .answers = {{math::sin, {-2048, 2048, 0, 4096, 0}}, {math::cos, 4096}},
              .calls = looking_ahead,
              .holds = {{mem.u32(0x800A3F90), {16000, 364}}, {count, 0}}},
             {.name = "tilted the other way",
              .answers = {{math::sin, {-2048, 2048, 0, -4096, 0}}, {math::cos, 4096}},
              .calls = {etc, {cover_triangle, list, words({10, -8}), words({-2, 19}), words({22, 19})}}},
             // The heading is read between the stores of view_cone_range and view_cone_half_angle, then z and x
             // before either goes to the frame.
             {.name = "the entry's order",
              .accesses = {etc, store(mem.u32(0x800A3F90), 16000), load(heading), store(mem.u32(0x800A3F94), 364),
                           load(view_z), load(view_x), store(stack.s32(-44)), store(stack.s32(-48)), math::sin, etc}},
             // Without a tilt nothing is pulled back; -639 to 639 all fall into cell 0.
             {.name = "level",
              .given = {{view_x, 639}, {view_z, -639}},
              .answers = {{math::sin, {0, 0, 0, 0, 0}}, {math::cos, {0, 0, 0, 0}}},
              .calls = {etc, {cover_triangle, list, words({0, 0}), words({0, 0}), words({0, 0})}}},
             {.name = "level, one cell on",
              .given = {{view_x, 640}, {view_z, -640}},
              .answers = {{math::sin, {0, 0, 0, 0, 0}}, {math::cos, {0, 0, 0, 0}}},
              .calls = {etc, {cover_triangle, list, words({1, -1}), words({1, -1}), words({1, -1})}}},
             // The corners turn with the heading, masked; the heading's own angle is not.
             {.name = "turned",
              .given = {heading, 100},
              .answers = {{math::sin, 0}, {math::cos, 0}},
              .calls = {{math::sin, 3632},
                        {math::cos, 3632},
                        {math::sin, 264},
                        {math::cos, 264},
                        {math::sin, -100},
                        {math::cos, -100},
                        {math::sin, 1024},
                        {math::sin, -100},
                        {math::cos, -100},
                        cover_triangle}},
         });
}

TEST(StageGCells, DrawEachListedCellsTrianglesThenQuads) {
    // The second cell has no faces; only the low byte of each count is handed on.
    const Values cells = {{list.u8(6), 2},
                          {list.u32(12), cell_map},
                          {list.u16(16), {3, 10}},
                          {cell_map.u32(12), 0xAA05BB02},
                          {mem.u32(0x800ED8C8), table},
                          {mem.u32(0x1F8000F8), {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88}}};
    play({"stage-g-01 stage-g-02", 0x80124CB8, {list}, cells},
         {
             {.name = "two cells",
              .answers = {{draw_triangles, {cell_map + 100, cell_map + 200}}, {draw_quads, 7}},
              .calls = {{draw_triangles, cell_map + 16, table, 2,
                         with({{gte::control(0), 0x11},
                               {gte::control(3), 0x44},
                               {gte::control(5), 0x66},
                               {gte::control(7), 0x88}})},
                        {draw_quads, cell_map + 100, table, 5},
                        {draw_triangles, cell_map + 44, table, 0},
                        {draw_quads, cell_map + 200, table, 0}}},
             {.name = "none listed", .given = {list.u8(6), 0}, .calls = {}, .holds = {gte::control(0), 0}},
         });
}

}  // namespace
}  // namespace test
