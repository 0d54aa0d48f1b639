// Lists the cells that a triangle on the ground plane about the view covers: its apex 1600 behind the viewpoint, its
// two far corners 16000 ahead and 364 either side of the heading, pulled back as the view tilts.
#include "game/cell_list.h"
#include "game/game.h"
#include "game/maths.h"
#include "game/transform.h"

using namespace grid_cells;

namespace stage_g::visible_cells {
namespace {

constexpr s32 far_corner_distance = 16000, half_angle = 364, apex_behind_view = 1600;

constexpr Routine cover_triangle{0x80124138};

constexpr Ref<CellList> list{s3};

/// The first far corner turns by the constant, the second by the stored half angle.
Answer list_cells_in_view() {
    constexpr Frame frame{64, 40, s3, s2, s0, s1, ra, s4};
    constexpr Int angle{s4}, tilt_sine{s1}, pull_back_x{s0}, sine{v0}, cosine{v0};

    ROUTINE(0x80123E1C, 28) {
        frame.open();
        list = a0;
        s2 = s1 = page_800A0000, s0 = view_scratch;
        view_cone_range = far_corner_distance;
        {
            // The heading is read between the two stores, then z and x, and both go to the frame last.
            const s32 direction = view_direction(view_heading);
            view_cone_half_angle = half_angle;
            const s16 z = view_scratch->z();
            angle = (direction - half_angle) & angle_mask;
            const s16 x = view_scratch->x();
            apex->z() = z;
            apex->x() = x;
        }
        CALL(resident_sin(angle), 0x80123E8C, 10);
        first_far_corner->x() = apex->x() + fixed_mul(sine, view_cone_range);
        CALL(resident_cos(angle), 0x80123EB4, 15);
        first_far_corner->z() = apex->z() + fixed_mul(cosine, view_cone_range);
        {
            const s32 stored_half_angle = view_cone_half_angle;
            angle = (stored_half_angle + view_direction(view_heading)) & angle_mask;
        }
        CALL(resident_sin(angle), 0x80123EF0, 10);
        second_far_corner->x() = apex->x() + fixed_mul(sine, view_cone_range);
        CALL(resident_cos(angle), 0x80123F18, 12);
        second_far_corner->z() = apex->z() + fixed_mul(cosine, view_cone_range);
        CALL(resident_sin(view_direction(view_heading)), 0x80123F48, 12);
        apex->x() -= sine * apex_behind_view >> 12;
        CALL(resident_cos(view_direction(view_heading)), 0x80123F78, 11);
        apex->z() -= cosine * apex_behind_view >> 12;

        CALL(resident_sin(tilt_angle), 0x80123FA4, 3);
        tilt_sine = sine;
        if (tilt_sine < 0) {
            BLOCK(0x80123FB0, 1);
            tilt_sine = -tilt_sine;
        }
        JOIN(0x80123FB4, 2);
        CALL(resident_sin(view_direction(view_heading)), 0x80123FBC, 7);
        pull_back_x = fixed_mul(sine, tilt_sine);
        CALL(resident_cos(view_direction(view_heading)), 0x80123FD8, 80);
        finish_corners(pull_back_x, fixed_mul(cosine, tilt_sine), view_cone_range);
        list->count() = 0;
        CALL(cover_triangle(list, apex, first_far_corner, second_far_corner), 0x80124118, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::visible_cells

BODY(stage_g, func_80123E1C, stage_g::visible_cells::list_cells_in_view());
