// Lists the grid cells under a flat sector triangle on the ground: from the point that the scratchpad record at
// 0x1F8000D0 holds out to two far points around the negated direction angle, pulled back against that direction by
// the size of the sine of a second angle.
#include "game/cell_list.h"
#include "game/game.h"
#include "game/maths.h"
#include "game/transform.h"

using namespace grid_cells;

namespace stage_m::cell_list {
namespace {

// triangle_length and triangle_half_angle hold the triangle's length R and its half-angle; both are rewritten on every
// run.
constexpr s32 length = 20480, half_angle = 606;

constexpr Routine cover_triangle{0x80113A28};

/// The first corner's angle takes the constant, the second's the stored half-angle; the length is read again for
/// each product.
Answer list_cells_in_sector() {
    constexpr Frame frame{64, 40, ra, s4, s3, s2, s1, s0};
    constexpr Ref<CellList> list{s4};
    constexpr Int apex_x{s1}, apex_z{s2}, direction{s3}, angle{s0}, pull_back{s0}, pull_back_x{s1};
    constexpr Int sine{v0}, cosine{v0};

    ROUTINE(0x80113770, 28) {
        frame.open();
        list = a0;
        triangle_length = length;
        triangle_half_angle = half_angle;
        apex_x = view_position->x();
        apex_z = view_position->z();
        direction = direction_angle;
        corner_0->x() = apex_x;
        corner_0->z() = apex_z;
        angle = (-direction - half_angle) & angle_mask;
        CALL(resident_sin(angle), 0x801137E0, 10);
        corner_1->x() = apex_x + fixed_mul(sine, triangle_length);
        CALL(resident_cos(angle), 0x80113808, 15);
        corner_1->z() = apex_z + fixed_mul(cosine, triangle_length);
        {
            const s32 stored_half_angle = triangle_half_angle;
            angle = (stored_half_angle - direction) & angle_mask;
        }
        CALL(resident_sin(angle), 0x80113844, 10);
        corner_2->x() = apex_x + fixed_mul(sine, triangle_length);
        CALL(resident_cos(angle), 0x8011386C, 10);
        corner_2->z() = apex_z + fixed_mul(cosine, triangle_length);

        // Only the size of the sine counts; the angles of the pull-back go to the resident routines unreduced.
        CALL(resident_sin(sector_second_angle), 0x80113894, 3);
        pull_back = sine;
        if (pull_back < 0) {
            BLOCK(0x801138A0, 1);
            pull_back = -pull_back;
        }
        JOIN(0x801138A4, 2);
        CALL(resident_sin(-direction), 0x801138AC, 7);
        pull_back_x = fixed_mul(sine, pull_back);
        CALL(resident_cos(-direction), 0x801138C8, 80);
        finish_corner_by_corner(pull_back_x, fixed_mul(cosine, pull_back), triangle_length);
        list->count() = 0;
        CALL(cover_triangle(list, corner_0, corner_1, corner_2), 0x80113A08, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::cell_list

BODY(stage_m, func_80113770, stage_m::cell_list::list_cells_in_sector());
