#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record list = record(0), cell_table = record(1), ordering_table = record(4);
constexpr Place cell_count = list.u8(6);
constexpr Address cover_triangle = 0x80116E68, draw_triangles = 0x80114F1C, draw_quads = 0x8011562C,
                  resident_80051B34 = 0x80051B34;
constexpr Place progress_byte = mem.u8(0x800BF871), view_range = mem.u32(0x800A3F90),
                view_half_angle = mem.u32(0x800A3F94);
// The pitch and heading are signed halfwords, so a pitch of -5000 reaches math::sin as -5000 and
// not as 60536.
constexpr Place view_x = mem.s16(0x1F8000D2), view_z = mem.s16(0x1F8000DA), view_pitch = mem.s16(0x1F8000F0),
                view_heading = mem.s16(0x1F8000F2);

TEST(StageIViewWedge, CoversTheCellsAheadMovedBackByThePitch) {
    // Straight ahead the far corners lie 5120 to either side and 10240 on; a quarter-turn pitch pulls all three back
    // by 3200 along the view direction, whichever way it goes.
    const Values view = {{view_x, 6400},         {view_z, 1280},     {view_pitch, 1024},
                         {view_half_angle, 364}, {progress_byte, 4}, {cell_count, 9}};
    // The sine answers are handed out in turn, so the call order fixes which angle gets which
    // value. A cell is 640 wide: the near corner is 6400 / 640 = 10 and (1280 - 3200) / 640 = -3,
    // the far ones are (6400 - 5120) / 640 = 2 and (6400 + 5120) / 640 = 18, both at (1280 + 10240
    // - 3200) / 640 = 13. The count must already be 0 when cover_triangle runs, though it began at
    // 9.
    const Calls ahead = {
        {math::sin, 3732},
        {math::cos, 3732},
        {math::sin, 364},
        {math::cos, 364},
        {math::sin, 1024},
        {math::sin, 0},
        {math::cos, 0},
        {cover_triangle, list, words({10, -3}), words({2, 13}), words({18, 13}), with({cell_count, 0})}};
    // A progress byte of 200 passes the test against 4, so the byte is compared unsigned. In the
    // turned row the first corner's angle is (-364 - 100) & 4095 = 3632. In the held-back row
    // view_range keeps its 77.
    play({"stage-i-01 stage-i-09", 0x80116B9C, {list}, view},
         {
             {.name = "pitched",
              .answers = {{math::sin, {-2048, 2048, 4096, 0}}, {math::cos, 4096}},
              .calls = ahead,
              .holds = {{view_range, 10240}, {view_half_angle, 364}, {cell_count, 0}}},
             {.name = "pitched the other way, at a higher progress byte",
              .given = {progress_byte, 200},
              .answers = {{math::sin, {-2048, 2048, -4096, 0}}, {math::cos, 4096}},
              .calls = ahead},
             // Without a pitch nothing is pulled back; -639 to 639 fall into cell 0, -640 and 640 one cell on.
             {.name = "level",
              .given = {{view_x, -639}, {view_z, 639}},
              .answers = {{math::sin, 0}, {math::cos, 0}},
              .calls = {etc, {cover_triangle, list, words({0, 0}), words({0, 0}), words({0, 0})}}},
             {.name = "level, one cell on",
              .given = {{view_x, 640}, {view_z, -640}},
              .answers = {{math::sin, 0}, {math::cos, 0}},
              .calls = {etc, {cover_triangle, list, words({1, -1}), words({1, -1}), words({1, -1})}}},
             // The corners' angles are masked; the pitch and the heading's own angle are not.
             {.name = "turned",
              .given = {{view_heading, 100}, {view_pitch, -5000}},
              .answers = {{math::sin, 0}, {math::cos, 0}},
              .calls = {{math::sin, 3632},
                        {math::cos, 3632},
                        {math::sin, 264},
                        {math::cos, 264},
                        {math::sin, -5000},
                        {math::sin, -100},
                        {math::cos, -100},
                        cover_triangle}},
             // Below 4 in the progress byte the list is emptied and nothing else happens.
             {.name = "held back",
              .given = {{progress_byte, 3}, {view_range, 77}},
              .calls = {},
              .holds = only({cell_count, 0}),
              .result = 1,
              .stores = {{cell_count, 0}}},
         });
}

// A list entry picks a word of the cell table: entry 3 reads the header at 3 * 4 = 12 and its data
// starts at 16, entry 10 reads 40 and starts at 44. The header 0xAA05BB02 gives 2 triangles from
// its low half and 5 quads from its high half.
TEST(StageIRendererDriver, ReadiesTheFadeAndTheViewThenDrawsEachMeshBlock) {
    // The mesh block of entry 1 has no triangles or quads; only the low byte of each of the header's two counts is
    // handed on. The heading is signed.
    const Values cells = {{cell_count, 2},
                          {list.u32(12), cell_table},
                          {list.u16(16), {3, 10}},
                          {cell_table.u32(12), 0xAA05BB02},
                          {mem.u32(0x800ED8C8), ordering_table},
                          {mem.u16(0x800E7ED6), 0xF000},
                          {mem.u32(0x1F80010C), {1000, 2000, 3000}},
                          {mem.s16(0x1F800240), -16},
                          {gte::control(21), 7},
                          {gte::control(22), 7},
                          {gte::control(23), 7}};
    // These registers must be loaded before the first draw call. The translation's y is 2000 -
    // (-16) = 2016, and the three words replace the 9s that the call to resident_80051B34 left at
    // the end of the matrix. Controls 21 to 23 start at 7 so that clearing them shows.
    const Values rotation = {{gte::control(0), 0x11}, {gte::control(1), 0x22}, {gte::control(2), 0x33},
                             {gte::control(3), 0x44}, {gte::control(4), 0x55}, {gte::control(5), 1000},
                             {gte::control(6), 2016}, {gte::control(7), 3000}, {gte::control(21), 0},
                             {gte::control(22), 0},   {gte::control(23), 0}};
    // What draw_triangles returns is where the quads start, so the two calls for an entry cannot
    // be swapped. An empty list returns before it touches even the fade registers.
    play({"stage-i-01 stage-i-09 stage-i-10", 0x80115F1C, {list}, cells},
         {
             {.name = "two entries",
              .answers = {{math::cos, 4096},
                          {math::sin, 100},
                          {resident_80051B34, sets({behind(a1).u32(0), {0x11, 0x22, 0x33, 0x44, 0x55, 9, 9, 9}})},
                          {draw_triangles, {cell_table + 100, cell_table + 200}},
                          {draw_quads, 7}},
              .calls = {{math::cos, -4096},
                        {math::sin, -4096},
                        {resident_80051B34, 0x1F8000F8, frame(72) + 16},
                        {draw_triangles, cell_table + 16, ordering_table, 2, with(rotation)},
                        {draw_quads, cell_table + 100, ordering_table, 5},
                        {draw_triangles, cell_table + 44, ordering_table, 0},
                        {draw_quads, cell_table + 200, ordering_table, 0}},
              .holds = {{mem.s16(0x1F8000C0), {-4096, -100}}, {(frame(72) + 16).u32(20), {1000, 2016, 3000}}},
              .result = 0},
             {.name = "none listed",
              .given = {cell_count, 0},
              .calls = {},
              .holds = only({gte::control(21), 7}),
              .result = 0},
         });
}

}  // namespace
}  // namespace test
