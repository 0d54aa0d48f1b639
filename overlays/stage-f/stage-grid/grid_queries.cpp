// The two queries of the stage grid that move nothing sideways: the ground query finds the surface at or a little
// less than the point's y and puts the position onto it; the surface-flag query finds the surface at or a little
// beyond it and answers whether it carries flag 0x8000. Of several surfaces in the window the least y wins, a later one
// a tie.
#include "overlays/stage-f/stage-grid/grid.h"

namespace stage_f::grid {
namespace {

/// (position, offsets, wants flags): puts the y half of the position onto the ground under position + offsets.
Answer ground_query(GridLayout layout) {
    constexpr Frame frame{16, 0, s0, s1, s2, s3};
    constexpr Ref<Position> position{a0};
    constexpr Ref<ShortVector> offsets{a1};
    constexpr Int wants_flags{a2}, list_pool{t1}, cell_table{t3}, planes{t7}, best_height{t6}, best_flags{s1};
    constexpr Int list{s0}, entry{v0}, dividend{t8}, divisor{t9};
    constexpr Ref<GridPlane> best{t5}, plane{s2};

    ROUTINE(0x8012F1BC, 44) {
        frame.open();
        best_flags = 0;
        {
            const Ptr<StageGridDesc> grid = grid_in_use(layout);
            list_pool = grid->grid_list_pool();
            cell_table = grid->grid_cell_table();
            planes = grid->plane_array();
        }
        place_probe_point(position, offsets, 0, grid_query_pos);
        entry = cell_entry(cell_table, grid_query_pos);
        if (u16(entry) != empty_cell) goto walk_list;
        BLOCK(0x8012F26C, 4);
        grid_ground_height = 0;
        v0 = over_empty_cell;
        goto leave;

    walk_list:
        BLOCK(0x8012F27C, 2);
        list = list_pool + 2 * u16(entry);
        best = 0;
        best_height = 0;
    next_plane:
        JOIN(0x8012F284, 61);
        {
            const u16 index = at<u16>(list);
            if (index == list_end_mark) goto after_list;
            plane = planes + index * GridPlane::size;
            if ((plane->plane_flags() & (PlaneFlags::not_ground | PlaneFlags::pushed_out_of)) != 0) goto step_on;
            if (!contains_point(plane, Table<s32>{layout.grid_edge_values}, grid_query_pos)) goto step_on;
        }
        BLOCK(0x8012F378, 12);
        dividend = height_dividend(plane, grid_query_pos);
        divisor = -s32(plane->y_coefficient());
        RUN(0x8012F3A8, 0x8012F3C0, checked_divide(dividend, divisor));
        JOIN(0x8012F3C4, 12);
        {
            const s32 height = quotient();
            const s32 py = grid_query_pos->y();
            if (height > best_height || height > py || height <= py - ground_reach) goto step_on;
            if ((best_flags & PlaneFlags::final_ground) != 0) goto step_on;
        }
        BLOCK(0x8012F3F4, 3);
        best = plane;
        best_flags = plane->plane_flags();
        best_height = quotient();
    step_on:
        JOIN(0x8012F400, 2);
        list = list + 2;
        goto next_plane;

    after_list:
        BLOCK(0x8012F408, 2);
        if (word(best) == 0) goto none_found;
        BLOCK(0x8012F410, 14);
        if (u16(wants_flags) != 0) grid_ground_flags = best->low_flags();
        grid_ground_height = best_height;
        position->y() = best_height - offsets->y();
        v0 = surface_found;
        goto leave;

    none_found:
        BLOCK(0x8012F460, 2);
        grid_ground_height = 0;
        v0 = no_surface;
    leave:
        JOIN(0x8012F468, 6);
        return frame.ret();
    }
}

// The surface-flag query is one routine in four pieces, each of which jumps to the next with what it leaves in the
// registers.
constexpr Address walk_for_flag_routine = 0x8012F550, answer_flag_routine = 0x8012F6C4,
                  answer_unflagged_routine = 0x8012F6E4;
constexpr Int list_pool{t1}, planes{t7}, best_height{t6}, point_register{t4}, list{a1}, entry{v0}, end_mark{a0};
constexpr Int dividend{t8}, divisor{t9};
constexpr Ref<GridPlane> best{t5}, plane{t2};

/// (position, offsets): the point 40 less in y than position + offsets, and the cell under it.
Answer surface_flag_query(GridLayout layout) {
    constexpr Ref<Position> position{a0};
    constexpr Ref<ShortVector> offsets{a1};

    ROUTINE(0x8012F480, 44) {
        {
            const Ptr<StageGridDesc> grid = grid_in_use(layout);
            list_pool = grid->grid_list_pool();
            t3 = grid->grid_cell_table();
            planes = grid->plane_array();
        }
        place_probe_point(position, offsets, flag_query_y_less, grid_query_pos);
        point_register = grid_query_pos;
        entry = cell_entry(t3, grid_query_pos);
        if (u16(entry) != empty_cell) goto walk_list;
        BLOCK(0x8012F530, 4);
        grid_ground_height = 0;
        v0 = over_empty_cell;
        return ret();

    walk_list:
        BLOCK(0x8012F540, 4);
        best_height = 0;
        end_mark = list_end_mark;
        return jump_to(walk_for_flag_routine);
    }
}

/// The surface nearest in more y, up to 128 units beyond the point; every listed plane counts.
Answer walk_for_flag(GridLayout layout) {
    ROUTINE(0x8012F550, 6) {
        best = 0;
        list = list_pool + 2 * u16(entry);
    next_plane:
        JOIN(0x8012F568, 50);
        {
            const u16 index = at<u16>(list);
            if (index == u16(end_mark)) goto after_list;
            plane = planes + index * GridPlane::size;
            if (!contains_point(plane, Table<s32>{layout.grid_edge_values}, grid_query_pos)) goto step_on;
        }
        BLOCK(0x8012F630, 12);
        dividend = height_dividend(plane, grid_query_pos);
        divisor = -s32(plane->y_coefficient());
        RUN(0x8012F660, 0x8012F678, checked_divide(dividend, divisor));
        JOIN(0x8012F67C, 7);
        {
            const s32 height = quotient();
            const s32 py = Ptr<Position> { word(point_register) } -> y();
            if (height > best_height || height < py || height > py + beyond_reach) goto step_on;
        }
        BLOCK(0x8012F698, 2);
        best = plane;
        best_height = quotient();
    step_on:
        JOIN(0x8012F6A0, 2);
        list = list + 2;
        goto next_plane;

    after_list:
        BLOCK(0x8012F6A8, 2);
        if (word(best) == 0) goto none_found;
        BLOCK(0x8012F6B0, 2);
        return jump_to(answer_flag_routine);

    none_found:
        BLOCK(0x8012F6B8, 3);
        grid_ground_height = 0;
        v0 = no_surface_near;
        return ret();
    }
}

/// Whether the chosen surface carries flag 0x8000.
Answer answer_flag() {
    ROUTINE(0x8012F6C4, 5) {
        v0 = best->plane_flags() & PlaneFlags::pushed_out_of;
        if (v0 == 0) return jump_to(answer_unflagged_routine);
        BLOCK(0x8012F6D8, 3);
        grid_ground_height = 0;
        v0 = flagged_surface;
        return ret();
    }
}

/// A surface without flag 0x8000 keeps the height word as it was.
Answer answer_unflagged() {
    ROUTINE(0x8012F6E4, 2) {
        v0 = unflagged_surface;
        return ret();
    }
}

/// Stage I's ground query: the same walk over that stage's grids.
Answer stage_i_ground_query_body() { return ground_query(stage_i_grids); }

}  // namespace
}  // namespace stage_f::grid

BODY(stage_f, func_8012F1BC, stage_f::grid::ground_query(stage_f::grid::stage_f_grids));
BODY(stage_i, func_80117B24, stage_f::grid::stage_i_ground_query_body());
BODY(stage_f, func_8012F480, stage_f::grid::surface_flag_query(stage_f::grid::stage_f_grids));
// Stage I's push-out floor probe: the surface-flag query over that stage's grids.
BODY(stage_i, func_80117DE8, stage_f::grid::surface_flag_query(stage_f::grid::stage_i_grids));
BODY(stage_f, func_8012F550, stage_f::grid::walk_for_flag(stage_f::grid::stage_f_grids));
BODY(stage_i, func_80117EB8, stage_f::grid::walk_for_flag(stage_f::grid::stage_i_grids));
BODY(stage_f, func_8012F6C4, stage_f::grid::answer_flag());
BODY(stage_i, func_8011802C, stage_f::grid::answer_flag());
BODY(stage_f, func_8012F6E4, stage_f::grid::answer_unflagged());
BODY(stage_i, func_8011804C, stage_f::grid::answer_unflagged());
