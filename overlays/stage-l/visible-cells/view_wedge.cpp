// Lists the cells of stage L's map that lie under the view wedge: a triangle with its apex at the view position and
// two far corners 25600 away at 455 to either side of the view direction, moved back as a whole along the view
// direction in proportion to the absolute sine of the view pitch.
#include "game/cell_list.h"
#include "game/game.h"
#include "game/maths.h"
#include "game/stage-l/stage_map.h"
#include "game/transform.h"

using namespace grid_cells;

namespace stage_l::visible_cells {
namespace {

constexpr s32 far_reach = 25600, half_angle = 455;

constexpr Routine cover_triangle{0x80114D30};

/// Corner 1's angle takes the constant half angle, corner 2's the stored one; the reach is read again for each
/// product, and before the apex's coordinate that the product moves.
Answer list_cells_in_view() {
    constexpr Frame frame{64, 40, s3, s2, s0, s1, ra, s4};
    constexpr Ref<StageMapView> stage_map_view{s3};
    constexpr Int angle{s4}, pitch_sine{s1}, backward_x{s2}, sine{v0}, cosine{v0};
    // What the second entry finds: the far corner's z along the view, the apex's z, and the pitch for the next call.
    constexpr Int reach_z{v0}, apex_z{v1}, pitch{a0};

    ROUTINE(0x80114A78, 28) {
        frame.open();
        stage_map_view = a0;
        s0 = view_state, s2 = s1 = page_800A0000;
        wedge_reach = far_reach;
        wedge_half_angle = half_angle;
        {
            const s16 x = view_state->x();
            const s16 z = view_state->z();
            angle = (view_direction(view_heading) - half_angle) & angle_mask;
            apex->z() = z;
            apex->x() = x;
        }
        CALL(resident_sin(angle), 0x80114AE8, 10);
        {
            const s32 reach = fixed_mul(sine, wedge_reach);
            corner_1->x() = apex->x() + reach;
        }
        CALL(resident_cos(angle), 0x80114B10, 15);
        {
            const s32 reach = fixed_mul(cosine, wedge_reach);
            corner_1->z() = apex->z() + reach;
        }
        {
            const s32 heading = view_heading;
            const s32 stored_half_angle = wedge_half_angle;
            angle = (stored_half_angle - heading) & angle_mask;
        }
        CALL(resident_sin(angle), 0x80114B4C, 10);
        {
            const s32 reach = fixed_mul(sine, wedge_reach);
            corner_2->x() = apex->x() + reach;
        }
        CALL(resident_cos(angle), 0x80114B74, 10);
        {
            const s32 reach = wedge_reach;
            const s32 along = mul(cosine, reach);
            apex_z = apex->z();
            pitch = view_pitch;
            reach_z = along >> 12;
        }
        // The flow controller comes in here, with the registers and the frame as they stand.
        ENTRY(0x80114B90, 3);
        corner_2->z() = apex_z + reach_z;

        // Only the size of the pitch's sine counts.
        CALL(resident_sin(pitch), 0x80114B9C, 3);
        pitch_sine = sine;
        if (pitch_sine < 0) {
            BLOCK(0x80114BA8, 1);
            pitch_sine = -pitch_sine;
        }
        JOIN(0x80114BAC, 2);
        angle = view_direction(view_heading);
        CALL(resident_sin(angle), 0x80114BB4, 7);
        backward_x = fixed_mul(sine, pitch_sine);
        CALL(resident_cos(angle), 0x80114BD0, 80);
        finish_corner_by_corner(backward_x, fixed_mul(cosine, pitch_sine), wedge_reach);
        stage_map_view->count() = 0;
        CALL(cover_triangle(stage_map_view, apex, corner_1, corner_2), 0x80114D10, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::visible_cells

BODY(stage_l, func_80114A78, stage_l::visible_cells::list_cells_in_view());
