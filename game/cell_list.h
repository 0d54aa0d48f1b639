// A stage's map is a grid of cells. Those that lie in a triangle opening from the view position are listed anew at
// each run. Stages A, B, E, H, I, J and L call the triangle the view wedge, stage G the view cone, stages N and V the
// view triangle, stage K the view sector, stage M the sector triangle, stage F the view footprint; stage Z gives it no
// other word.
#pragma once

#include "game/camera.h"
#include "runtime/blocks.h"

namespace grid_cells {

inline constexpr s32 cell_size = 640;

/// The map grid (`cell_grid`): a value for each cell, column by column, or none.
struct CellGrid : Record {
    static constexpr s16 empty_cell = -1;
    FIELD(u16, columns, 0)
    FIELD(u16, rows, 2)
    TABLE(s16, cell, 4)  // column by column; each is a CellEntry or empty
};

struct CellEntry : Record {
    static constexpr u32 size = 2;
    FIELD(u16, word_offset, 0)  // of the cell's data in the grid's block, in 32-bit words
    FIELD(u16, mesh_offset, 0)  // stage F's name: mesh k starts at the block address + 4 * offset
    FIELD(u16, value, 0)        // stages A, K and Z: the cell's value, as the covers list it
    FIELD(u16, half_00, 0)      // where its role is not known
};

struct CellList : Record {
    static constexpr int capacity = 254;
    FIELD(u8, count, 6)
    FIELD(u8, cell_count, 6)  // stage I
    FIELD(u8, byte_07, 7)     // the set-ups clear it; not read here
    FIELD(u16, columns, 8)
    FIELD(u16, rows, 10)
    FIELD(Ptr<CellGrid>, grid, 12)
    FIELD(Ptr<CellGrid>, model_block, 12)      // stage B: the grid_model_block
    FIELD(Ptr<CellGrid>, cell_map, 12)         // stage G
    FIELD(Ptr<CellGrid>, cell_mesh_block, 12)  // stage F
    FIELD(Ptr<CellGrid>, cell_table, 12)       // stages E and I
    FIELD(Ptr<CellGrid>, group_base, 12)       // stage J's grid mesh: the group base
    FIELD(Ptr<CellGrid>, stage_map, 12)        // stage L: the `stage_map`
    FIELD(Ptr<CellGrid>, chunk_data, 12)       // stage N's terrain renderer: the chunk data address
    ARRAY(CellEntry, entry, 16)
    ARRAY(CellEntry, cell_entries, 16)  // stage I
    ARRAY(CellEntry, cell_values, 16)   // stage L: the cell values
};

// The same records as other stages name them.
using GridModelBlock = CellGrid;    // stage B: `grid_model_block`
using CellTable = CellGrid;         // stages E and I: `cell_table`
using CellMeshBlock = CellGrid;     // stage F: `cell_mesh_block`
using CellMap = CellGrid;           // stage G: `cell_map`
using TerrainCellTable = CellGrid;  // stage N: `terrain_cell_table`
using CellDrawList = CellList;      // stage B: `cell_draw_list`
using CellListRecord = CellList;    // stages E, H and Z: `cell_list_record`
using CellDrawRecord = CellList;    // stage F: `cell_draw_record`
using VisibleCellList = CellList;   // stage K: `visible_cell_list`
using TerrainDrawList = CellList;   // stage N: `terrain_draw_list`
using ViewCellList = CellList;      // stage V: `view_cell_list`
using GridMeshRecord = CellList;    // stage J: `grid_mesh_record`

/// The triangle and the quad list drawer: each takes a list, the ordering table and a count, and answers the address
/// past the list.
struct PolygonListDrawers {
    Routine triangles, quads;
};

/// A corner of the triangle (stage V: one of the view triangle's three points), in world units at first, and in cells
/// once the triangle is complete.
struct Corner : Record {
    FIELD(s32, x, 0)
    FIELD(s32, z, 4)
    FIELD(s32, y, 4)  // the cell covers of stages A and F: the row coordinate y of a point, in cells
};

/// The same corner in two halfwords: as stages J and R keep their triangle's points in their frames, and as the cell
/// cover's halfword form (its twins in stages J, R, S, T and U) reads them.
struct NarrowCorner : Record {
    FIELD(s16, x, 0)
    FIELD(s16, z, 2)
    FIELD(s16, y, 2)  // the cell cover's halfword form: the row coordinate y of a cover point
};

/// A corner of a triangle being covered, held in two registers: its column and its row.
struct TriangleCorner {
    Int x, row;
};

inline void load_corner(TriangleCorner corner, Int address) {
    corner.x = address.as<Corner>()->x();
    corner.row = address.as<Corner>()->z();
}

/// Swaps the two corners when the lower one lies in an earlier row. One block of 5: RUN(first, first, ...)
inline Answer put_in_order(TriangleCorner upper, TriangleCorner lower) {
    SECTION(0) {
        if (lower.row < upper.row) {
            BLOCK(0x00, 5);
            const s32 x = upper.x, its_row = upper.row;
            upper.x = lower.x, upper.row = lower.row;
            lower.x = x, lower.row = its_row;
        }
        return done();
    }
}

/// An edge's columns, 16.16, and its rows, ready for the division that gives its slope.
inline constexpr Int edge_run{v0}, edge_rise{v1};

inline void measure_edge(TriangleCorner from, TriangleCorner to) {
    edge_run = (to.x - from.x) << 16;
    edge_rise = to.row - from.row;
}

/// The two edges of a triangle being covered, in 16.16 columns, and the slopes of its two short sides, which a cover
/// keeps in registers or in its frame.
template <class Slope>
struct CoverEdges {
    Int left, right;
    Slope upper_slope, lower_slope;
};

/// Sets both edges to the top row, the right one a column further on, and finds the slopes of the two short sides.
/// RUN(first, first + 0xA4, ...)
template <class Slope>
Answer start_edges(TriangleCorner top, TriangleCorner middle, TriangleCorner bottom, CoverEdges<Slope> edges) {
    constexpr s32 one_column = 0x10000;

    SECTION(0) {
        if (top.row == middle.row) {
            BLOCK(0x00, 3);
            if (top.x < middle.x) {
                BLOCK(0x0C, 2);
                edges.left = top.x << 16, edges.right = middle.x << 16;
            } else {
                BLOCK(0x14, 2);
                edges.left = middle.x << 16, edges.right = top.x << 16;
            }
            JOIN(0x1C, 2);
            edges.upper_slope = 0;
        } else {
            BLOCK(0x24, 6);
            edges.left = edges.right = top.x << 16;
            measure_edge(top, middle);
            RUN(0x3C, 0x54, checked_divide(edge_run, edge_rise));
            JOIN(0x58, 1);
            edges.upper_slope = quotient();
        }
        JOIN(0x5C, 3);
        edges.right += one_column;
        if (middle.row == bottom.row) {
            BLOCK(0x68, 2);
            edges.lower_slope = 0;
        } else {
            BLOCK(0x70, 6);
            measure_edge(middle, bottom);
            RUN(0x88, 0xA0, checked_divide(edge_run, edge_rise));
            JOIN(0xA4, 1);
            edges.lower_slope = quotient();
        }
        return done();
    }
}

/// The direction that the triangle opens in (stage V: the view triangle's axis, which points along the negated
/// heading): minus the view's heading, which each caller names as its stage does.
inline s32 view_direction(Cell<s16> heading) { return -heading; }

/// The pull-back that the triangle's corners take (stage V: the apex pull-back, which all three points take; stage F:
/// the term of the view pitch that shifts the footprint): (factor x the word at 0x800A3F90 x 5) >> 16, with the factor
/// and the word that each stage's set-up passes under its own names. One timed multiply.
inline s32 pull_back_offset(s32 factor, Cell<s32> word_3F90) { return mul(factor, word_3F90) * 5 >> 16; }

/// Where the routines that list the cells in view keep the triangle's corners in their frames.
inline constexpr LocalRecord<Corner> corner_0{16}, corner_1{24}, corner_2{32};
/// Stages B, G, K, L, N and V: the apex, at the view position or pulled back behind it (stages G and H: P0).
inline constexpr LocalRecord<Corner> apex{16};
inline constexpr LocalRecord<Corner> first_far_corner{24};   // stages B, G (P1) and V: the first far corner
inline constexpr LocalRecord<Corner> second_far_corner{32};  // stages B, G (P2) and V: the second far corner
inline constexpr LocalRecord<Corner> first_far_point{24};    // stage K's view sector: the first far point
inline constexpr LocalRecord<Corner> second_far_point{32};   // stage K's view sector: the second far point
inline constexpr LocalRecord<Corner> corner_a{16};           // stage I's view wedge: A, the view position
inline constexpr LocalRecord<Corner> corner_b{24};           // stage I's view wedge: B
inline constexpr LocalRecord<Corner> corner_c{32};           // stage I's view wedge: C
inline constexpr LocalRecord<Corner> footprint_point_c{16};  // stage F's view footprint: C, behind the view
inline constexpr LocalRecord<Corner> footprint_point_a{24};  // stage F's view footprint: A
inline constexpr LocalRecord<Corner> footprint_point_b{32};  // stage F's view footprint: B
inline constexpr LocalRecord<Corner> apex_p0{16};            // stage E's view wedge: the apex P0
inline constexpr LocalRecord<Corner> corner_p1{24};          // stage E's view wedge: the corner P1
inline constexpr LocalRecord<Corner> corner_p2{32};          // stage E's view wedge: the corner P2

/// Pulls the triangle back, and turns its corners into cells: the pull-back is taken off each corner's x and z in
/// turn, then each corner's x and z are divided in turn.
inline void finish_corners(s32 factor_x, s32 factor_z, Cell<s32> word_3F90) {
    const s32 dx = pull_back_offset(factor_x, word_3F90), dz = pull_back_offset(factor_z, word_3F90);
    const Ptr<Corner> corners[] = {corner_0, corner_1, corner_2};
    for (const auto& corner : corners) {
        corner->x() -= dx;
        corner->z() -= dz;
    }
    for (const auto& corner : corners) {
        corner->x() = divide_by<cell_size>(corner->x());
        corner->z() = divide_by<cell_size>(corner->z());
    }
}

/// Pulls the triangle back (stage F: shifts the footprint by a term of the view pitch), and turns its corners into
/// cells corner by corner (stage V: turns the three points into cells): each corner's x is pulled back and divided,
/// then its z.
inline void finish_corner_by_corner(s32 factor_x, s32 factor_z, Cell<s32> word_3F90) {
    const s32 dx = pull_back_offset(factor_x, word_3F90), dz = pull_back_offset(factor_z, word_3F90);
    const Ptr<Corner> corners[] = {corner_0, corner_1, corner_2};
    for (const auto& corner : corners) {
        corner->x() = divide_by<cell_size>(corner->x() - dx);
        corner->z() = divide_by<cell_size>(corner->z() - dz);
    }
}

}  // namespace grid_cells
