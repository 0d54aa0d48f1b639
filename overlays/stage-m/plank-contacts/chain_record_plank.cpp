// A record of the primary chain meeting a plank: a record whose +0x5F allows it is pushed below the plank, the plank
// is given a speed whose sign depends on the record's direction against the plank's angle, resident_8001E860 is told
// of the contact, and the walk that found the plank ends there.
#include "overlays/stage-m/plank-contacts/plank.h"

namespace stage_m::plank_contacts {
namespace {

constexpr s32 band_width = 2 * face_distance;  // the plank's band, 64 either side of its line
constexpr u8 push_below_allowed = 16;          // the +0x5F value that allows the push below the plank
constexpr s16 plank_speed = 2560, larger_plank_speed = 3584;
constexpr s32 pushed_below_a3 = 0x1200;  // a3 of the call when the record was pushed below the plank in this call
constexpr u8 bit_0x08 = 0x08,
             direction_64 = 64;  // a direction code with bit 3 set means direction byte 64

/// a0: the chain record, a1: the plank, a2: its pose. No result.
Answer chain_record_meets_plank() {
    constexpr Frame frame{56, 16, s0, s1, s2, s3, s4, s5, s6, s7, ra};
    constexpr Ref<ChainRecord> chain{s1};
    constexpr Ref<PlankObject> plank{s5};
    constexpr Ref<PlankPose> pose{s2};
    constexpr Int dx{s3}, dy{s4}, end_x_part{s0}, end_y_part{s6}, pushed_below{s7};
    constexpr Int end_x_size{t0}, end_y_size{t1}, offset{t2}, plank_angle_byte{t3}, direction{t4}, speed{t5};

    ROUTINE(0x80109ACC, 17) {
        frame.open();
        chain = a0, plank = a1, pose = a2;
        if (main_actor->gate_byte() != 1) goto finish;
        RUN(0x80109B10, 0x80109B58, section::point_in_window_and_box(chain->position(), plank, pose, dx, dy));
        if (!passed()) goto finish;
        BLOCK(0x80109B78, 7);
        RUN(0x80109B94, 0x80109BB0, section::end_vector(plank, pose, end_x_part, end_y_part, 60));
        pushed_below = 0;
        end_x_size = magnitude(end_x_part), end_y_size = magnitude(end_y_part);
        switch (plank_class(end_x_size, end_y_size)) {
            case steep:
                goto steep_span;
            case level:
                goto level_line;
            case upright:
                goto upright_line;
            case shallow:
                break;
        }

        BLOCK(0x80109CA0, 10);
        if (beyond_end(magnitude(dx), end_x_size)) goto finish;
        BLOCK(0x80109CC8, 16);
        offset = line_offset(dx, end_y_part, end_x_part);
        goto y_band;
    steep_span:
        BLOCK(0x80109D08, 10);
        if (beyond_end(magnitude(dy), end_y_size)) goto finish;
        BLOCK(0x80109D30, 16);
        offset = line_offset(dy, end_x_part, end_y_part);  // taken from the centre's x
        goto x_band;
    level_line:
        BLOCK(0x80109D70, 2);
        offset = 0;
        goto y_band;
    upright_line:
        BLOCK(0x80109D78, 2);
        offset = 0;
        goto x_band;

        // Shallow and level planks: the band from the line's y - 64 to + 64.
    y_band:
        BLOCK(0x80109D80, 12);
        {
            const s32 y = u16(chain->y()), centre_y = u16(pose->y()), bottom_extent = u16(chain->bottom_extent());
            const s32 s = (y - (centre_y - offset) + face_distance + bottom_extent) & 0xFFFF;
            if (chain->height() + band_width < s) goto finish;
        }
        BLOCK(0x80109DB0, 4);
        if (chain->byte_5F() != push_below_allowed) goto y_band_angle_byte;
        BLOCK(0x80109DC0, 6);
        {
            const s32 centre_y = s16(pose->y()), y = chain->y();
            if (centre_y - s16(offset) >= y) goto y_band_angle_byte;
        }
        BLOCK(0x80109DD8, 12);
        {
            const s32 centre_y = u16(pose->y()), height = u16(chain->height()),
                      bottom_extent = u16(chain->bottom_extent());
            chain->y() = centre_y - offset + face_distance + height - bottom_extent;
        }
        pushed_below = 1;
    y_band_angle_byte:
        JOIN(0x80109E08, 6);
        plank_angle_byte = (u16(pose->angle()) >> 4) & 0xFF;
        if (s16(dx) < 0) goto turned;
        goto read_direction_code;

        // Steep and upright planks: the band from the line's x - 64 to + 64. No position is written.
    x_band:
        BLOCK(0x80109E20, 12);
        {
            const s32 x = u16(chain->x()), centre_x = u16(pose->x()), right_extent = u16(chain->right_extent());
            const s32 s = (x - (centre_x - offset) + face_distance + right_extent) & 0xFFFF;
            if (chain->box_width() + band_width < s) goto finish;
        }
        BLOCK(0x80109E50, 6);
        plank_angle_byte = (u16(pose->angle()) >> 4) & 0xFF;
        if (s16(end_y_part) <= 0) goto end_y_not_positive;
        BLOCK(0x80109E68, 3);
        if (s16(dy) > 0) goto turned;
        goto read_direction_code;
    end_y_not_positive:
        BLOCK(0x80109E74, 3);
        if (s16(dy) >= 0) goto read_direction_code;
    turned:
        BLOCK(0x80109E80, 2);
        plank_angle_byte = (plank_angle_byte + 128) & 0xFF;

    read_direction_code:
        JOIN(0x80109E88, 6);
        v1 = chain->direction_code();
        if ((v1 & bit_0x08) != 0) goto direction_64_code;
        BLOCK(0x80109EA0, 6);
        direction = direction_bytes[v1 & 7];
        goto choose_speed;
    direction_64_code:
        BLOCK(0x80109EB8, 2);
        direction = direction_64;
    choose_speed:
        JOIN(0x80109EC0, 10);
        speed = chain->byte_5E() != 0 ? larger_plank_speed : plank_speed;
        if (((direction - plank_angle_byte) & 0xFF) >= 128) goto negative_speed;
        BLOCK(0x80109EE8, 3);
        plank->speed() = speed;
        goto call_8001E860;
    negative_speed:
        BLOCK(0x80109EF4, 3);
        plank->speed() = negated(speed);
    call_8001E860:
        JOIN(0x80109F00, 18);
        CALL(resident_8001E860(chain, plank, pose, pushed_below != 0 ? pushed_below_a3 : 0), 0x80109F48, 2);
        object_pass_cursor = 0;

    finish:
        JOIN(0x80109F50, 11);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::plank_contacts

BODY(stage_m, func_80109ACC, stage_m::plank_contacts::chain_record_meets_plank());
