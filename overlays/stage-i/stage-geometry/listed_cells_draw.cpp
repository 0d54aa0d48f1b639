// Draws the listed cells: first it readies what the triangle and quad loops share (a black far colour, the view's
// rotation and translation with view_y_offset taken off its y, and fade_direction, along which the fade measures
// distances), then it has each listed mesh block's triangles and quads drawn.
#include "game/cell_list.h"
#include "game/main_actor.h"
#include "game/packets.h"
#include "game/stage-i/geometry.h"
#include "game/stage-i/routines.h"
#include "game/transform.h"

using namespace grid_cells;
using namespace stage_i_geometry;

namespace stage_i::stage_geometry {
namespace {

constexpr LocalRecord<Matrix> draw_matrix{16};

constexpr Ref<CellList> list{s0};
constexpr Ref<MeshBlock> block{a0};
constexpr Cursor<CellEntry> entry{s1};
constexpr Int header{s0}, ordering_table{s2}, end{s3}, table{s4}, past_triangles{v0};

/// Leaves the answer in v0, and the ordering table in a1 for the loops.
bool cells_remain() {
    v0 = u32(word(entry)) < u32(word(end));
    a1 = ordering_table;
    return v0 != 0;
}

/// The view's translation, with view_y_offset taken off its y.
void offset_translation() {
    draw_matrix->translation()->x() = view_matrix->translation()->x();
    const s32 y = view_matrix->translation()->y();
    const s16 y_offset = s16(view_y_offset);
    draw_matrix->translation()->y() = y - y_offset;
    draw_matrix->translation()->z() = view_matrix->translation()->z();
}

/// Only the low byte of each count reaches the loops.
Answer draw_listed_cells() {
    constexpr Frame frame{72, 48, ra, s4, s3, s2, s1, s0};
    constexpr Int count{v0}, heading{a0}, sine{v0}, cosine{v0};

    ROUTINE(0x80115F1C, 12) {
        frame.open();
        list = a0;
        count = list->cell_count();
        if (count == 0) goto finish;

        BLOCK(0x80115F4C, 10);
        set_far_colour(0, 0, 0);
        heading = main_actor->heading();
        CALL(resident_cos(heading), 0x80115F74, 5);
        fade_direction->minus_cos() = -cosine;
        heading = main_actor->heading();
        CALL(resident_sin(heading), 0x80115F88, 16);
        fade_direction->minus_sin() = -sine;
        {
            const u8 listed = list->cell_count();
            entry = list->cell_entries(0);
            end = list->cell_entries(listed);
        }
        table = list->cell_table();
        ordering_table = ot_base_ptr;
        // Of what resident_80051B34 leaves in draw_matrix only the nine rotation elements are relied on.
        CALL(resident_80051B34(view_matrix, draw_matrix), 0x80115FC8, 31);
        offset_translation();
        load_matrix(draw_matrix);
        if (!cells_remain()) goto finish;
        do {
            BLOCK(0x80116044, 8);
            block = table + 4 * entry->word_offset();
            ++entry;
            header = block->mesh_block_header();
            CALL(draw_triangles(block->triangle_source_records(), ordering_table, u8(header)), 0x80116064, 5);
            header = u32(header) >> 16;
            CALL(draw_quads(past_triangles, ordering_table, u8(header)), 0x80116078, 3);
        } while (cells_remain());
    finish:
        BLOCK(0x80116084, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::stage_geometry

BODY(stage_i, func_80115F1C, stage_i::stage_geometry::draw_listed_cells());
