// A list-0 entry tested against a plank: within the plank's z window, square box and horizontal run, and near enough
// the plank line, the entry's y is set at a fixed height from the line and the entry is marked in its byte +0x29. The
// front end is the plank contact routines' without their gate and their four-way class.
#include "overlays/stage-m/plank-contacts/plank.h"

namespace stage_m::plank_contacts {
namespace {

/// a0: the entry, a1: the plank, a2: its pose. No result.
Answer support_on_plank() {
    constexpr Frame frame{56, 24, s2, s4, ra, s5, s3, s1, s0};
    constexpr Ref<Actor> entry{s2};
    constexpr Ref<PlankObject> plank{s3};
    constexpr Ref<PlankPose> pose{s4};
    constexpr Int dx{s1}, end_x_part{s0}, end_y_part{s5};
    constexpr Int end_x_size{t0}, dx_size{t1}, line{v1}, point{a0};
    constexpr Local<s32> height_offset{16};  // h: the line's y offset at the entry's x

    ROUTINE(0x8010A6E0, 19) {
        frame.open(6);
        entry = a0, pose = a2;
        ENTRY(0x8010A704, 10);
        frame.save_from(6);
        plank = a1;
        {
            const s32 z = entry->z(), centre_z = pose->z();
            if (outside_z_window(z, centre_z)) goto finish;
        }
        BLOCK(0x8010A72C, 10);
        {
            const s32 x = u16(entry->x()), centre_x = u16(pose->x());
            dx = x - centre_x;
            const s32 half_length = plank->half_length(), span = plank->box_span();
            if (outside_box(dx, half_length, span)) goto finish;
        }
        BLOCK(0x8010A754, 8);
        {
            const s32 y = u16(entry->y()), centre_y = u16(pose->y());
            const s32 half_length = plank->half_length(), span = plank->box_span();
            if (outside_box(y - centre_y, half_length, span)) goto finish;
        }
        BLOCK(0x8010A774, 4);
        CALL(resident_cos(pose->angle()), 0x8010A784, 7);
        end_x_part = end_x(v0, plank->half_length());
        CALL(resident_sin(pose->angle()), 0x8010A7A0, 12);
        end_y_part = end_y(v0, plank->half_length());
        if ((end_y_part & 0xFFFF) == 0) goto level_plank;

        // Within the plank's horizontal run in x, the height offset there.
        BLOCK(0x8010A7D0, 4);
        end_x_size = end_x_part;
        if ((end_x_part & 0x8000) == 0) goto end_size_known;
        BLOCK(0x8010A7E0, 2);
        end_x_size = negated(end_x_part);
    end_size_known:
        JOIN(0x8010A7E8, 3);
        dx_size = dx;
        if ((dx & 0x8000) == 0) goto dx_size_known;
        BLOCK(0x8010A7F4, 2);
        dx_size = negated(dx);
    dx_size_known:
        JOIN(0x8010A7FC, 3);
        if (s16(end_x_size) < s16(dx_size)) goto finish;
        // An upright plank divides by zero here and takes the console's quotient.
        BLOCK(0x8010A808, 18);
        height_offset = divide(mul(negated(s16(dx)), s16(end_y_part)), s16(end_x_part));
        goto line_found;
    level_plank:
        BLOCK(0x8010A850, 2);
        height_offset = 0;

    line_found:
        JOIN(0x8010A858, 6);
        {
            const s32 offset = height_offset, centre_y = s16(pose->y());
            line = offset + centre_y;
            point = entry->y();
        }
        if (point < line) goto less_than_line;
        BLOCK(0x8010A870, 6);
        if (line < point - entry->first_vertical_extent()) goto finish;
        BLOCK(0x8010A888, 9);
        entry->flag_29() = 1;
        {
            const s32 offset = height_offset, centre_y = u16(pose->y()),
                      first_extent = u16(entry->first_vertical_extent());
            entry->y() = offset + centre_y + first_extent;
        }
        goto finish;
    less_than_line:
        BLOCK(0x8010A8AC, 9);
        {
            const s32 second_extent = entry->second_vertical_extent(), first_extent = entry->first_vertical_extent(),
                      offset = height_offset, centre_y = s16(pose->y());
            if (second_extent - first_extent + point < offset - face_distance + centre_y) goto finish;
        }
        BLOCK(0x8010A8D0, 18);
        entry->flag_29() = 1;
        {
            const s32 offset = height_offset, centre_y = u16(pose->y()),
                      second_extent = u16(entry->second_vertical_extent()),
                      first_extent = u16(entry->first_vertical_extent());
            entry->y() = offset - face_distance + centre_y - (second_extent - first_extent);
        }

    finish:
        JOIN(0x8010A918, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::plank_contacts

BODY(stage_m, func_8010A6E0, stage_m::plank_contacts::support_on_plank());
