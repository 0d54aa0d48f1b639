// Lists the ground cells of stage V that the current view can see: those that the view triangle covers. The
// triangle's apex is the view position; its three points are pulled back along the view axis as the view pitches,
// then turned into cells.
#include "game/cell_list.h"
#include "game/game.h"
#include "game/maths.h"
#include "game/transform.h"

using namespace grid_cells;

namespace stage_v::view_cells {
namespace {

constexpr s32 far_distance = 20480, half_angle = 455;

constexpr Routine cover_triangle{0x8011478C};

/// The view position's x and z, read from the view_record, the base of the view fields.
s32 view_pos_x() { return view_record->x(); }
s32 view_pos_z() { return view_record->z(); }

/// The first far corner's angle takes the constant 455, the second's the stored half-angle; view_range is read afresh
/// for each product.
Answer list_cells_in_view() {
    constexpr Frame frame{64, 40, s0, s1, s2, s3, s4, ra};
    constexpr Ref<ViewCellList> list{s3};
    constexpr Int angle{s4}, pitch_sine{s1}, ox{s4}, sine{v0}, cosine{v0};
    // What the second entry finds besides the frame, the points and the pitch sine: the heading, whose negation the
    // next call takes.
    constexpr Int heading{a0};

    ROUTINE(0x801144D4, 28) {
        frame.open();
        list = a0;
        s0 = view_record, s2 = page_800A0000;
        view_range = far_distance;
        view_half_angle = half_angle;
        apex->x() = view_pos_x();
        apex->z() = view_pos_z();
        angle = (view_direction(view_heading) - half_angle) & angle_mask;
        CALL(resident_sin(angle), 0x80114544, 10);
        {
            const s32 r_sine = fixed_mul(sine, view_range);
            first_far_corner->x() = apex->x() + r_sine;
        }
        CALL(resident_cos(angle), 0x8011456C, 15);
        {
            const s32 r_cosine = fixed_mul(cosine, view_range);
            first_far_corner->z() = apex->z() + r_cosine;
        }
        {
            const s32 a = view_heading;
            const s32 stored_half_angle = view_half_angle;
            angle = (stored_half_angle - a) & angle_mask;
        }
        CALL(resident_sin(angle), 0x801145A8, 10);
        {
            const s32 r_sine = fixed_mul(sine, view_range);
            second_far_corner->x() = apex->x() + r_sine;
        }
        CALL(resident_cos(angle), 0x801145D0, 10);
        {
            const s32 r_cosine = fixed_mul(cosine, view_range);
            second_far_corner->z() = apex->z() + r_cosine;
        }

        // The pitch sine is taken as its absolute value.
        CALL(resident_sin(view_pitch), 0x801145F8, 3);
        pitch_sine = sine;
        heading = view_heading;
        if (pitch_sine < 0) {
            BLOCK(0x80114604, 1);
            pitch_sine = -pitch_sine;
        }
        // Stage V's second entry: the frame and the points as they stand, the pitch sine in s1, the heading in a0.
        JOIN(0x80114608, 2);
        CALL(resident_sin(-s32(heading)), 0x80114610, 7);
        ox = fixed_mul(sine, pitch_sine);
        CALL(resident_cos(view_direction(view_heading)), 0x8011462C, 80);
        finish_corner_by_corner(ox, fixed_mul(cosine, pitch_sine), view_range);
        list->count() = 0;
        CALL(cover_triangle(list, apex, first_far_corner, second_far_corner), 0x8011476C, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_v::view_cells

BODY(stage_v, func_801144D4, stage_v::view_cells::list_cells_in_view());
