// Stage G's wall push-out: keeps a point out of the push regions of its cell in x and z. A push region that holds the
// point, with a plane height of the point's y or up to 128 more, moves it out through its nearest permitted edge; a
// second pass does the same for one more region at the moved point.
#include "game/push_passes.h"
#include "overlays/stage-g/surface-map/surface_map.h"

namespace stage_g::surface_map {
namespace {

using push_passes::EmptyCell;
using push_passes::PassesEnd;

/// The push-out step's paths by the region's edge mask, from mask 1 on.
constexpr Table<u32> push_edge_table{0x8010A454};
constexpr Routine push_out_step{0x80125618};
constexpr push_passes::EdgeValueTables edge_tables{edge_dist_last, edge_dist_chosen, edge_tables_high};
constexpr s32 passes = 2;

/// The chosen region's edge values, as the paths load them.
s32 chosen(s32 edge) { return edge_dist_chosen[edge]; }
/// Whether the lower edge's value is below the higher one's; the lower edge's is loaded first.
bool below(s32 low, s32 high) {
    const s32 low_value = chosen(low);
    const s32 high_value = chosen(high);
    return low_value < high_value;
}
/// The edge of the greater value of two, the lower one on a tie.
s32 greater_of(s32 low, s32 high) { return below(low, high) ? high : low; }

/// (region, point): moves the point by the normal of edge k times its edge_dist_chosen word, k being the edge of the
/// greatest word among those of the region's edge mask. v0 is left holding the new x word.
Answer push_out_step_body() {
    constexpr Ref<SurfaceRegion> region{t1};
    constexpr Ref<Position> point{a1};
    constexpr Int path{v1}, edge{a2}, best{t0}, candidate{t2}, value{v1};

    ROUTINE(0x80125618, 8) {
        region = a0;
        path = (region->flags() & RegionFlags::push_edges) - 1;
        if (u32(path) >= 15) goto at_0x8012580C;  // no mask: the choice among all four
        BLOCK(0x80125638, 7);
        JUMP(push_edge_table[path])
        CASE(0x80125654, 2) {
            edge = 0;
            goto with_high_half;
        }
        CASE(0x8012565C, 2) {
            edge = 1;
            goto with_high_half;
        }
        // The paths for two edges and the last step of those for three set the edge without a branch.
        CASE(0x80125664, 6) {
            edge = greater_of(0, 1);
            goto push;
        }
        CASE(0x8012567C, 8) {
            edge = greater_of(0, 2);
            goto push;
        }
        CASE(0x8012569C, 7) {
            edge = greater_of(0, 3);
            goto push;
        }
        CASE(0x801256B8, 7) {
            edge = greater_of(1, 2);
            goto push;
        }
        CASE(0x801256D4, 7) {
            edge = greater_of(1, 3);
            goto push;
        }
        CASE(0x801256F0, 7) {
            edge = greater_of(2, 3);
            goto push;
        }
        CASE(0x8012570C, 8) {  // edges 0, 1, 3
            if (!below(0, 3)) goto edges_0_1_after_3;
            BLOCK(0x8012572C, 3);
            edge = greater_of(1, 3);
            goto push;
        }
        CASE(0x80125738, 8) {  // edges 0, 2, 3
            if (!below(0, 2)) goto edges_0_3_after_2;
            BLOCK(0x80125758, 3);
            edge = greater_of(2, 3);
            goto push;
        edges_0_3_after_2:
            BLOCK(0x80125764, 5);
            edge = greater_of(0, 3);
            goto push;
        }
        CASE(0x80125778, 8) {  // edges 1, 2, 3
            if (!below(1, 2)) goto edges_1_3_after_2;
            BLOCK(0x80125798, 3);
            edge = greater_of(2, 3);
            goto push;
        edges_1_3_after_2:
            BLOCK(0x801257A4, 2);
            if (!below(1, 3)) goto at_0x8012565C;
            goto at_0x801257AC;
        }
        CASE(0x801257AC, 2) {  // also the end of edges 1, 2, 3 when 3 wins
            edge = 3;
            goto with_high_half;
        edges_0_1_after_3:
            BLOCK(0x801257B4, 4);
            edge = greater_of(0, 1);
            goto push;
        }
        CASE(0x801257C4, 8) {  // edges 0, 1, 2
            if (!below(0, 1)) goto edges_0_2_after_1;
            BLOCK(0x801257E4, 3);
            if (below(1, 2)) goto at_0x801257F8;
            BLOCK(0x801257F0, 2);
            edge = 1;
            goto with_high_half;
        }
        CASE(0x801257F8, 2) {
            edge = 2;
            goto with_high_half;
        edges_0_2_after_1:
            BLOCK(0x80125800, 3);
            edge = greater_of(0, 2);
            goto push;
        }
        ALSO(0x8012580C);
        END_JUMP_WITH_WORD

        BLOCK(0x8012580C, 6);  // all four: the first greater value wins
        best = chosen(0);
        edge = 0;
        candidate = 1;
    next_candidate:
        JOIN(0x80125824, 5);
        value = chosen(candidate);  // read once: the greater value is kept as it was compared
        if (s32(value) <= s32(best)) goto step_on;
        BLOCK(0x80125838, 2);
        edge = candidate;
        best = value;
    step_on:
        JOIN(0x80125840, 4);
        candidate = candidate + 1;
        if (s32(candidate) < 4) goto next_candidate;
    with_high_half:
        BLOCK(0x80125850, 1);
        v0 = edge_tables_high;
    push:
        JOIN(0x80125854, 20);
        {
            const s32 value = chosen(s32(edge));
            const s32 x_move = mul(region->edge_normal(s32(edge))->x(), value);
            v0 = u32(point->fine_x()) - u32(x_move);
            const s32 z_move = mul(region->edge_normal(s32(edge))->z(), value);
            const u32 z = u32(point->fine_z()) - u32(z_move);
            point->fine_x() = s32(v0);
            point->fine_z() = s32(z);
        }
        return ret();
    }
}

/// (position, displacement): v0 = 1 when position + displacement was pushed out of a push region; unless a cell has no
/// list, the probe point's x and z less the displacement's are written back to the position, whose y never changes.
Answer wall_push_out() {
    constexpr Frame frame{96, 56, s7, s3, s0, ra, fp, s6, s5, s4, s2, s1};
    constexpr Ref<Position> position{t7};
    constexpr Ref<ShortVector> displacement{t6};
    constexpr Ref<SurfaceMapDesc> map{a1};
    constexpr Int best_height{s7}, pushed_from_count{s0}, passes_left{s3}, pushed{t4};

    ROUTINE(0x801258A4, 24) {
        frame.open();
        position = a0;
        displacement = a1;
        best_height = highest_choice;
        pushed = 0;
        pushed_from_count = 0;
        passes_left = passes;
        s1 = probe_point;
        if (progress_800BF816 == 0) goto map_816_clear_chosen;
        BLOCK(0x80125904, 3);
        if (progress_800BF817 != own_map_817_value) goto map_816_set_chosen;
        BLOCK(0x80125910, 4);
        map = map_817_is_7;
        goto map_chosen;
    map_816_set_chosen:
        BLOCK(0x80125920, 3);
        map = map_816_set;
        goto map_chosen;
    cell_without_list:
        BLOCK(0x8012592C, 2);
        v0 = 0;  // nothing is written back, not even the first pass's push
        goto leave;
    map_816_clear_chosen:
        BLOCK(0x80125934, 1);
        map = map_816_clear;
    map_chosen:
        RUN(0x80125938, 0x80125BD4, push_passes::push_out_passes(edge_tables, push_out_step, EmptyCell::leaves));
        if (verdict() == PassesEnd::without_list) goto cell_without_list;

        BLOCK(0x80125C00, 11);
        v0 = pushed;
        {
            const u32 x = u32(probe_point->fine_x());
            position->fine_x() = s32(x - (u32(displacement->x()) << 16));
            const u32 z = u32(probe_point->fine_z());
            position->fine_z() = s32(z - (u32(displacement->z()) << 16));
        }
    leave:
        JOIN(0x80125C2C, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::surface_map

BODY(stage_g, func_80125618, stage_g::surface_map::push_out_step_body());
BODY(stage_g, func_801258A4, stage_g::surface_map::wall_push_out());
