// The passes of the wall push-out that stages G and I share: at most two passes over the push regions of the probe
// point's cell, each of which moves the point out through an edge of the region that it chooses among those that hold
// the point and whose plane height is at least the probe height and at most 128 more.
#pragma once

#include "game/surface_map.h"

namespace push_passes {

/// Where an overlay keeps the edge values of the region last tested and of the region chosen in the current pass,
/// and the upper half of both addresses, which the passes keep in a register across the edge push.
struct EdgeValueTables {
    Table<s32> last, chosen;
    u32 upper_half;
};

/// What a cell without a list does: leaves at once with nothing written, or only ends the passes.
enum class EmptyCell { leaves, ends_passes };

/// How the passes end: the position is to be written back, or the cell held no list and the routine leaves with 0.
struct PassesEnd {
    enum : s32 { write_back, without_list };
};

/// A region height is taken only while it is not greater than the probe height plus this.
inline constexpr s32 push_height_window = 128;

/// From the map's choice on: a1 holds the map, t7 the position, t6 the offsets (stage G's displacement); s7 the best
/// height, t4 the pushed flag, s0 the count of the pushed-from list, s3 the passes left and s1 the probe point are set.
/// The pushed-from list stands at sp+16, the addresses of the map's lists and grid are kept at sp+32 and sp+36, and the
/// upper half, the offsets and the position at sp+40, sp+44 and sp+48 across `edge_push` (a0 = the region, a1 = the
/// probe point). The first block is the map's; RUN(first, first + 0x29C, ...), and the caller goes on at first + 0x2C8
/// with the write-back.
inline Answer push_out_passes(EdgeValueTables tables, Routine edge_push, EmptyCell empty_cell) {
    constexpr LocalTable<u32> pushed_from{16};
    constexpr Local<u32> kept_lists{32}, kept_grid{36};
    constexpr Local<u32> kept_upper_half{40}, kept_offsets{44}, kept_position{48};
    constexpr Ref<Position> position{t7};
    constexpr Ref<ShortVector> offsets{t6};
    constexpr Ref<SurfaceMapDesc> map{a1};
    constexpr Ref<SurfaceRegion> choice{s2}, region{t1};
    constexpr Int best_height{s7}, pushed_from_count{s0}, passes_left{s3}, pushed{t4}, regions{fp}, edge_values{s4};
    constexpr Int pushed_list{s5}, end_mark{s6}, list{t3}, entry{v0}, number{v1}, inside{t2};
    constexpr Int edge{t0}, walker{a1}, edge_out{a3}, listed{a0}, seen{v1}, dividend{t8}, divisor{t9};
    constexpr Int probe_height{v1};

    SECTION(0) {
        JOIN(0x00, 23);
        a0 = passes_left;
        passes_left = passes_left - 1;
        kept_lists = map->list_pool();
        kept_grid = map->cell_table();
        regions = map->regions();
        place_probe_point(position, offsets);
        if (s32(a0) <= 0) return done(PassesEnd::write_back);
        BLOCK(0x5C, 4);
        end_mark = no_more_regions;
        pushed_list = sp + 16;
        t5 = tables.upper_half;
        edge_values = tables.last;

    pass:
        JOIN(0x6C, 5);
        choice = 0;
        v0 = probe_point->x();
        if (s32(v0) >= 0) goto x_rounded;
        BLOCK(0x80, 1);
        v0 = v0 + cell_rounding;
    x_rounded:
        JOIN(0x84, 3);
        a2 = s32(v0) >> cell_shift;
        v0 = probe_point->z();
        if (s32(v0) >= 0) goto z_rounded;
        BLOCK(0x90, 1);
        v0 = v0 + cell_rounding;
    z_rounded:
        JOIN(0x94, 10);
        entry = Table<u16>{kept_grid}[(s32(v0) >> cell_shift) * cells_per_row + s32(a2)];
        if (entry == end_mark) {
            if (empty_cell == EmptyCell::ends_passes) goto end_of_pass;
            return done(PassesEnd::without_list);
        }
        BLOCK(0xBC, 7);
        list = kept_lists + 2 * entry;
        number = at<u16>(list);
        if (number == end_mark) goto end_of_pass;
        BLOCK(0xD8, 2);

    next_region:
        JOIN(0xE0, 8);
        region = regions + number * SurfaceRegion::size;
        if ((region->flags() & RegionFlags::push_region) == 0) goto step_on;
        BLOCK(0x100, 2);
        listed = 0;
        if (s32(pushed_from_count) <= 0) goto end_of_listed;
        BLOCK(0x108, 1);
        t8 = pushed_list;
    next_listed:
        JOIN(0x10C, 4);
        seen = at<u32>(t8);
        if (u32(seen) == word(region)) goto end_of_listed;  // found: the walk stops short of the count
        BLOCK(0x11C, 4);
        listed = listed + 1;
        t8 = t8 + 4;
        if (s32(listed) < s32(pushed_from_count)) goto next_listed;
    end_of_listed:
        BLOCK(0x12C, 2);
        if (listed != pushed_from_count) goto step_on;

        BLOCK(0x134, 3);
        edge = 0;
        walker = region;
        edge_out = edge_values;
    next_edge:
        JOIN(0x140, 15);
        {
            const s32 value = walked_edge_value(walker);
            at<s32>(edge_out) = value;
            if (value > 0) {
                inside = 0;
                goto tested;
            }
        }
        BLOCK(0x17C, 5);
        edge = edge + 1;
        walker = walker + RegionPoint::size;
        edge_out = edge_out + 4;
        if (s32(edge) < 4) goto next_edge;
        BLOCK(0x190, 1);
        inside = 1;
    tested:
        JOIN(0x194, 2);
        if (inside == 0) goto step_on;

        BLOCK(0x19C, 19);
        dividend = height_dividend(region);
        divisor = -s32(region->y_coefficient());
        RUN(0x1E8, 0x200, checked_divide(dividend, divisor));
        JOIN(0x204, 10);
        probe_height = probe_point->y();
        if (quotient() > s32(best_height)) goto step_on;
        BLOCK(0x22C, 2);
        if (quotient() < s32(probe_height)) goto step_on;
        BLOCK(0x234, 2);
        if (quotient() > s32(probe_height) + push_height_window) goto step_on;
        BLOCK(0x23C, 12);
        choice = region;
        best_height = quotient();
        for (s32 i = 0; i < 4; ++i) tables.chosen[i] = tables.last[i];

    step_on:
        JOIN(0x26C, 5);
        list = list + 2;
        number = at<u16>(list);
        if (number != end_mark) goto next_region;

    end_of_pass:
        BLOCK(0x280, 2);
        if (word(choice) == 0) return done(PassesEnd::write_back);
        BLOCK(0x288, 5);
        kept_upper_half = t5;
        kept_offsets = offsets;
        kept_position = position;
        CALL(edge_push(choice, s1), 0x29C, 11);
        pushed = 1;
        pushed_from[s32(pushed_from_count)] = choice;
        pushed_from_count = pushed_from_count + 1;
        t5 = kept_upper_half;
        offsets = kept_offsets;
        position = kept_position;
        v0 = passes_left;
        passes_left = passes_left - 1;
        if (s32(v0) > 0) goto pass;
        return done(PassesEnd::write_back);
    }
}

}  // namespace push_passes
