// Stage I's push-out of the collision grid: keeps a point out of the push regions of its cell in x and z. A push region
// that holds the point and lies at or up to 128 units beyond its y moves it out through one of its permitted edges
// (the edge push is a copy of stage F's); a second pass does the same for one more region at the moved point.
#include "game/actor_set.h"
#include "game/progress.h"
#include "game/surface_map.h"

namespace stage_i::collision_grid {
namespace {

/// The stage's two maps: the first while `in_room` is 0, the second otherwise.
constexpr Address first_map = 0x8011FBF4, second_map = 0x8011FC00;
/// The edge values of the region last tested, and those of the region chosen in the current pass, which the edge
/// push reads.
constexpr Table<s32> edge_values{0x8011FC28};
constexpr Table<s32> best_edge_values{0x8011FC18};
/// The upper half of both tables' addresses, which the body keeps in a register.
constexpr u32 edge_tables_high = 0x80120000;
constexpr Routine edge_push{0x80117500};
constexpr s32 passes = 2, push_reach = 128;
/// No region higher than this is ever chosen: the best height starts there and no pass resets it.
constexpr s32 highest_choice = 0;

/// The edge value of the edge whose point lies at `walker` + 0x10 and its normal at `walker` + 0x20: the body walks a
/// region's edges with one register, 4 bytes an edge.
s32 walked_edge_value(u32 walker) {
    const s32 px = probe_point->x(), pz = probe_point->z();
    return edge_value(Ptr<SurfaceRegion>{walker}, 0, px, pz);
}

/// (position, offsets): v0 = 1 when position + offsets was pushed out of a push region; the position's x and z are
/// written back with the move, unchanged when there was none, and its y never.
Answer push_out() {
    constexpr Frame frame{96, 56, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};
    constexpr LocalTable<u32> pushed_from{16};
    constexpr Local<u32> list_pool_kept{32}, cell_grid_kept{36};
    constexpr Local<u32> kept_tables_high{40}, kept_offsets{44}, kept_position{48};
    constexpr Ref<Position> position{t7};
    constexpr Ref<ShortVector> offsets{t6};
    constexpr Ref<SurfaceMapDesc> map{a1};
    constexpr Ref<SurfaceRegion> choice{s2}, region{t1};
    constexpr Int best_height{s7}, hits{s0}, passes_left{s3}, pushed{t4}, regions{fp}, tested_values{s4};
    constexpr Int pushed_list{s5}, end_mark{s6}, list{t3}, entry{v0}, number{v1}, inside{t2};
    constexpr Int edge{t0}, shape{a1}, edge_out{a3}, listed{a0}, seen{v1}, dividend{t8}, divisor{t9};

    ROUTINE(0x8011778C, 28) {
        frame.open();
        position = a0;
        offsets = a1;
        best_height = highest_choice;
        pushed = 0;
        hits = 0;
        passes_left = passes;
        s1 = probe_point;
        map = first_map;
        if (in_room == 0) goto map_chosen;
        BLOCK(0x801177FC, 1);
        map = second_map;
    map_chosen:
        JOIN(0x80117800, 23);
        a0 = passes_left;
        passes_left = passes_left - 1;
        list_pool_kept = map->list_pool();
        cell_grid_kept = map->cell_table();
        regions = map->regions();
        place_probe_point(position, offsets);
        if (s32(a0) <= 0) goto write_back;
        BLOCK(0x8011785C, 4);
        end_mark = no_more_regions;
        pushed_list = sp + 16;
        t5 = edge_tables_high;
        tested_values = edge_values;

    pass:
        JOIN(0x8011786C, 5);
        choice = 0;
        v0 = probe_point->x();
        if (s32(v0) >= 0) goto x_rounded;
        BLOCK(0x80117880, 1);
        v0 = v0 + cell_rounding;
    x_rounded:
        JOIN(0x80117884, 3);
        a2 = s32(v0) >> cell_shift;
        v0 = probe_point->z();
        if (s32(v0) >= 0) goto z_rounded;
        BLOCK(0x80117890, 1);
        v0 = v0 + cell_rounding;
    z_rounded:
        JOIN(0x80117894, 10);
        entry = Table<u16>{cell_grid_kept}[(s32(v0) >> cell_shift) * cells_per_row + s32(a2)];
        if (entry == end_mark) goto end_of_pass;  // a cell without a list: no candidate, and the passes end
        BLOCK(0x801178BC, 7);
        list = list_pool_kept + 2 * entry;
        number = at<u16>(list);
        if (number == end_mark) goto end_of_pass;
        BLOCK(0x801178D8, 2);

    next_region:
        JOIN(0x801178E0, 8);
        region = regions + number * SurfaceRegion::size;
        if ((region->flags() & RegionFlags::blocks) == 0) goto step_on;
        BLOCK(0x80117900, 2);
        listed = 0;
        if (s32(hits) <= 0) goto end_of_listed;
        BLOCK(0x80117908, 1);
        t8 = pushed_list;
    next_listed:
        JOIN(0x8011790C, 4);
        seen = at<u32>(t8);
        if (u32(seen) == word(region)) goto end_of_listed;  // found: the walk stops short of the count
        BLOCK(0x8011791C, 4);
        listed = listed + 1;
        t8 = t8 + 4;
        if (s32(listed) < s32(hits)) goto next_listed;
    end_of_listed:
        BLOCK(0x8011792C, 2);
        if (listed != hits) goto step_on;

        BLOCK(0x80117934, 3);
        edge = 0;
        shape = region;
        edge_out = tested_values;
    next_edge:
        JOIN(0x80117940, 15);
        {
            const s32 value = walked_edge_value(shape);
            at<s32>(edge_out) = value;
            if (value > 0) {
                inside = 0;
                goto tested;
            }
        }
        BLOCK(0x8011797C, 5);
        edge = edge + 1;
        shape = shape + RegionPoint::size;
        edge_out = edge_out + 4;
        if (s32(edge) < 4) goto next_edge;
        BLOCK(0x80117990, 1);
        inside = 1;
    tested:
        JOIN(0x80117994, 2);
        if (inside == 0) goto step_on;

        BLOCK(0x8011799C, 19);
        dividend = height_dividend(region);
        divisor = -s32(region->y_factor());
        RUN(0x801179E8, 0x80117A00, checked_divide(dividend, divisor));
        JOIN(0x80117A04, 10);
        if (quotient() > s32(best_height)) goto step_on;
        BLOCK(0x80117A2C, 2);
        if (quotient() < probe_point->y()) goto step_on;
        BLOCK(0x80117A34, 2);
        if (quotient() > probe_point->y() + push_reach) goto step_on;
        BLOCK(0x80117A3C, 12);
        choice = region;
        best_height = quotient();
        for (s32 i = 0; i < 4; ++i) best_edge_values[i] = edge_values[i];

    step_on:
        JOIN(0x80117A6C, 5);
        list = list + 2;
        number = at<u16>(list);
        if (number != end_mark) goto next_region;

    end_of_pass:
        BLOCK(0x80117A80, 2);
        if (word(choice) == 0) goto write_back;
        BLOCK(0x80117A88, 5);
        kept_tables_high = t5;
        kept_offsets = offsets;
        kept_position = position;
        CALL(edge_push(choice, s1), 0x80117A9C, 11);
        pushed = 1;
        pushed_from[s32(hits)] = choice;
        hits = hits + 1;
        t5 = kept_tables_high;
        offsets = kept_offsets;
        position = kept_position;
        v0 = passes_left;
        passes_left = passes_left - 1;
        if (s32(v0) > 0) goto pass;

    write_back:
        BLOCK(0x80117AC8, 23);
        v0 = pushed;
        {
            const u32 x = u32(probe_point->fine_x());
            position->fine_x() = s32(x - (u32(offsets->x()) << 16));
            const u32 z = u32(probe_point->fine_z());
            position->fine_z() = s32(z - (u32(offsets->z()) << 16));
        }
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::collision_grid

BODY(stage_i, func_8011778C, stage_i::collision_grid::push_out());
