// The stage grid: the surfaces of the current area, listed by 512-unit square cells. Each listed plane is a
// four-cornered polygon in x and z that carries the equation of its plane in space. The queries here read it.
#pragma once

#include "game/actor_set.h"
#include "game/progress.h"

namespace stage_f::grid {

/// The three tables of one grid.
struct GridDescriptor : Record {
    FIELD(Address, list_pool, 0x00)   // u16 plane numbers, each cell's list ended by no_more_planes
    FIELD(Address, cell_table, 0x04)  // one u16 per cell, 64 to a row: the index of its list, or empty_cell
    FIELD(Address, planes, 0x08)
};

/// A corner, or the outward normal of the edge that starts there.
struct PlanePoint : Record {
    static constexpr u32 size = 4;
    FIELD(s16, x, 0)
    FIELD(s16, z, 2)
};

/// A surface: A x + B y + C z + 4096 D = 0 over the polygon of its four corners.
struct GridPlane : Record {
    static constexpr u32 size = 48;
    FIELD(u32, flags, 0x04)
    FIELD(u16, low_flags, 0x04)  // the low half of the flags word, as the ground query reports it
    FIELD(s16, x_factor, 0x08)
    FIELD(s16, y_factor, 0x0A)
    FIELD(s16, z_factor, 0x0C)
    FIELD(s16, constant, 0x0E)
    ARRAY(PlanePoint, corner, 0x10)
    ARRAY(PlanePoint, edge_normal, 0x20)
};

struct PlaneFlags {
    enum : u32 {
        push_edges = 0x000F,         // which edges the push-out may leave through
        blocks_on_request = 0x0100,  // with blocks: only when the caller asks
        not_ground = 0x0800,
        final_ground = 0x2000,  // once chosen as ground, no later plane replaces it
        blocks = 0x8000,        // pushed out of; the answer of the surface-flag query
    };
};

inline constexpr u16 empty_cell = 0xFFFF, no_more_planes = 0xFFFF;
inline constexpr s32 cell_shift = 9, cells_per_row = 64, cell_rounding = 511;

/// Where one overlay keeps its grids and the edge values of the last plane tested.
struct GridLayout {
    Address first_grid, second_grid, edge_values;
};
inline constexpr GridLayout stage_f_grids{0x8013F718, 0x8013F724, 0x8013FF58};

/// The byte that picks the second grid.
inline constexpr Cell<u8> second_grid_in_use = in_room;

/// The point being tested: the caller's position with its offsets, 16.16 words.
inline constexpr Ptr<Position> query_point{0x1F8001C8};

/// Ground query answers.
inline constexpr s32 surface_found = 1, no_surface = 0, over_empty_cell = 255;
/// Surface-flag query answers, beside over_empty_cell.
inline constexpr s32 flagged_surface = 1, unflagged_surface = 0, no_surface_near = -1;

/// How far from the point's y the queries look: the ground query toward less y, the others toward more.
inline constexpr s32 ground_reach = 256, beyond_reach = 128;
/// The surface-flag query tests a point this much less in y than the caller's.
inline constexpr s32 flag_query_lift = 40;

inline Ptr<GridDescriptor> grid_in_use(const GridLayout& layout) {
    return Ptr<GridDescriptor>{second_grid_in_use == 0 ? layout.first_grid : layout.second_grid};
}

/// Stores position + offsets (y also lifted by `lift` units) as the point to test, x, y, z in this order.
inline void place_query_point(Ptr<Position> position, Ptr<ShortVector> offsets, s32 lift = 0) {
    query_point->fine_x() = position->fine_x() + (s32(offsets->x()) << 16);
    query_point->fine_y() = position->fine_y() + ((s32(offsets->y()) - lift) << 16);
    query_point->fine_z() = position->fine_z() + (s32(offsets->z()) << 16);
}

/// The cell coordinate of a position coordinate: a division by 512 toward zero.
inline s32 cell_of(s32 coordinate) { return (coordinate < 0 ? coordinate + cell_rounding : coordinate) >> cell_shift; }

/// The cell table's entry under the point to test.
inline u16 cell_entry(Address cell_table) {
    const s32 column = cell_of(query_point->x()), row = cell_of(query_point->z());
    return Table<u16>{cell_table}[row * cells_per_row + column];
}

/// Whether the point to test lies inside the plane's polygon, on an edge included. Each edge value is stored as it
/// is found; the first edge that the point lies beyond ends the test.
inline bool contains_point(Ptr<GridPlane> plane, Table<s32> edge_values) {
    const s32 px = query_point->x(), pz = query_point->z();
    for (s32 edge = 0; edge < 4; ++edge) {
        const s32 dx = px - plane->corner(edge)->x(), dz = pz - plane->corner(edge)->z();
        const s32 value = mul(dx, plane->edge_normal(edge)->x());
        const s32 along = s32(u32(value) + u32(mul(dz, plane->edge_normal(edge)->z())));
        edge_values[edge] = along;
        if (along > 0) return false;
    }
    return true;
}

/// The plane's y at the point to test is this over -B: (A x + C z + 4096 D) / -B, divided as the console does, B = 0
/// included. Each body divides with its divide checks.
inline s32 height_dividend(Ptr<GridPlane> plane) {
    const s32 px = query_point->x(), pz = query_point->z();
    const s32 a_x = mul(plane->x_factor(), px);
    return s32(u32(a_x) + u32(mul(plane->z_factor(), pz)) + (u32(plane->constant()) << 12));
}

}  // namespace stage_f::grid
