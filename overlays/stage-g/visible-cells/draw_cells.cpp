// Draws the listed cells with the view's rotation and translation alone: each cell's triangles, then its quads.
// The same routine stands in seven other stages, each with its own triangle and quad list drawers.
#include "game/cell_list.h"
#include "game/draw.h"

using namespace grid_cells;

namespace stage_g::visible_cells {
namespace {

constexpr Ref<CellList> list{a0};
constexpr Ref<CellModel> model{a0};
constexpr Cursor<CellEntry> entry{s1};
constexpr Int header{s0}, ordering_table{s2}, end{s3}, cell_map{s4}, past_triangles{v0};

/// Leaves the answer in v0, and the ordering table in a1 for the drawers.
bool cells_remain() {
    v0 = u32(word(entry)) < u32(word(end));
    a1 = ordering_table;
    return v0 != 0;
}

/// Only the low byte of each count reaches the drawers.
Answer draw_listed_cells(PolygonListDrawers drawers) {
    constexpr Frame frame{40, 16, ra, s4, s3, s2, s1, s0};
    constexpr Int count{v0};

    ROUTINE(0x80124CB8, 11) {
        frame.open();
        count = list->count();
        entry = list->entry(0);
        if (count == 0) goto finish;

        BLOCK(0x80124CE4, 29);
        end = list->entry(count);
        ordering_table = ot_base_ptr;
        cell_map = list->cell_map();
        load_matrix(view_matrix);
        if (!cells_remain()) goto finish;
        do {
            BLOCK(0x80124D58, 8);
            model = cell_map + 4 * entry->word_offset();
            ++entry;
            header = model->header();
            CALL(drawers.triangles(model->triangles(), ordering_table, u8(header)), 0x80124D78, 5);
            header = u32(header) >> 16;
            CALL(drawers.quads(past_triangles, ordering_table, u8(header)), 0x80124D8C, 3);
        } while (cells_remain());
    finish:
        BLOCK(0x80124D98, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::visible_cells

BODY(stage_g, func_80124CB8, stage_g::visible_cells::draw_listed_cells({{0x801246A4}, {0x8012496C}}));
// stage K: "the model routine"; stage M: "the model drawing routine".
BODY(stage_k, func_8010B0B8, stage_g::visible_cells::draw_listed_cells({{0x8010AA4C}, {0x8010AD40}}));
BODY(stage_m, func_80113050, stage_g::visible_cells::draw_listed_cells({{0x80112A24}, {0x80112CF0}}));
BODY(stage_r, func_8010AA20, stage_g::visible_cells::draw_listed_cells({{0x8010A3AC}, {0x8010A69C}}));
BODY(stage_s, func_8010C2A4, stage_g::visible_cells::draw_listed_cells({{0x8010BC40}, {0x8010BF28}}));
BODY(stage_t, func_8010BA40, stage_g::visible_cells::draw_listed_cells({{0x8010B3DC}, {0x8010B6C4}}));
BODY(stage_u, func_8010B5BC, stage_g::visible_cells::draw_listed_cells({{0x8010AF58}, {0x8010B240}}));
BODY(stage_v, func_80113DB4, stage_g::visible_cells::draw_listed_cells({{0x80113788}, {0x80113A54}}));
