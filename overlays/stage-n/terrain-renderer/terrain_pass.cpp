// The terrain pass: sets up the view and the far colour once, then has every chunk of the draw list drawn, its
// triangles first and its quads after them.
//
// An empty list changes nothing, not even the counters. An entry is never checked: each is taken as a word offset into
// the chunk data, and one listed twice is drawn twice.
#include "overlays/stage-n/terrain-renderer/terrain.h"

namespace stage_n::terrain {
namespace {

/// The chunk's drawers.
constexpr Routine draw_triangles{0x80110094}, draw_quads{0x80110290};

Answer draw_terrain() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<TerrainDrawList> list{a0};
    constexpr Int header{s0}, cursor{s1}, ordering_table{s2}, end{s3}, chunk_data{s4}, count{v0};
    constexpr Ref<TerrainChunk> chunk{v1};

    ROUTINE(0x801109D4, 11) {
        frame.open();
        count = list->count();
        if (count == 0) goto leave;

        BLOCK(0x80110A00, 40);
        terrain_leaf_count = 0;
        split_count = 0;
        set_far_colour(0, 0, 0);
        cursor = list->entry(0).address;
        chunk_data = list->chunk_data();
        end = word(cursor) + 2 * word(count);
        ordering_table = ot_base_ptr;
        load_matrix(view_matrix);
        do {
            JOIN(0x80110AA0, 8);
            chunk = word(chunk_data) + 4 * word(cursor.table<u16>()[0]);
            cursor = word(cursor) + 2;
            header = chunk->header();
            CALL(draw_triangles(chunk->first_triangle(), ordering_table, triangle_count(header)), 0x80110AC0, 5);
            CALL(draw_quads(v0, ordering_table, quad_count(header)), 0x80110AD4, 3);
        } while (word(cursor) < word(end));

    leave:
        BLOCK(0x80110AE0, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_n::terrain

BODY(stage_n, func_801109D4, stage_n::terrain::draw_terrain());
