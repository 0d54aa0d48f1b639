// Lists the scenery cells under the view: a triangle on the ground that reaches 19200 ahead of the view and 1600
// behind, shifted by a term of the view pitch.
#include "game/cell_list.h"
#include "game/game.h"
#include "game/maths.h"
#include "game/transform.h"

using namespace grid_cells;

namespace view_footprint {
namespace {

// With 4096 to a full turn, a half angle of 455 opens the triangle by about 40 degrees on each
// side of the view direction.
constexpr s32 reach_ahead = 19200, half_angle = 455, behind_view = 1600;

constexpr Routine cover_triangle{0x8012E610};

constexpr Ref<CellDrawRecord> record{s4};

/// The first side turns by the constant, the second by the stored half angle.
Answer list_cells_in_view() {
    constexpr Frame frame{64, 40, s0, s1, s2, s3, s4, ra};
    constexpr Int angle{s3}, p{s0}, u{s1}, sine{v0}, cosine{v0};

    ROUTINE(0x8012E2F4, 28) {
        frame.open();
        record = a0;
        s0 = s2 = page_800A0000, s1 = view_position;
        view_far_distance = reach_ahead;
        view_half_angle = half_angle;
        // The mask wraps an angle that the subtraction takes below zero, as happens with a
        // direction under 455.
        angle = (view_direction(view_yaw) - half_angle) & angle_mask;
        // Point c stays at the view's own position until both far corners have been measured from
        // it, and only then is drawn back by behind_view. Moving it sooner would shift a and b as
        // well.
        footprint_point_c->z() = view_position->z();
        footprint_point_c->x() = view_position->x();
        CALL(resident_sin(angle), 0x8012E364, 10);
        footprint_point_a->x() = footprint_point_c->x() + fixed_mul(sine, view_far_distance);
        CALL(resident_cos(angle), 0x8012E38C, 15);
        footprint_point_a->z() = footprint_point_c->z() + fixed_mul(cosine, view_far_distance);
        angle = (view_direction(view_yaw) + view_half_angle) & angle_mask;
        CALL(resident_sin(angle), 0x8012E3C8, 10);
        footprint_point_b->x() = footprint_point_c->x() + fixed_mul(sine, view_far_distance);
        CALL(resident_cos(angle), 0x8012E3F0, 12);
        footprint_point_b->z() = footprint_point_c->z() + fixed_mul(cosine, view_far_distance);
        CALL(resident_sin(view_direction(view_yaw)), 0x8012E420, 12);
        footprint_point_c->x() -= sine * behind_view >> 12;
        CALL(resident_cos(view_direction(view_yaw)), 0x8012E450, 11);
        footprint_point_c->z() -= cosine * behind_view >> 12;

        CALL(resident_sin(view_pitch), 0x8012E47C, 3);
        p = sine;
        // Only the size of the pitch's sine counts, so looking up and looking down by the same
        // angle shift the triangle alike.
        if (p < 0) {
            BLOCK(0x8012E488, 1);
            p = -p;
        }
        JOIN(0x8012E48C, 2);
        CALL(resident_sin(view_direction(view_yaw)), 0x8012E494, 7);
        u = fixed_mul(sine, p);
        CALL(resident_cos(view_direction(view_yaw)), 0x8012E4B0, 80);
        finish_corner_by_corner(u, fixed_mul(cosine, p), view_far_distance);
        // cover_triangle appends at count and stops at the list's capacity, so without this reset
        // the previous call's cells would stay and use up the room.
        record->count() = 0;
        CALL(cover_triangle(record, footprint_point_c, footprint_point_a, footprint_point_b), 0x8012E5F0, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace view_footprint

BODY(stage_f, func_8012E2F4, view_footprint::list_cells_in_view());
