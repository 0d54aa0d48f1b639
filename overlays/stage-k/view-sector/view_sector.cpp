// Lists the ground cells inside the camera's view sector: a triangle on the ground from the camera out to two far
// points, pulled back against the view direction as the magnitude of the pitch's sine grows. With area_section 0, 2
// or 3 the scan is skipped.
#include "game/cell_list.h"
#include "game/game.h"
#include "game/maths.h"
#include "game/progress.h"
#include "game/transform.h"

using namespace grid_cells;

namespace stage_k::view_sector {
namespace {

// view_sector_radius and view_sector_half_angle hold the sector's reach and half angle; both are rewritten on every
// run.
constexpr s32 reach = 22400, half_angle = 455;

constexpr Routine scan_triangle{0x8010B61C};

// The sector's corners in the frame (apex, first_far_point and second_far_point): world coordinates first, cell
// coordinates once the pull-back is done.

/// The first edge turns by the constant, the second by the stored half angle.
Answer list_cells_in_sector() {
    constexpr Frame frame{64, 40, ra, s0, s1, s2, s3, s4};
    constexpr Ref<VisibleCellList> list{s0};
    constexpr Int apex_x{s1}, apex_z{s2}, heading{s3}, angle{s4}, pitch_sine{s4}, x_factor{s1};
    constexpr Int sine{v0}, cosine{v0}, section{v1};

    ROUTINE(0x8010B200, 33) {
        frame.open();
        list = a0;
        {
            const Ptr<CellGrid> grid = list->grid();
            list->columns() = grid->columns();
            list->rows() = grid->rows();
        }
        view_sector_radius = reach;
        view_sector_half_angle = half_angle;
        apex_x = camera_state->x();
        apex_z = camera_state->z();
        heading = camera_heading;
        apex->x() = apex_x;
        apex->z() = apex_z;
        angle = (-heading - half_angle) & angle_mask;
        CALL(resident_sin(angle), 0x8010B284, 10);
        first_far_point->x() = apex_x + fixed_mul(sine, view_sector_radius);
        CALL(resident_cos(angle), 0x8010B2AC, 15);
        first_far_point->z() = apex_z + fixed_mul(cosine, view_sector_radius);
        {
            const s32 stored_half_angle = view_sector_half_angle;
            angle = (stored_half_angle - heading) & angle_mask;
        }
        CALL(resident_sin(angle), 0x8010B2E8, 10);
        second_far_point->x() = apex_x + fixed_mul(sine, view_sector_radius);
        CALL(resident_cos(angle), 0x8010B310, 10);
        second_far_point->z() = apex_z + fixed_mul(cosine, view_sector_radius);

        // s is the magnitude of the pitch's sine.
        CALL(resident_sin(camera_pitch), 0x8010B338, 3);
        pitch_sine = sine;
        if (pitch_sine < 0) {
            BLOCK(0x8010B344, 1);
            pitch_sine = -pitch_sine;
        }
        JOIN(0x8010B348, 2);
        CALL(resident_sin(-heading), 0x8010B350, 7);
        x_factor = fixed_mul(sine, pitch_sine);
        CALL(resident_cos(-heading), 0x8010B36C, 80);
        // the pull-back of the view sector, and its corners turned into cells
        finish_corner_by_corner(x_factor, fixed_mul(cosine, pitch_sine), view_sector_radius);
        list->count() = 0;
        section = area_section;
        if (section == 0) goto finish;
        BLOCK(0x8010B4AC, 2);
        if (section == 2) goto finish;
        BLOCK(0x8010B4B4, 2);
        if (section == 3) goto finish;
        BLOCK(0x8010B4BC, 4);
        CALL(scan_triangle(list, apex, first_far_point, second_far_point), 0x8010B4CC);
    finish:
        BLOCK(0x8010B4CC, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::view_sector

BODY(stage_k, func_8010B200, stage_k::view_sector::list_cells_in_sector());
