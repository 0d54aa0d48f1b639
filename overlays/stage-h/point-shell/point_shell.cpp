// The point shell: a fixed pseudo-random set of 32 points on spheres about the origin, each with a colour word,
// which the point drawer reads. The generator starts from the same seed on every call, so the
// tables come out the same each time.
#include "game/stage-h/point_shell.h"

namespace stage_h::point_shell {
namespace {

constexpr u32 seed = 0xEDCBA987;
constexpr s32 least_radius = 64, least_colour_value = 192;
constexpr u32 radius_mask = 0xFF, colour_mask = 63;

/// Fills shell_points and shell_colours.
Answer fill_point_shell() {
    constexpr Frame frame{72, 32, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};
    constexpr Local<Address> colour_cursor{24};
    constexpr Int generator{s4}, multiplier{s6}, point_number{fp};  // next(s) = s x multiplier + 1
    constexpr Cursor<ShortVector> point{s7, s5, 4};
    constexpr Int point_z{s5};  // the point's z half, which the cursor keeps four bytes on
    constexpr Int radius{s0}, t{s0}, s_1{s1}, x{s1}, s_2{s2}, y{s3};  // s_1 to s_3: the generator's S1 to S3

    ROUTINE(0x80113330, 22) {
        frame.open();
        generator = seed;
        multiplier = 0x7D2B89DD;
        colour_cursor = shell_colours.address;
        point = shell_points.address;
        point_number = 0;
        do {
            JOIN(0x80113388, 24);
            radius = (generator & radius_mask) + least_radius;
            // Four steps of the generator for each point; the products go through a1.
            a1 = mul(generator, multiplier);
            s_1 = a1 + 1;
            a1 = mul(s_1, multiplier);
            s_2 = a1 + 1;
            a1 = mul(s_2, multiplier);
            {
                const u32 s_3 = a1 + 1;
                a1 = mul(s_3, multiplier);
                generator = a1 + 1;
                const u32 value = (s_3 & colour_mask) + least_colour_value;
                at<u32>(colour_cursor) = value | value << 8;
            }
            CALL(resident_sin(s_1), 0x801133E8, 5);
            a1 = mul(v0, radius);
            y = s32(a1) >> 12;
            CALL(resident_cos(s_1), 0x801133FC, 5);
            a1 = mul(v0, radius);
            t = s32(a1) >> 12;
            CALL(resident_sin(s_2), 0x80113410, 5);
            a1 = mul(v0, t);
            x = s32(a1) >> 12;
            CALL(resident_cos(s_2), 0x80113424, 14);
            a1 = mul(v0, t);
            colour_cursor = colour_cursor + 4;
            point->x() = x;
            point->y() = y;
            at<s16>(point_z) = s32(a1) >> 12;
            ++point;
            point_number = point_number + 1;
        } while (s32(point_number) < shell_point_count);
        BLOCK(0x8011345C, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::point_shell

BODY(stage_h, func_80113330, stage_h::point_shell::fill_point_shell());
