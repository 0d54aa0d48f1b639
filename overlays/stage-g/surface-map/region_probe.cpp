// Stage G's region kind probe: which kinds of region of its cell hold a point, whatever its height. The push region
// and the ground region of the smallest plane heights among them decide; the last region that holds the point is
// reported.
#include "overlays/stage-g/surface-map/surface_map.h"

namespace stage_g::surface_map {
namespace {

/// A push region decides unless the ground region's height is at most the push region's less this.
constexpr s32 push_height_margin = 128;
// Zero means ground here, so a plain nonzero test on the answer lumps together push region, no
// region and a cell without a list.
constexpr s32 push_region_found = 1, ground_region_found = 0, no_region = -1;

/// (position, displacement): 1 when a push region holds position + displacement and no ground region decides, 0 when
/// one does, -1 for neither, 255 over a cell without a list.
Answer region_kind_probe() {
    constexpr Frame frame{8, 0, s0};
    constexpr Ref<Position> position{a0};
    constexpr Ref<ShortVector> displacement{a1};
    constexpr Ref<SurfaceMapDesc> map{a2};
    // Several names share a register, so order matters: region takes over t1 from list_base, edge
    // takes t0 from grid_base, walker takes a1 from displacement and height takes a0 from
    // position. Each earlier value must be used up before the later one is set.
    constexpr Ref<SurfaceRegion> push_choice{t6}, ground_choice{t7}, region{t1};
    constexpr Int list_base{t1}, grid_base{t0}, region_base{t8}, push_height{t4}, ground_height_best{t5}, list{t2};
    constexpr Int edge_values{t9}, edge{t0}, walker{a1}, edge_out{a3}, number{v1}, entry{v0}, inside{v0};
    constexpr Int dividend{v0}, divisor{v1}, height{a0};

    ROUTINE(0x80125F7C, 9) {
        frame.open();
        t3 = probe_point;
        if (progress_800BF816 == 0) goto map_816_clear_chosen;
        BLOCK(0x80125FA0, 3);
        if (progress_800BF817 != own_map_817_value) goto map_816_set_chosen;
        BLOCK(0x80125FAC, 4);
        map = map_817_is_7;
        goto map_chosen;
    map_816_set_chosen:
        BLOCK(0x80125FBC, 3);
        map = map_816_set;
        goto map_chosen;
    map_816_clear_chosen:
        BLOCK(0x80125FC8, 1);
        map = map_816_clear;
    map_chosen:
        JOIN(0x80125FCC, 22);
        list_base = map->surface_index_lists();
        grid_base = map->surface_cell_grid();
        region_base = map->first_surface_region();
        place_probe_point(position, displacement);
        v0 = probe_point->x();
        // The arithmetic shift rounds down, so a negative coordinate gets cell_rounding added
        // first; z is treated the same way below.
        if (s32(v0) >= 0) goto x_rounded;
        BLOCK(0x80126024, 1);
        v0 = v0 + cell_rounding;
    x_rounded:
        JOIN(0x80126028, 3);
        v1 = s32(v0) >> cell_shift;
        v0 = probe_point->z();
        if (s32(v0) >= 0) goto z_rounded;
        BLOCK(0x80126034, 1);
        v0 = v0 + cell_rounding;
    z_rounded:
        JOIN(0x80126038, 9);
        entry = Table<u16>{u32(grid_base)}[(s32(v0) >> cell_shift) * cells_per_row + s32(v1)];
        ground_height_best = highest_choice;
        if (entry != empty_cell) goto walk_list;
        BLOCK(0x8012605C, 4);
        ground_height_out = 0;
        v0 = no_list_answer;
        goto leave;

    walk_list:
        // Both best heights start at highest_choice, so a region with a plane height above 0 is
        // never chosen, even when it holds the point.
        BLOCK(0x8012606C, 8);
        push_height = highest_choice;
        ground_choice = 0;
        push_choice = 0;
        // The entry counts u16 words, not bytes: entry 5 starts the list 10 bytes past list_base.
        list = list_base + 2 * entry;
        number = at<u16>(list);
        if (number == no_more_regions) goto answer;
        BLOCK(0x8012608C, 5);
        edge_values = edge_dist_last;
        edge = 0;

    next_region:
        JOIN(0x801260A0, 6);
        edge_out = edge_values;
        region = region_base + number * SurfaceRegion::size;
        walker = region;
    next_edge:
        JOIN(0x801260B8, 15);
        {
            const s32 value = walked_edge_value(walker);
            at<s32>(edge_out) = value;
            // One positive edge value puts the point outside and ends the walk, so the remaining
            // words of edge_dist_last still belong to an earlier region. A value of 0 counts as
            // inside.
            if (value > 0) goto outside;
        }
        BLOCK(0x801260F4, 5);
        edge = edge + 1;
        walker = walker + RegionPoint::size;
        edge_out = edge_out + 4;
        if (s32(edge) < 4) goto next_edge;
        BLOCK(0x80126108, 1);
        inside = 1;
    tested:
        JOIN(0x8012610C, 2);
        if (inside == 0) goto step_on;

        BLOCK(0x80126114, 19);
        dividend = height_dividend(region);
        divisor = -s32(region->y_coefficient());
        RUN(0x80126160, 0x80126178, checked_divide(dividend, divisor));
        JOIN(0x8012617C, 9);
        height = quotient();
        // Written before any choice is made, so these two words describe the last region that held
        // the point, even one that is then passed over. If none holds it, this loop leaves them as
        // they were.
        probe_region_flags = region->low_flags();
        // Only the stored word is cut to 16 bits; the comparisons below use the full quotient.
        probe_region_height = s16(height);
        if ((region->flags() & RegionFlags::push_region) == 0) goto ground_region;
        BLOCK(0x801261A0, 3);
        // Only a greater height is skipped, so on a tie the later region in the list replaces the
        // earlier one.
        if (s32(height) > s32(push_height)) goto step_on;
        BLOCK(0x801261AC, 3);
        push_choice = region;
        push_height = height;
        goto step_on;

    outside:
        BLOCK(0x801261B8, 2);
        inside = 0;
        goto tested;

    ground_region:
        BLOCK(0x801261C0, 3);
        if (s32(height) > s32(ground_height_best)) goto step_on;
        BLOCK(0x801261CC, 2);
        ground_choice = region;
        ground_height_best = height;

    step_on:
        JOIN(0x801261D4, 5);
        list = list + 2;
        number = at<u16>(list);
        // The edge count must be cleared here, because next_region does not reset it.
        edge = 0;
        if (number != no_more_regions) goto next_region;

    answer:
        BLOCK(0x801261E8, 2);
        // The two choices serve only as found marks: zero means that no region of that kind was
        // chosen.
        if (word(push_choice) != 0) goto push_found;
        BLOCK(0x801261F0, 2);
        if (word(ground_choice) != 0) goto ground_only;
        BLOCK(0x801261F8, 3);
        ground_height_out = 0;
        v0 = no_region;
        goto leave;
    ground_only:
        BLOCK(0x80126204, 2);
        // Unlike the other answers, ground leaves ground_height_out untouched.
        v0 = ground_region_found;
        goto leave;
    push_found:
        BLOCK(0x8012620C, 2);
        v0 = push_height - push_height_margin;
        if (word(ground_choice) == 0) goto push_counts;
        BLOCK(0x80126214, 4);
        // With a push height of -100 the limit is -228: a ground height of -228 makes ground
        // decide, while -227 leaves the answer with the push region.
        if (s32(v0) >= s32(ground_height_best)) goto ground_counts;
    push_counts:
        BLOCK(0x80126224, 3);
        ground_height_out = 0;
        v0 = push_region_found;
        goto leave;
    ground_counts:
        BLOCK(0x80126230, 1);
        v0 = ground_region_found;
    leave:
        JOIN(0x80126234, 3);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::surface_map

BODY(stage_g, func_80125F7C, stage_g::surface_map::region_kind_probe());
