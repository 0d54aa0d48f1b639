// The surface map of a stage: a grid of 512-unit square cells over x and z in which each cell lists the surface
// regions that reach into it. A region is a four-cornered polygon in x and z that carries the equation of its plane in
// space. The stages' ground, wall and region queries read it; each overlay keeps its own maps and work words.
#pragma once

#include "game/actor.h"

/// The three tables of one map.
struct SurfaceMapDesc : Record {
    FIELD(Address, list_pool, 0x00)            // u16 region numbers, each cell's list ended by no_more_regions
    FIELD(Address, surface_index_lists, 0x00)  // stage G's surface maps
    FIELD(Address, grid_list_pool, 0x00)       // stage F's stage grid
    FIELD(Address, cell_table, 0x04)           // one u16 per cell, 64 to a row: the place of its list, or empty_cell
    FIELD(Address, grid_cell_table, 0x04)      // stage F's stage grid
    FIELD(Address, surface_cell_grid, 0x04)    // stage G's surface maps
    FIELD(Address, regions, 0x08)
    FIELD(Address, first_surface_region, 0x08)  // stage G's surface maps
    FIELD(Address, plane_array, 0x08)           // stage F's stage grid: its grid_plane records
};
/// Stage I calls the map its collision_map (list_pool, cell_grid and polygon_array), and its regions collision_polygon
/// records: push-out polygons, whose flags hold push_out and edge_mask, plane_a to plane_d the plane, edge_x and edge_z
/// the corners and edge_nx and edge_nz the normals.
using CollisionMap = SurfaceMapDesc;
using StageGridDesc = SurfaceMapDesc;  // stage F's stage_grid_desc

/// A corner, or the outward normal of the edge that runs through it.
struct RegionPoint : Record {
    static constexpr u32 size = 4;
    FIELD(s16, x, 0)
    FIELD(s16, z, 2)
};

/// A surface: A x + B y + C z + 4096 D = 0 over the polygon of its four corners.
struct SurfaceRegion : Record {
    static constexpr u32 size = 48;
    FIELD(u32, flags, 0x04)
    FIELD(u16, low_flags, 0x04)    // the low half of the flags word, as the queries report it
    FIELD(u32, plane_flags, 0x04)  // stage F's stage grid
    FIELD(s16, x_coefficient, 0x08)
    FIELD(s16, y_coefficient, 0x0A)
    FIELD(s16, z_coefficient, 0x0C)
    FIELD(s16, constant, 0x0E)
    ARRAY(RegionPoint, corner, 0x10)
    ARRAY(RegionPoint, edge_normal, 0x20)
};
using CollisionPolygon = SurfaceRegion;  // stage I
using GridPlane = SurfaceRegion;         // stage F's grid_plane

struct RegionFlags {
    enum : u32 {
        push_edges = 0x000F,         // which edges the push-out may leave through; none is all four
        blocks_on_request = 0x0100,  // with push_region: pushed out of only when the caller asks (stage F)
        not_ground = 0x0800,         // stage F's plane_flags: the ground query leaves the plane out
        never_chosen = 0x0800,       // stage G's ground query: a ground region that is never chosen
        final_ground = 0x2000,       // stage F's plane_flags: a plane that the ground query has chosen is final
        locks_choice = 0x2000,   // stage G's ground query: once a region with it is chosen, no later one replaces it
        push_region = 0x8000,    // pushed out of; clear, a ground region
        pushed_out_of = 0x8000,  // stage F's plane_flags: the planes that the push-out pushes out of
    };
};

using PlaneFlags = RegionFlags;  // stage F's plane_flags

// empty_cell: stage F's stage grid: an empty cell; stages G and I: the cell has no list
inline constexpr u16 empty_cell = 0xFFFF, no_more_regions = 0xFFFF;
inline constexpr u16 list_end_mark = 0xFFFF;  // stage F's stage grid: the end of a cell's list of planes
inline constexpr s32 cell_shift = 9, cells_per_row = 64, cell_rounding = 511;

/// The point being tested: the caller's position with its offsets, 16.16 words.
inline constexpr Ptr<Position> probe_point{0x1F8001C8};
inline constexpr Ptr<Position> grid_query_pos{0x1F8001C8};  // stage F's stage grid queries, and stage I's copies

/// Stores position + offsets (y less `lift` units) as the point to test, x, y, z in this order, each reading
/// the position's word before the offset. The helpers below take the point under the name that their caller gives it.
inline void place_probe_point(Ptr<Position> position, Ptr<ShortVector> offsets, s32 lift = 0,
                              Ptr<Position> point = probe_point) {
    const s32 x = position->fine_x();
    point->fine_x() = x + (s32(offsets->x()) << 16);
    const s32 y = position->fine_y();
    point->fine_y() = y + ((s32(offsets->y()) - lift) << 16);
    const s32 z = position->fine_z();
    point->fine_z() = z + (s32(offsets->z()) << 16);
}

/// The cell coordinate of a position coordinate: a division by 512 toward zero. No bound is tested.
inline s32 cell_of(s32 coordinate) { return (coordinate < 0 ? coordinate + cell_rounding : coordinate) >> cell_shift; }

/// The cell table's entry under the point to test.
inline u16 cell_entry(Address cell_table, Ptr<Position> point = probe_point) {
    const s32 column = cell_of(point->x()), row = cell_of(point->z());
    return Table<u16>{cell_table}[row * cells_per_row + column];
}

/// How far beyond the region's edge the point (px, pz) lies, times the normal's length: 0 or less is inside.
inline s32 edge_value(Ptr<SurfaceRegion> region, s32 edge, s32 px, s32 pz) {
    const s32 dx = px - region->corner(edge)->x(), dz = pz - region->corner(edge)->z();
    const s32 value = mul(dx, region->edge_normal(edge)->x());
    return s32(u32(value) + u32(mul(dz, region->edge_normal(edge)->z())));
}

/// The queries walk a region's corners and normals with one register, 4 bytes an edge from the region's address:
/// the point's edge value for the edge whose corner lies at `walker` + 0x10 and its normal at `walker` + 0x20.
inline s32 walked_edge_value(u32 walker) {
    const Ptr<SurfaceRegion> shifted{walker};
    const s32 px = probe_point->x(), pz = probe_point->z();
    return edge_value(shifted, 0, px, pz);
}

/// Whether the point to test lies inside the region's polygon, on an edge included. Each edge value is stored as it
/// is found; the first edge that the point lies beyond ends the test.
inline bool contains_point(Ptr<SurfaceRegion> region, Table<s32> edge_values, Ptr<Position> point = probe_point) {
    const s32 px = point->x(), pz = point->z();
    for (s32 edge = 0; edge < 4; ++edge) {
        const s32 along = edge_value(region, edge, px, pz);
        edge_values[edge] = along;
        if (along > 0) return false;
    }
    return true;
}

/// The region's y at the point to test is this over -B: (A x + C z + 4096 D) / -B, divided as the console does, B = 0
/// included. Each body divides with its divide checks.
inline s32 height_dividend(Ptr<SurfaceRegion> region, Ptr<Position> point = probe_point) {
    const s32 px = point->x(), pz = point->z();
    const s32 a_x = mul(region->x_coefficient(), px);
    const s32 c_z = mul(region->z_coefficient(), pz);
    return s32(u32(a_x) + u32(c_z) + (u32(region->constant()) << 12));
}
