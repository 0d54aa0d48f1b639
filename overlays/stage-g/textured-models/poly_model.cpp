// Draws one polygon model (poly_model): its triangles, then its quads, into the ordering table that the caller passes.
#include "game/cell_list.h"
#include "overlays/stage-g/textured-models/textured_models.h"

namespace stage_g::textured_models {
namespace {

/// Takes the model and the ordering table, and answers the address past its last quad. Stage K draws its mesh blocks
/// with the same code and drawers of its own.
Answer draw_model(grid_cells::PolygonListDrawers drawers) {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<PolyModel> model{a0};  // its quads follow its triangles
    constexpr Int counts{s0}, ordering_table{s1};

    ROUTINE(0x8012555C, 9) {
        frame.open();
        ordering_table = a1;
        counts = model->counts();
        CALL(drawers.triangles(model->tri_sources(), a1, u16(counts)), 0x80125580, 4);
        CALL(drawers.quads(v0, ordering_table, u32(counts) >> 16), 0x80125590, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::textured_models

BODY(stage_g, func_8012555C, stage_g::textured_models::draw_model({{0x80124DB8}, {0x80125100}}));
// stage K draws a `mesh_block`, of the same layout, through its triangle drawer 0x80112DEC and its quad drawer
// 0x80112FBC.
BODY(stage_k, func_8010B1B8, stage_g::textured_models::draw_model({{0x80112DEC}, {0x80112FBC}}));
