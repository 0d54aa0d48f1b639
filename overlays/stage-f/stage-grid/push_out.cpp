// The push-out of the stage grid: keeps a point in x and z out of the blocking surfaces. A blocking plane that holds
// the point and lies at or up to 128 units beyond its y pushes it out through one of its edges along that edge's
// normal; a second pass does the same for one more plane at the moved point.
#include <initializer_list>

#include "overlays/stage-f/stage-grid/grid.h"

namespace stage_f::grid {
namespace {

/// Where an overlay's edge push finds the edge values of the plane chosen to push out of, and its targets by the
/// plane's edge mask, from mask 1 on.
struct EdgePushTables {
    Address push_edges, targets;
};
constexpr EdgePushTables stage_f_edge_push{0x8013FF48, 0x8010A5C0};
constexpr Table<s32> grid_push_edges{stage_f_edge_push.push_edges};
constexpr Routine push_through_edge{0x8012EB7C};
constexpr s32 passes = 2;

/// The edge push's registers: the plane's edge mask, its four edge values, and the edge chosen with its value.
constexpr Int mask{t0}, edge_0{t1}, edge_1{t2}, edge_2{t3}, edge_3{t4}, edge{t5}, value{t6};

/// Chooses, of `edges`, the edge of the largest value, the lower edge on a tie, as each case's compare tree does.
void take_largest(std::initializer_list<u32> edges) {
    const s32 values[] = {s32(edge_0), s32(edge_1), s32(edge_2), s32(edge_3)};
    u32 best = *edges.begin();
    for (const u32 e : edges)
        if (values[best] < values[e]) best = e;
    edge = best, value = values[best];
}

/// (plane, point): moves the point along the outward normal of the edge whose edge value is the greatest among those
/// of the plane's edge mask.
Answer push_through_edge_body(EdgePushTables tables) {
    constexpr Ref<GridPlane> plane{a0};
    constexpr Ref<Position> point{a1};

    ROUTINE(0x8012EB7C, 15) {
        mask = plane->plane_flags() & PlaneFlags::push_edges;
        {
            const Table<s32> chosen{tables.push_edges};
            edge_0 = chosen[0];
            edge_1 = chosen[1];
            edge_2 = chosen[2];
            edge_3 = chosen[3];
        }
        if (mask == 0) goto at_0x8012ED70;  // no mask: the choice among all four
        JUMP(Table<u32>{tables.targets}[mask - 1])
        CASE(0x8012EBB8, 2) {
            edge = 0, value = edge_0;
            goto push;
        }
        CASE(0x8012EBC0, 2) {
            edge = 1, value = edge_1;
            goto push;
        }
        CASE(0x8012EBC8, 6) {
            take_largest({0, 1});
            goto push;
        }
        CASE(0x8012EBE0, 8) {
            take_largest({0, 2});
            goto push;
        }
        CASE(0x8012EC00, 7) {
            take_largest({0, 3});
            goto push;
        }
        CASE(0x8012EC1C, 7) {
            take_largest({1, 2});
            goto push;
        }
        CASE(0x8012EC38, 7) {
            take_largest({1, 3});
            goto push;
        }
        CASE(0x8012EC54, 7) {
            take_largest({2, 3});
            goto push;
        }
        CASE(0x8012EC70, 11) {
            take_largest({0, 1, 3});
            goto push;
        }
        CASE(0x8012EC9C, 16) {
            take_largest({0, 2, 3});
            goto push;
        }
        CASE(0x8012ECDC, 13) {
            take_largest({1, 2, 3});
            goto push;
        }
        CASE(0x8012ED10, 6) {
            edge = 3, value = edge_3;
            goto push;
        }
        CASE(0x8012ED28, 13) {
            take_largest({0, 1, 2});
            goto push;
        }
        CASE(0x8012ED5C, 5) {
            edge = 2, value = edge_2;
            goto push;
        }
        ALSO(0x8012ED70);
        END_JUMP

        BLOCK(0x8012ED70, 23);
        take_largest({0, 1, 2, 3});
    push:
        JOIN(0x8012EDCC, 15);
        {
            const s32 normal_x = plane->edge_normal(edge)->x();
            const s32 normal_z = plane->edge_normal(edge)->z();
            const s32 x = point->fine_x();
            point->fine_x() = x - mul(normal_x, value);
            const s32 z = point->fine_z();
            point->fine_z() = z - mul(normal_z, value);
        }
        return ret();
    }
}

/// (position, offsets, with requested blocks): v0 = 1 when position + offsets was pushed out of a blocking plane;
/// the position's x and z then take the move, its y never changes.
Answer push_out() {
    constexpr Frame frame{96, 0x38, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};
    constexpr Local<s32> requested_blocks{0x68};
    constexpr LocalTable<u32> grid_hit_list{0x10};
    constexpr Local<u32> list_pool_kept{0x20}, cell_table_kept{0x24};
    constexpr Local<u32> kept_position{0x28}, kept_offsets{0x2C}, kept_best{0x30};
    constexpr Ref<Position> position{t5};
    constexpr Ref<ShortVector> offsets{t6};
    constexpr Ref<GridPlane> best{t7}, plane{s2};
    constexpr Int pushed{t4}, passes_left{s3}, hits{s0}, best_height{s7}, planes{fp}, list{s1}, entry{v0};
    constexpr Int dividend{t8}, divisor{t9};

    ROUTINE(0x8012EE08, 42) {
        frame.open();
        requested_blocks = a2;
        position = a0;
        offsets = a1;
        best_height = 0;
        pushed = 0;
        passes_left = passes;
        hits = 0;
        {
            const Ptr<StageGridDesc> grid = grid_in_use(stage_f_grids);
            list_pool_kept = grid->grid_list_pool();
            cell_table_kept = grid->grid_cell_table();
            planes = grid->plane_array();
        }
        place_probe_point(position, offsets, 0, grid_query_pos);
        passes_left = passes_left - 1;
    pass:
        JOIN(0x8012EEB0, 20);
        best = 0;
        entry = cell_entry(cell_table_kept, grid_query_pos);
        if (u16(entry) != empty_cell) goto walk_list;
        BLOCK(0x8012EF00, 2);
        v0 = 0;  // nothing is written back, not even the first pass's push
        goto leave;

    walk_list:
        BLOCK(0x8012EF08, 2);
        list = list_pool_kept + 2 * u16(entry);
    next_plane:
        JOIN(0x8012EF10, 71);
        {
            const u16 index = at<u16>(list);
            if (index == list_end_mark) goto after_list;
            plane = planes + index * GridPlane::size;
            const u32 flags = plane->plane_flags();
            if ((flags & PlaneFlags::pushed_out_of) == 0) goto step_on;
            if ((flags & PlaneFlags::blocks_on_request) != 0 && requested_blocks == 0) goto step_on;
            for (s32 i = 0; i < hits && i < passes; ++i) {  // the list holds one plane a pass
                if (grid_hit_list[i] == word(plane)) goto step_on;
            }
            if (!contains_point(plane, Table<s32>{stage_f_grids.grid_edge_values}, grid_query_pos)) goto step_on;
        }
        BLOCK(0x8012F02C, 12);
        dividend = height_dividend(plane, grid_query_pos);
        divisor = -s32(plane->y_coefficient());
        RUN(0x8012F05C, 0x8012F074, checked_divide(dividend, divisor));
        JOIN(0x8012F078, 13);
        {
            const s32 height = quotient();
            const s32 py = grid_query_pos->y();
            if (height > best_height || height < py || height > py + beyond_reach) goto step_on;
        }
        BLOCK(0x8012F0AC, 24);
        best = plane;
        best_height = quotient();
        for (s32 i = 0; i < 4; ++i) grid_push_edges[i] = Table<s32>{stage_f_grids.grid_edge_values}[i];
    step_on:
        JOIN(0x8012F10C, 2);
        list = list + 2;
        goto next_plane;

    after_list:
        BLOCK(0x8012F114, 2);
        if (word(best) == 0) goto write_back;
        BLOCK(0x8012F11C, 6);
        kept_position = position;
        kept_offsets = offsets;
        kept_best = best;
        CALL(push_through_edge(best, grid_query_pos), 0x8012F134, 10);
        pushed = 1;
        grid_hit_list[hits] = kept_best;
        hits = hits + 1;
        position = kept_position;
        offsets = kept_offsets;
        best = kept_best;
        if (passes_left == 0) goto write_back;
        passes_left = passes_left - 1;
        BLOCK(0x8012F15C, 2);
        goto pass;

    write_back:
        BLOCK(0x8012F164, 10);
        v0 = pushed;
        position->fine_x() = grid_query_pos->fine_x() - (s32(offsets->x()) << 16);
        position->fine_z() = grid_query_pos->fine_z() - (s32(offsets->z()) << 16);
    leave:
        JOIN(0x8012F18C, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::grid

BODY(stage_f, func_8012EB7C, stage_f::grid::push_through_edge_body(stage_f::grid::stage_f_edge_push));
BODY(stage_i, func_80117500, stage_f::grid::push_through_edge_body({0x8011FC18, 0x80109578}));
BODY(stage_f, func_8012EE08, stage_f::grid::push_out());
