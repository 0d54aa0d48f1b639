// Lists the ground cells under a wedge that opens from the viewer along the view, moved back as the view tilts. Until
// the area's stretch reaches 4 the list stays empty, and the stage draws none of its own ground.
#include "game/cell_list.h"
#include "game/game.h"
#include "game/maths.h"
#include "game/progress.h"
#include "game/resources.h"
#include "game/transform.h"

using namespace grid_cells;

namespace stage_i::static_geometry {
namespace {

constexpr s32 depth = 10240;
constexpr u32 first_drawn_stretch = 4;

constexpr Routine cover_triangle{0x80116E68};

constexpr Ref<CellList> list{s4};

/// Both sides turn by the stored half angle, and the depth is read again for every product.
Answer list_cells_in_view() {
    constexpr Frame frame{64, 40, s0, s1, s2, s3, s4, ra};
    constexpr Int angle{s3}, tilt{s1}, tilted_x{s0}, sine{v0}, cosine{v0};

    ROUTINE(0x80116B9C, 12) {
        frame.open();
        list = a0;
        v0 = u32(area_section) < first_drawn_stretch;
        if (v0 != 0) {
            BLOCK(0x80116BCC, 2);
            list->count() = 0;
            goto finish;
        }
        BLOCK(0x80116BD4, 19);
        view_range = depth;
        corner_0->x() = view_record->x();
        corner_0->z() = view_record->z();
        {
            const s32 half_angle = view_half_angle;
            angle = (view_direction() - half_angle) & angle_mask;
        }
        CALL(resident_sin(angle), 0x80116C20, 10);
        {
            const s32 reach = view_range;
            const s32 from = corner_0->x();
            corner_1->x() = from + fixed_mul(sine, reach);
        }
        CALL(resident_cos(angle), 0x80116C48, 15);
        {
            const s32 reach = view_range;
            const s32 from = corner_0->z();
            corner_1->z() = from + fixed_mul(cosine, reach);
        }
        {
            const s32 half_angle = view_half_angle;
            angle = (half_angle + view_direction()) & angle_mask;
        }
        CALL(resident_sin(angle), 0x80116C84, 10);
        {
            const s32 reach = view_range;
            const s32 from = corner_0->x();
            corner_2->x() = from + fixed_mul(sine, reach);
        }
        CALL(resident_cos(angle), 0x80116CAC, 10);
        {
            const s32 reach = view_range;
            const s32 from = corner_0->z();
            corner_2->z() = from + fixed_mul(cosine, reach);
        }

        CALL(resident_sin(view_pitch), 0x80116CD4, 3);
        tilt = sine;
        if (tilt < 0) {
            BLOCK(0x80116CE0, 1);
            tilt = -tilt;
        }
        JOIN(0x80116CE4, 2);
        CALL(resident_sin(view_direction()), 0x80116CEC, 7);
        tilted_x = fixed_mul(sine, tilt);
        CALL(resident_cos(view_direction()), 0x80116D08, 80);
        finish_wedge(tilted_x, fixed_mul(cosine, tilt), view_range);
        list->count() = 0;
        CALL(cover_triangle(list, corner_0, corner_1, corner_2), 0x80116E48);
    finish:
        BLOCK(0x80116E48, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::static_geometry

BODY(stage_i, func_80116B9C, stage_i::static_geometry::list_cells_in_view());
