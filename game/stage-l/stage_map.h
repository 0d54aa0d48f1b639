// Stage L's map of polygons: a grid of cells over the x/z plane, each non-empty one naming a block of textured shaded
// faces, and the record that lists the cells in view for the map drawer. The records are the grid, cell-list and face
// records that other stages share.
#pragma once

#include "game/cell_list.h"
#include "game/draw.h"
#include "game/resources.h"

namespace stage_l {

/// The column and row counts, then the cell grid column by column; a cell's value counts words from the map's start to
/// its block, and nothing checks it against the map's size.
using StageMap = grid_cells::CellGrid;
/// The cells that the view wedge covers, in the order they were found: at most 254.
using StageMapView = grid_cells::CellList;
/// A cell value of the list: the word index of its cell's block.
using CellValue = grid_cells::CellEntry;
/// A cell's `map_block`: its header (the triangle and quad counts), then its `tri_source_record`s (36 bytes each), then
/// its `quad_source_record`s (44 bytes each).
using MapBlock = PolyBlock;
using TriSourceRecord = TriangleRecord;  // 36 bytes
using QuadSourceRecord = QuadRecord;     // 44 bytes
/// The shaded textured packets that the renderers make of them: 40 and 52 bytes.
using TexturedTriPacket = TrianglePacket;
using TexturedQuadPacket = QuadPacket;

/// Slot 8 of resource_ptr_table.
inline constexpr Cell<Ptr<StageMap>> stage_map_ptr{0x800ECF78};

}  // namespace stage_l
