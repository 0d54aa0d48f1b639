// Lists the cells under a wedge that opens from the view position in the view direction, moved back by an amount that
// grows with the view pitch. While the progress byte 0x800BF871 is below 4 the list is left empty.
#include "game/cell_list.h"
#include "game/game.h"
#include "game/maths.h"
#include "game/progress.h"
#include "game/resources.h"
#include "game/transform.h"

using namespace grid_cells;

namespace stage_i::stage_geometry {
namespace {

constexpr s32 range = 10240;
constexpr u32 first_listing_value = 4;

constexpr Routine cover_triangle{0x80116E68};

constexpr Ref<CellList> list{s4};

/// Both sides turn by the stored half angle, and the range is read again for every product.
Answer list_cells_in_view() {
    constexpr Frame frame{64, 40, s0, s1, s2, s3, s4, ra};
    constexpr Int angle{s3}, q{s1}, t_x{s0}, sine{v0}, cosine{v0};

    ROUTINE(0x80116B9C, 12) {
        frame.open();
        list = a0;
        v0 = u32(progress_800BF871) < first_listing_value;
        if (v0 != 0) {
            BLOCK(0x80116BCC, 2);
            list->cell_count() = 0;
            goto finish;
        }
        BLOCK(0x80116BD4, 19);
        view_range = range;
        corner_a->x() = view_record->x();
        corner_a->z() = view_record->z();
        {
            const s32 half_angle = view_half_angle;
            angle = (view_direction(view_heading) - half_angle) & angle_mask;
        }
        CALL(resident_sin(angle), 0x80116C20, 10);
        {
            const s32 stored_range = view_range;
            const s32 from = corner_a->x();
            corner_b->x() = from + fixed_mul(sine, stored_range);
        }
        CALL(resident_cos(angle), 0x80116C48, 15);
        {
            const s32 stored_range = view_range;
            const s32 from = corner_a->z();
            corner_b->z() = from + fixed_mul(cosine, stored_range);
        }
        {
            const s32 half_angle = view_half_angle;
            angle = (half_angle + view_direction(view_heading)) & angle_mask;
        }
        CALL(resident_sin(angle), 0x80116C84, 10);
        {
            const s32 stored_range = view_range;
            const s32 from = corner_a->x();
            corner_c->x() = from + fixed_mul(sine, stored_range);
        }
        CALL(resident_cos(angle), 0x80116CAC, 10);
        {
            const s32 stored_range = view_range;
            const s32 from = corner_a->z();
            corner_c->z() = from + fixed_mul(cosine, stored_range);
        }

        CALL(resident_sin(view_pitch), 0x80116CD4, 3);
        q = sine;
        if (q < 0) {
            BLOCK(0x80116CE0, 1);
            q = -q;
        }
        JOIN(0x80116CE4, 2);
        CALL(resident_sin(view_direction(view_heading)), 0x80116CEC, 7);
        t_x = fixed_mul(sine, q);
        CALL(resident_cos(view_direction(view_heading)), 0x80116D08, 80);
        finish_corners(t_x, fixed_mul(cosine, q), view_range);
        list->cell_count() = 0;
        CALL(cover_triangle(list, corner_a, corner_b, corner_c), 0x80116E48);
    finish:
        BLOCK(0x80116E48, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::stage_geometry

BODY(stage_i, func_80116B9C, stage_i::stage_geometry::list_cells_in_view());
