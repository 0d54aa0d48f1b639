// Sets stage E's cell list up on its first cell table, and lists the cells that lie inside the view wedge. From the
// progress value 15 on the list takes the second cell table and the visibility mask that main_actor's +0x2A picks.
#include "overlays/stage-e/view-wedge/view_wedge.h"

#include "game/maths.h"
#include "game/transform.h"

using namespace grid_cells;

namespace stage_e::view_wedge {
namespace {

constexpr s32 far_distance = 22400, half_angle = 300, apex_pull_back = 960;
constexpr u8 second_table_from = 15;  // from this progress_800BF871 on
// Byte +0x2A less 27 is the index: 27 reads entry 0 and 29 reads entry 2, so the byte must be at
// least 27 when the second table is in use.
constexpr u8 first_masked_value = 27;

constexpr Cell<u32> first_cell_table = resource_ptr_table[8], visibility_grid = resource_ptr_table[9],
                    second_cell_table = resource_ptr_table[32];
constexpr Table<u8> cell_mask_table{0x801388BC};  // by main_actor's byte +0x2A, from first_masked_value on
constexpr Routine cover_triangle{0x8012F188};

// Fills in the table, its size and the grid pointer but leaves the count alone; list_cells_in_view
// resets that on its own run.
Answer set_up_cell_list() {
    constexpr Ref<CellListRecord> list{a0};
    constexpr Ref<CellTable> table{v0};

    ROUTINE(0x8012F89C, 15) {
        table = first_cell_table;
        list->cell_table() = table;
        list->columns() = table->columns();
        list->byte_07() = 0;
        list->rows() = table->rows();
        // The visibility test of a cell reads the grid through this pointer, and
        // list_cells_in_view does not set it, so this set-up has to run before a list is made with
        // a nonzero mask.
        cell_visibility_grid_ptr = visibility_grid;
        return ret();
    }
}

constexpr Ref<CellListRecord> list{s4};

Answer list_cells_in_view() {
    constexpr Frame frame{64, 40, s4, ra, s3, s2, s1, s0};
    constexpr Int angle{s3}, tilt{s1}, tilt_shift_x{s0}, sine{v0}, cosine{v0}, progress{v1};
    constexpr Ref<CellTable> table{v0};

    ROUTINE(0x8012EE14, 13) {
        frame.open();
        list = a0;
        progress = progress_800BF871;
        if (u32(progress) >= second_table_from) goto second;
        BLOCK(0x8012EE48, 6);
        cell_visibility_mask = 0;
        list->cell_table() = first_cell_table;
        goto set_dimensions;
    second:
        BLOCK(0x8012EE60, 8);
        list->cell_table() = second_cell_table;
        cell_visibility_mask = cell_mask_table[main_actor->byte_2A() - first_masked_value];
    set_dimensions:
        JOIN(0x8012EE80, 27);
        s1 = s2 = page_800A0000, s0 = view_record;
        table = list->cell_table();
        // Copied again because the table may have changed. cover_triangle finds a cell at column *
        // rows + row, so a stale row count would read the wrong cells.
        list->columns() = table->columns();
        view_far_distance = far_distance;
        list->rows() = table->rows();
        view_half_angle = widened_constant(half_angle);
        // The corner P1 takes the literal 300; only P2 follows the stored half angle, widened or not.
        angle = (view_direction(view_heading) - half_angle) & angle_mask;
        apex_p0->x() = view_record->x();
        apex_p0->z() = view_record->z();
        CALL(resident_sin(angle), 0x8012EEEC, 10);
        // The far corners are measured from the apex while it still stands at the view position;
        // pulling it back first would shift them too.
        corner_p1->x() = apex_p0->x() + fixed_mul(sine, view_far_distance);
        CALL(resident_cos(angle), 0x8012EF14, 15);
        corner_p1->z() = apex_p0->z() + fixed_mul(cosine, view_far_distance);
        angle = (view_half_angle + view_direction(view_heading)) & angle_mask;
        CALL(resident_sin(angle), 0x8012EF50, 10);
        corner_p2->x() = apex_p0->x() + fixed_mul(sine, view_far_distance);
        CALL(resident_cos(angle), 0x8012EF78, 12);
        corner_p2->z() = apex_p0->z() + fixed_mul(cosine, view_far_distance);
        CALL(resident_sin(view_direction(view_heading)), 0x8012EFA8, 10);
        // Moves the apex back against the view direction. The shift by 12 takes 4096 as one: a
        // sine of 2048 moves x by 2048 * 960 / 4096 = 480.
        apex_p0->x() -= sine * apex_pull_back >> 12;
        CALL(resident_cos(view_direction(view_heading)), 0x8012EFD0, 9);
        apex_p0->z() -= cosine * apex_pull_back >> 12;

        CALL(resident_sin(tilt_angle), 0x8012EFF4, 3);
        tilt = sine;
        // The magnitude is used, so tilts of equal size and opposite sign give the same shift
        // terms along the view direction.
        if (tilt < 0) {
            BLOCK(0x8012F000, 1);
            tilt = -tilt;
        }
        JOIN(0x8012F004, 2);
        CALL(resident_sin(view_direction(view_heading)), 0x8012F00C, 7);
        tilt_shift_x = fixed_mul(sine, tilt);
        CALL(resident_cos(view_direction(view_heading)), 0x8012F028, 80);
        finish_corners(tilt_shift_x, fixed_mul(cosine, tilt), view_far_distance);
        // cover_triangle appends to the list and skips cells once it is at capacity, so without
        // this reset the cells of the last run would stay and use up the room.
        list->count() = 0;
        CALL(cover_triangle(list, apex_p0, corner_p1, corner_p2), 0x8012F168, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::view_wedge

BODY(stage_e, func_8012F89C, stage_e::view_wedge::set_up_cell_list());
BODY(stage_e, func_8012EE14, stage_e::view_wedge::list_cells_in_view());
