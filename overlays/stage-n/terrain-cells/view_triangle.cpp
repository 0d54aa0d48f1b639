// Lists the ground cells that a triangle covers, opening from the camera along the view, pulled back by the size of the
// sine of the view's tilt. The grid's cells are 1024 units wide, and world 0 lies at cell 32.
#include "game/cell_list.h"
#include "game/game.h"
#include "game/maths.h"
#include "game/transform.h"

using namespace grid_cells;

namespace stage_n::terrain_cells {
namespace {

constexpr s32 distance = 16000, half_angle = 455;
constexpr s32 origin_offset = 0x8000, cell_width = 1024;  // world 0 at cell coordinate 32
constexpr u32 cell_shift = 10;

constexpr Routine cover_triangle{0x8010EC34};

constexpr Ref<TerrainDrawList> list{s4};
// The apex is the corner of the triangle at the camera; corner_1 and corner_2 are its far corners.
/// The corners' six words in the frame, x and z of the apex and then of the two far corners.
constexpr LocalTable<s32> corner_words{16};

/// The pull-back along one axis: up to 5/16 of the distance, which is read once for both axes.
s32 pull_back(s32 tilted, s32 stored_distance) { return mul(tilted, stored_distance) * 5 >> 16; }

/// Turns one offset corner word into cells, rounding toward zero, and stores it. RUN(first, first + 4, ...)
Answer store_in_cells(Int value, int word, u32 tail) {
    SECTION(0) {
        if (value < 0) {
            BLOCK(0x00, 1);
            value += cell_width - 1;
        }
        JOIN(0x04, tail);
        corner_words[word] = value >> cell_shift;
        return done();
    }
}

/// Far corner 1 turns by the plain constant 455, far corner 2 by the stored half angle, which the host may widen.
Answer list_cells_in_view() {
    constexpr Frame frame{64, 40, s4, s2, s0, s1, ra, s3};
    constexpr Int angle{s3}, tilt_sine{s1}, bx{s0}, sine{v0}, cosine{v0};
    constexpr Int apex_x{t0}, apex_z{t1}, far_1_x{t2}, far_1_z{t3}, far_2_x{t4}, far_2_z{t5};

    ROUTINE(0x8010E964, 28) {
        frame.open();
        list = a0;
        s0 = camera_block, s1 = s2 = page_800A0000;
        view_distance = distance;
        {
            const s32 heading = heading_angle;
            view_half_angle = widened_constant(half_angle);
            apex->x() = camera_block->x();
            apex->z() = camera_block->z();
            angle = (0 - heading - half_angle) & angle_mask;
        }
        CALL(resident_sin(angle), 0x8010E9D4, 10);
        {
            const s32 stored_distance = view_distance;
            const s32 from = camera_block->x();
            corner_1->x() = from + fixed_mul(sine, stored_distance);
        }
        CALL(resident_cos(angle), 0x8010E9FC, 15);
        {
            const s32 stored_distance = view_distance;
            const s32 from = camera_block->z();
            corner_1->z() = from + fixed_mul(cosine, stored_distance);
        }
        {
            const s32 widened = view_half_angle;
            const s32 heading = heading_angle;
            angle = (widened - heading) & angle_mask;
        }
        CALL(resident_sin(angle), 0x8010EA38, 10);
        {
            const s32 stored_distance = view_distance;
            const s32 from = camera_block->x();
            corner_2->x() = from + fixed_mul(sine, stored_distance);
        }
        CALL(resident_cos(angle), 0x8010EA60, 10);
        {
            const s32 stored_distance = view_distance;
            const s32 from = camera_block->z();
            corner_2->z() = from + fixed_mul(cosine, stored_distance);
        }

        CALL(resident_sin(tilt_angle), 0x8010EA88, 3);
        tilt_sine = sine;
        if (tilt_sine < 0) {
            BLOCK(0x8010EA94, 1);
            tilt_sine = -tilt_sine;
        }
        JOIN(0x8010EA98, 2);
        CALL(resident_sin(view_direction(heading_angle)), 0x8010EAA0, 7);
        bx = fixed_mul(sine, tilt_sine);
        CALL(resident_cos(view_direction(heading_angle)), 0x8010EABC, 48);
        {
            const s32 bz = fixed_mul(cosine, tilt_sine);
            const s32 stored_distance = view_distance;
            const s32 pull_back_x = pull_back(bx, stored_distance);
            const s32 pull_back_z = pull_back(bz, stored_distance);
            apex_x = apex->x() - pull_back_x + origin_offset;
            apex_z = apex->z() - pull_back_z + origin_offset;
            far_1_x = corner_1->x() - pull_back_x + origin_offset;
            far_1_z = corner_1->z() - pull_back_z + origin_offset;
            far_2_x = corner_2->x() - pull_back_x + origin_offset;
            far_2_z = corner_2->z() - pull_back_z + origin_offset;
        }
        RUN(0x8010EB7C, 0x8010EB80, store_in_cells(apex_x, 0, 5));
        RUN(0x8010EB94, 0x8010EB98, store_in_cells(apex_z, 1, 5));
        RUN(0x8010EBAC, 0x8010EBB0, store_in_cells(far_1_x, 2, 5));
        RUN(0x8010EBC4, 0x8010EBC8, store_in_cells(far_1_z, 3, 5));
        RUN(0x8010EBDC, 0x8010EBE0, store_in_cells(far_2_x, 4, 5));
        RUN(0x8010EBF4, 0x8010EBF8, store_in_cells(far_2_z, 5, 7));
        list->count() = 0;
        CALL(cover_triangle(list, apex, corner_1, corner_2), 0x8010EC14, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_n::terrain_cells

BODY(stage_n, func_8010E964, stage_n::terrain_cells::list_cells_in_view());
