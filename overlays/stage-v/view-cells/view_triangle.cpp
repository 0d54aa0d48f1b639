// Lists the ground cells of stage V that lie under the view triangle: its apex at the view position, pulled back along
// the view axis as a whole as the view pitches.
#include "game/cell_list.h"
#include "game/game.h"
#include "game/maths.h"
#include "game/transform.h"

using namespace grid_cells;

namespace stage_v::view_cells {
namespace {

constexpr s32 far_distance = 20480, half_angle = 455;

constexpr Routine cover_triangle{0x8011478C};

/// The first side turns by the constant, the second by the stored half angle; the range is read again for each
/// product.
Answer list_cells_in_view() {
    constexpr Frame frame{64, 40, s0, s1, s2, s3, s4, ra};
    constexpr Ref<ViewCellList> list{s3};
    constexpr Int angle{s4}, pitch{s1}, pitched_x{s4}, sine{v0}, cosine{v0};
    // What the second entry finds besides the frame and the corners: the heading, whose negation the next call takes.
    constexpr Int heading{a0};

    ROUTINE(0x801144D4, 28) {
        frame.open();
        list = a0;
        s0 = view_origin, s2 = page_800A0000;
        view_range = far_distance;
        view_half_angle = half_angle;
        corner_0->x() = view_origin->x();
        corner_0->z() = view_origin->z();
        angle = (view_direction() - half_angle) & angle_mask;
        CALL(resident_sin(angle), 0x80114544, 10);
        {
            const s32 reach = fixed_mul(sine, view_range);
            corner_1->x() = corner_0->x() + reach;
        }
        CALL(resident_cos(angle), 0x8011456C, 15);
        {
            const s32 reach = fixed_mul(cosine, view_range);
            corner_1->z() = corner_0->z() + reach;
        }
        {
            const s32 view_angle = view_heading;
            const s32 stored_half_angle = view_half_angle;
            angle = (stored_half_angle - view_angle) & angle_mask;
        }
        CALL(resident_sin(angle), 0x801145A8, 10);
        {
            const s32 reach = fixed_mul(sine, view_range);
            corner_2->x() = corner_0->x() + reach;
        }
        CALL(resident_cos(angle), 0x801145D0, 10);
        {
            const s32 reach = fixed_mul(cosine, view_range);
            corner_2->z() = corner_0->z() + reach;
        }

        // Only the size of the pitch counts.
        CALL(resident_sin(view_pitch), 0x801145F8, 3);
        pitch = sine;
        heading = view_heading;
        if (pitch < 0) {
            BLOCK(0x80114604, 1);
            pitch = -pitch;
        }
        // Stage V's second entry: the frame, the corners and the pitch as they stand, the heading in a0.
        JOIN(0x80114608, 2);
        CALL(resident_sin(-s32(heading)), 0x80114610, 7);
        pitched_x = fixed_mul(sine, pitch);
        CALL(resident_cos(view_direction()), 0x8011462C, 80);
        finish_wedge_by_corner(pitched_x, fixed_mul(cosine, pitch), view_range);
        list->count() = 0;
        CALL(cover_triangle(list, corner_0, corner_1, corner_2), 0x8011476C, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_v::view_cells

BODY(stage_v, func_801144D4, stage_v::view_cells::list_cells_in_view());
