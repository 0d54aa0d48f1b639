// Draws the stage map's listed cells with the view's rotation and translation: each cell's triangles, then its quads,
// and then the background gradient. Once progress_800BF850 reaches 2 the renderers apply their clip
// threshold.
#include "game/progress.h"
#include "game/stage-l/stage_map.h"

namespace stage_l::stage_map {
namespace {

constexpr Routine draw_triangles{0x80113AEC}, draw_quads{0x80113DE0}, draw_background_gradient{0x80114178};

/// From this value of progress_800BF850 on, the renderers clip.
constexpr u32 clip_from_progress = 2;

constexpr Ref<StageMapView> view{a0};
constexpr Ref<MapBlock> block{a0};
constexpr Cursor<CellValue> cell{s1};
constexpr Int header{s0}, ordering_table{s2}, end{s3}, map{s4}, past_triangles{v0};

/// Leaves the answer in v0, and the ordering table in a1 for the next call.
bool cells_remain() {
    v0 = u32(word(cell)) < u32(word(end));
    a1 = ordering_table;
    return v0 != 0;
}

/// An empty list draws nothing at all: no map_clip_flag write, no matrix, no gradient. Only the low byte of each count
/// reaches the renderers.
Answer draw_stage_map() {
    constexpr Frame frame{40, 16, ra, s4, s3, s2, s1, s0};
    constexpr Int count{v0};

    ROUTINE(0x80114320, 11) {
        frame.open();
        count = view->count();
        cell = view->cell_values(0);
        if (count == 0) goto finish;

        BLOCK(0x8011434C, 41);
        map_clip_flag = u32(progress_800BF850) >= clip_from_progress;
        map = view->stage_map();
        ordering_table = ot_base_ptr;
        end = view->cell_values(count);
        load_matrix(view_matrix);
        if (!cells_remain()) goto gradient;
        do {
            BLOCK(0x801143F0, 8);
            block = map + 4 * cell->word_offset();
            ++cell;
            header = block->header();
            CALL(draw_triangles(block->tri_source_records(), ordering_table, u8(header)), 0x80114410, 5);
            header = u32(header) >> 16;
            CALL(draw_quads(past_triangles, ordering_table, u8(header)), 0x80114424, 3);
        } while (cells_remain());
    gradient:
        // a0 keeps what the last quad list left; the ordering table is in a1.
        BLOCK(0x80114430, 2);
        CALL(draw_background_gradient(), 0x80114438);
    finish:
        BLOCK(0x80114438, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::stage_map

BODY(stage_l, func_80114320, stage_l::stage_map::draw_stage_map());
