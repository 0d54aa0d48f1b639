// Lists the values of the grid cells that a triangle in the x-z plane covers, formed from the position and the two
// angles in the scratchpad.
#include "game/cell_list.h"

#include "game/game.h"
#include "game/maths.h"
#include "game/transform.h"

using namespace grid_cells;

namespace stage_z::model_drawing {
namespace {

constexpr s32 reach = 22400, half_angle = 455;

/// The stage's cell grid, and the one that progress byte 0x800BF871 selects when it is 1, 2 or 3.
constexpr Cell<u32> stage_grid = resource_ptr_table[8], other_grid = resource_ptr_table[19];
constexpr Routine cover_triangle{0x80136788};

void take_sizes(Ptr<CellListRecord> list, Ptr<CellGrid> grid) {
    list->columns() = grid->columns();
    list->rows() = grid->rows();
}

constexpr Ref<CellListRecord> list{s4};

Answer list_cells_in_view() {
    constexpr Frame frame{64, 40, s4, ra, s3, s2, s1, s0};
    constexpr Int angle{s3}, tilt_factor{s1}, scaled_sine{s0}, sine{v0}, cosine{v0}, grid_choice{v1};
    // Angle Y is read once and kept for every angle of the triangle.
    constexpr Int y_angle{s2};
    constexpr Ref<CellGrid> grid{v0};

    ROUTINE(0x80136488, 13) {
        grid_choice = progress_800BF871;
        frame.open();
        list = a0;
        if (u32(grid_choice - 1) < 3) {
            BLOCK(0x801364BC, 4);
            grid = other_grid;
        } else {
            BLOCK(0x801364CC, 4);
            grid = stage_grid;
        }
        JOIN(0x801364DC, 25);
        list->grid() = grid;
        take_sizes(list, grid);
        triangle_reach = reach;
        triangle_half_angle = half_angle;
        y_angle = angle_y;
        angle = (-y_angle - half_angle) & angle_mask;
        corner_0->x() = scratch_1F8000D0->x();
        corner_0->z() = scratch_1F8000D0->z();
        CALL(resident_sin(angle), 0x80136540, 10);
        corner_1->x() = corner_0->x() + fixed_mul(sine, triangle_reach);
        CALL(resident_cos(angle), 0x80136568, 15);
        corner_1->z() = corner_0->z() + fixed_mul(cosine, triangle_reach);
        angle = (triangle_half_angle - y_angle) & angle_mask;
        CALL(resident_sin(angle), 0x801365A4, 10);
        corner_2->x() = corner_0->x() + fixed_mul(sine, triangle_reach);
        CALL(resident_cos(angle), 0x801365CC, 10);
        corner_2->z() = corner_0->z() + fixed_mul(cosine, triangle_reach);

        CALL(resident_sin(angle_a), 0x801365F4, 3);
        tilt_factor = sine;
        if (tilt_factor < 0) {
            BLOCK(0x80136600, 1);
            tilt_factor = -tilt_factor;
        }
        JOIN(0x80136604, 2);
        CALL(resident_sin(-y_angle), 0x8013660C, 7);
        scaled_sine = fixed_mul(sine, tilt_factor);
        CALL(resident_cos(-y_angle), 0x80136628, 80);
        finish_corners(scaled_sine, fixed_mul(cosine, tilt_factor), triangle_reach);
        list->count() = 0;
        CALL(cover_triangle(list, corner_0, corner_1, corner_2), 0x80136768, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::model_drawing

BODY(stage_z, func_80136488, model_drawing::list_cells_in_view());
