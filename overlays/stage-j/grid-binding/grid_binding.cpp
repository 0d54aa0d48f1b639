// Binds a list of ground cells to the stage's cell grid: its block and its numbers of cells along x and along z.
#include "game/cell_list.h"
#include "game/resources.h"

namespace stage_j::grid_binding {
namespace {

using ground_cells::CellList;
using ground_cells::GridModel;

constexpr Cell<u32> stage_grid = resource_ptr_table[8];

/// a0: the list. It leaves the count along x in v1 and the count along z in v0.
Answer bind_to_stage_grid() {
    constexpr Ref<CellList> list{a0};
    constexpr Ref<GridModel> grid{v0};
    constexpr Int columns{v1}, rows{v0};

    STORES(0x80111244, 0x80111250, 0x80111258, 0x80111260);
    ROUTINE(0x80111238, 11) {
        grid = stage_grid;
        list->model() = grid;
        columns = grid->columns();
        rows = grid->rows();
        list->columns() = columns;
        list->spare_count() = 0;
        list->rows() = rows;
        return ret();
    }
}

}  // namespace
}  // namespace stage_j::grid_binding

BODY(stage_j, func_80111238, stage_j::grid_binding::bind_to_stage_grid());
