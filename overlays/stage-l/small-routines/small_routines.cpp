// Two small fixed routines of the overlay: the ribbon through its fixed point list, and the header of a visible cell
// list taken from the stage's cell grid.
#include "game/cell_list.h"
#include "game/effects.h"
#include "game/resources.h"

namespace stage_l::small_routines {
namespace {

using ground_cells::CellList;
using ground_cells::GridModel;

/// The ribbon's points, a shade word for each and a width byte for each, in overlay data.
constexpr Address ribbon_points = 0x80126C0C, ribbon_shades = 0x80126E0C, ribbon_widths = 0x80126F0C;
constexpr s32 ribbon_point_count = 62;

constexpr Cell<Ptr<GridModel>> cell_grid{0x800ECF78};  // word 8 of resource_ptr_table

/// Draws the ribbon; answers what the resident drawer answers.
Answer draw_fixed_ribbon() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x801139B4, 10) {
        frame.open();
        CALL(effects::draw_ribbon(ribbon_points, ribbon_point_count, ribbon_shades, ribbon_widths), 0x801139DC, 4);
        return frame.ret();
    }
}

/// a0: the list. Points it at the grid and takes the grid's size; answers the row count.
Answer start_cell_list() {
    constexpr Ref<CellList> list{a0};
    constexpr Int grid{v0}, rows{v0};

    ROUTINE(0x80115270, 11) {
        grid = cell_grid;
        list->model() = grid;
        list->columns() = grid.as<GridModel>()->columns();
        rows = grid.as<GridModel>()->rows();
        list->spare_count() = 0;
        list->rows() = rows;
        return ret();
    }
}

}  // namespace
}  // namespace stage_l::small_routines

BODY(stage_l, func_801139B4, stage_l::small_routines::draw_fixed_ribbon());
BODY(stage_l, func_80115270, stage_l::small_routines::start_cell_list());
