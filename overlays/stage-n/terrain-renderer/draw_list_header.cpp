// The header of a list of terrain chunks: where the chunks lie, and the size of the grid that the cover routine uses.
//
// Both come from the area's cell table, so the chunk offsets that the cell list later copies from it count from the
// start of that same block. The entries and their count are left as they are.
#include "game/resources.h"
#include "overlays/stage-n/terrain-renderer/terrain.h"

namespace stage_n::terrain {
namespace {

using grid_cells::TerrainCellTable;  // the area's grid: its size, then each cell's chunk offset in words (-1: empty)
constexpr Cell<u32> terrain_cell_table_ptr = resource_ptr_table[8];

constexpr Ref<TerrainDrawList> list{a0};
constexpr Ref<TerrainCellTable> cell_table{v0};
constexpr Int columns{v1}, rows{v0};

/// Leaves the row count in v0 and the column count in v1.
Answer set_up_header() {
    ROUTINE(0x8010F174, 11) {
        cell_table = terrain_cell_table_ptr;
        list->chunk_data() = cell_table;
        columns = cell_table->columns();
        list->columns() = columns;
        rows = cell_table->rows();
        list->byte_07() = 0;
        list->rows() = rows;
        return ret();
    }
}

}  // namespace
}  // namespace stage_n::terrain

BODY(stage_n, func_8010F174, stage_n::terrain::set_up_header());
