// Stage G's ground height query: the ground region that holds a point, with a plane height in the 256 units up to the
// point's y, carries the position's height. Of the ground regions in that band the one of the smallest height wins, a
// later one on a tie, unless a region that locks its choice came first; push regions and ground regions that are never
// chosen only set the near mark.
#include "overlays/stage-g/surface-map/surface_map.h"

namespace stage_g::surface_map {
namespace {

constexpr s32 ground_band = 256;
/// Added to the reported flags when a push region or a ground region that is never chosen lay in the band.
constexpr u16 near_mark_flag = RegionFlags::never_chosen;
constexpr s32 ground_chosen = 1, no_ground_chosen = 0;

/// (position, displacement, flags request): 1 when a ground region was chosen for position + displacement, with the
/// position's integer y, ground_height_out and, asked for in the low half of a2, ground_flags_out set from it; 0 for
/// none; 255 over a cell without a list.
Answer ground_height_query() {
    constexpr Frame frame{24, 0, s1, s0, s3, s4, s2};
    constexpr Ref<Position> position{s1};
    constexpr Ref<ShortVector> displacement{s0};
    constexpr Ref<SurfaceMapDesc> map{a0};
    constexpr Ref<SurfaceRegion> choice{t7}, region{t3};
    constexpr Int flags_request{s3}, list_base{t0}, grid_base{a3}, region_base{a2}, best_height{t6}, choice_flags{t9};
    constexpr Int near_mark{t8}, list{t4}, edge_values{s2}, edge{t1}, walker{a1}, edge_out{t0}, number{v1};
    constexpr Int entry{v0}, inside{v0}, dividend{v0}, divisor{v1};
    constexpr Int at_most_best{t2}, at_most_y{t1}, within_band{a3}, region_flags{v1};

    ROUTINE(0x80125C5C, 18) {
        frame.open();
        position = a0;
        displacement = a1;
        choice_flags = 0;
        near_mark = 0;
        flags_request = a2;
        t5 = probe_point;
        if (progress_800BF816 == 0) goto map_816_clear_chosen;
        BLOCK(0x80125CA4, 3);
        if (progress_800BF817 != own_map_817_value) goto map_816_set_chosen;
        BLOCK(0x80125CB0, 4);
        map = map_817_is_7;
        goto map_chosen;
    map_816_set_chosen:
        BLOCK(0x80125CC0, 3);
        map = map_816_set;
        goto map_chosen;
    map_816_clear_chosen:
        BLOCK(0x80125CCC, 1);
        map = map_816_clear;
    map_chosen:
        JOIN(0x80125CD0, 22);
        list_base = map->surface_index_lists();
        grid_base = map->surface_cell_grid();
        region_base = map->first_surface_region();
        place_probe_point(position, displacement);
        v0 = probe_point->x();
        if (s32(v0) >= 0) goto x_rounded;
        BLOCK(0x80125D28, 1);
        v0 = v0 + cell_rounding;
    x_rounded:
        JOIN(0x80125D2C, 3);
        v1 = s32(v0) >> cell_shift;
        v0 = probe_point->z();
        if (s32(v0) >= 0) goto z_rounded;
        BLOCK(0x80125D38, 1);
        v0 = v0 + cell_rounding;
    z_rounded:
        JOIN(0x80125D3C, 9);
        entry = Table<u16>{u32(grid_base)}[(s32(v0) >> cell_shift) * cells_per_row + s32(v1)];
        best_height = highest_choice;
        if (entry != empty_cell) goto walk_list;
        BLOCK(0x80125D60, 4);
        ground_height_out = 0;
        v0 = no_list_answer;
        goto leave;

    walk_list:
        BLOCK(0x80125D70, 6);
        list = list_base + 2 * entry;
        choice = 0;
        number = at<u16>(list);
        if (number == no_more_regions) goto end_of_list;
        BLOCK(0x80125D88, 5);
        edge_values = edge_dist_last;
        edge = 0;

    next_region:
        JOIN(0x80125D9C, 6);
        edge_out = edge_values;
        region = region_base + number * SurfaceRegion::size;
        walker = region;
    next_edge:
        JOIN(0x80125DB4, 15);
        {
            const s32 value = walked_edge_value(walker);
            at<s32>(edge_out) = value;
            if (value > 0) goto outside;
        }
        BLOCK(0x80125DF0, 5);
        edge = edge + 1;
        walker = walker + RegionPoint::size;
        edge_out = edge_out + 4;
        if (s32(edge) < 4) goto next_edge;
        BLOCK(0x80125E04, 1);
        inside = 1;
    tested:
        JOIN(0x80125E08, 2);
        if (inside == 0) goto step_on;

        BLOCK(0x80125E10, 19);
        dividend = height_dividend(region);
        divisor = -s32(region->y_coefficient());
        RUN(0x80125E5C, 0x80125E74, checked_divide(dividend, divisor));
        JOIN(0x80125E78, 13);
        {
            const s32 height = quotient(), y = probe_point->y();
            region_flags = region->flags();
            at_most_best = height <= s32(best_height);
            at_most_y = height <= y;
            within_band = y - ground_band < height;
            if ((region_flags & RegionFlags::push_region) == 0) goto ground_region;
        }
        BLOCK(0x80125EAC, 2);  // a push region in the band only sets the near mark
        if (at_most_y == 0) goto step_on;
        BLOCK(0x80125EB4, 2);
        if (within_band == 0) goto step_on;
    near:
        BLOCK(0x80125EBC, 2);
        near_mark = 1;
        goto step_on;

    outside:
        BLOCK(0x80125EC4, 2);
        inside = 0;
        goto tested;

    ground_region:
        BLOCK(0x80125ECC, 2);
        if (at_most_best == 0) goto step_on;
        BLOCK(0x80125ED4, 2);
        if (at_most_y == 0) goto step_on;
        BLOCK(0x80125EDC, 2);
        if (within_band == 0) goto step_on;
        BLOCK(0x80125EE4, 2);
        if ((region_flags & RegionFlags::never_chosen) != 0) goto near;
        BLOCK(0x80125EEC, 2);
        if ((choice_flags & RegionFlags::locks_choice) != 0) goto step_on;
        BLOCK(0x80125EF4, 3);
        choice = region;
        choice_flags = region_flags;
        best_height = quotient();

    step_on:
        JOIN(0x80125F00, 5);
        list = list + 2;
        number = at<u16>(list);
        edge = 0;
        if (number != no_more_regions) goto next_region;

    end_of_list:
        BLOCK(0x80125F14, 2);
        if (word(choice) == 0) goto none_chosen;
        BLOCK(0x80125F1C, 2);
        if ((flags_request << 16) == 0) goto set_height;
        BLOCK(0x80125F24, 3);
        v0 = choice->low_flags();
        ground_flags_out = u16(v0);
        if (near_mark == 0) goto set_height;
        BLOCK(0x80125F30, 2);
        v0 = v0 | near_mark_flag;
        ground_flags_out = u16(v0);
    set_height:
        JOIN(0x80125F38, 7);
        v1 = displacement->y();
        v0 = ground_chosen;
        ground_height_out = s16(best_height);
        position->y() = s16(best_height - v1);
        goto leave;

    none_chosen:
        BLOCK(0x80125F54, 3);
        ground_height_out = 0;
        v0 = no_ground_chosen;
    leave:
        JOIN(0x80125F60, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::surface_map

BODY(stage_g, func_80125C5C, stage_g::surface_map::ground_height_query());
