#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address draw_terrain = 0x801109D4, draw_triangles = 0x80110094, draw_quads = 0x80110290;
constexpr Record list = record(2), chunks = record(3), table = record(4);
constexpr Place count = list.u8(6), terrain_leaf_count = mem.u32(0x8011C0E4), split_count = mem.u32(0x8011C0E0);
constexpr Record view_matrix = mem + 0x1F8000F8;

const Values view_words = {view_matrix.u32(0),
                           {0x00021001, 0x00040003, 0x00061005, 0x00080007, 0x0009, 100, -200, 3000}};
const Values earlier = {{terrain_leaf_count, 7}, {split_count, 9}, {gte::far_colour, {5, 6, 7}}, {gte::rotation, 1}};

/// Two chunks: one at word 2 with 3 triangles and 2 quads, one at word 20 with only quads. The bits between the
/// counts are not counts.
const Values scene = view_words + earlier
                     + Values{{mem.u32(0x800ED8C8), table},
                              {list.u32(12), chunks},
                              {list.u16(16), {2, 20, 2}},
                              {chunks.u32(8), 0xFF02FF03},
                              {chunks.u32(80), 0x00050000}};

/// s0 to s4 while the chunk with `header` is drawn, the cursor at list + `cursor`, with two entries listed.
Values kept(u32 header, int cursor) {
    return {{s0, header}, {s1, list + cursor}, {s2, table}, {s3, list + 20}, {s4, chunks}};
}

TEST(TerrainPass, DrawsTheListedChunksInOrder) {
    const Rows rows = {
        {.name = "three entries",
         .answers = {draw_triangles, {0x80100000, 0x80100100, 0x80100200}},
         .calls = {{draw_triangles, chunks + 12, table, 3, with({gte::control(21), {0, 0, 0}})},
                   {draw_quads, 0x80100000, table, 2},
                   {draw_triangles, chunks + 84, table, 0},
                   {draw_quads, 0x80100100, table, 5},
                   {draw_triangles, chunks + 12, table, 3},
                   {draw_quads, 0x80100200, table, 2}},
         .holds = {{gte::rotation, {0x00021001, 0x00040003, 0x00061005, 0x00080007, 0x0009, 100, -200, 3000}},
                   {gte::far_colour, {0, 0, 0}}},
         .stores = {{terrain_leaf_count, 0}, {split_count, 0}}},
        // The header, the cursor past its entry, the table, the list's end and the chunk data stay in s0 to s4.
        {.name = "kept across the calls",
         .given = {count, 2},
         .calls = {{draw_triangles, chunks + 12, table, 3, with(kept(0xFF02FF03, 18))},
                   {draw_quads, 0, table, 2, with(kept(0xFF02FF03, 18))},
                   {draw_triangles, chunks + 84, table, 0, with(kept(0x00050000, 20))},
                   {draw_quads, 0, table, 5, with(kept(0x00050000, 20))}}},
        {.name = "one entry",
         .given = {count, 1},
         .calls = {{draw_triangles, chunks + 12, table, 3}, {draw_quads, 0, table, 2}}},
        // An empty list leaves the counters and the coprocessor as they were.
        {.name = "none",
         .given = {count, 0},
         .calls = {},
         .holds = only(earlier) + Values{{gte::far_colour, {5, 6, 7}}, {gte::rotation, 1}},
         .stores = {}},
    };
    play({"stage-n", draw_terrain, {list}, scene + Values{count, 3}}, rows);
}

}  // namespace
}  // namespace test
