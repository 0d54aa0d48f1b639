// A grab test of an actor's hand against the ends of a shallow or level plank. A hand near the plank line and near
// an end, on the side that the actor's side bit allows, grabs it: the plank goes into grab_object_ptr and its pose into
// grab_pose_ptr, and the walk that found it ends there.
#include "overlays/stage-m/plank-contacts/plank.h"

namespace stage_m::plank_contacts {
namespace {

constexpr u32 hand_band = 2 * face_distance;  // the hand lies within 64 of the plank line
constexpr u32 end_reach = 85;                 // and less than this in x from the plank's end
constexpr s32 grab_offset_30 = 30;            // the grab offset is r - 30 or 30 - r
constexpr u8 grab_164_value = 8;              // +0x164 on a grab

/// a0: the actor, a1: the plank, a2: its pose. v0 = 1 when the actor grabbed the plank, else 0.
Answer grab_plank() {
    constexpr Frame frame{56, 24, s0, s1, s2, s3, s4, s5, s6, ra};
    constexpr Ref<MainActor> actor{s3};  // the actor record: MainActor's fields reach its offsets
    constexpr Ref<PlankObject> plank{s4};
    constexpr Ref<PlankPose> pose{s5};
    constexpr Int dx{s0}, dy{s1}, end_x_part{s2}, end_y_part{s6};
    constexpr Int end_x_size{t0}, end_y_size{t1};
    // The line's x offset at the hand's y, the magnitude of dx or dy, and the line's y offset at the hand's x.
    constexpr Local<s16> line_x_offset{16}, distance_size{18}, line_y_offset{20};

    ROUTINE(0x80109F7C, 16) {
        frame.open();
        actor = a0, plank = a1, pose = a2;
        if (actor->gate_byte() != 1) goto no_grab;
        RUN(0x80109FBC, 0x8010A004, section::point_in_window_and_box(actor->hand_point(), plank, pose, dx, dy));
        if (!passed()) goto no_grab;
        BLOCK(0x8010A024, 6);
        RUN(0x8010A03C, 0x8010A058, section::end_vector(plank, pose, end_x_part, end_y_part, 60));
        end_x_size = magnitude(end_x_part), end_y_size = magnitude(end_y_part);
        switch (plank_class(end_x_size, end_y_size)) {
            case steep:
                goto steep_span;
            case level:
                goto level_span;
            case upright:
                goto upright_line;
            case shallow:
                break;
        }

        BLOCK(0x8010A148, 10);
        {
            const s32 size = magnitude(dx);
            distance_size = size;
            if (beyond_end(size, end_x_size)) goto no_grab;
        }
        BLOCK(0x8010A170, 16);
        line_y_offset = line_offset(dx, end_y_part, end_x_part);
        goto near_line;
        // A steep or upright plank returns 0.
    steep_span:
        BLOCK(0x8010A1B0, 10);
        {
            const s32 size = magnitude(dy);
            distance_size = size;
            if (beyond_end(size, end_y_size)) goto no_grab;
        }
        BLOCK(0x8010A1D8, 16);
        line_x_offset = divide(mul(s16(dy), s16(end_x_part)), negated(s16(end_y_part)));
        goto no_grab;
    level_span:
        BLOCK(0x8010A218, 10);
        {
            const s32 size = magnitude(dx);
            distance_size = size;
            if (beyond_end(size, end_x_size)) goto no_grab;
        }
        BLOCK(0x8010A240, 2);
        line_y_offset = 0;
        goto near_line;
    upright_line:
        BLOCK(0x8010A248, 2);
        line_x_offset = 0;
        goto no_grab;

    near_line:
        BLOCK(0x8010A250, 12);
        {
            const s32 y = u16(actor->hand_point_y()), centre_y = u16(pose->y()), offset = line_y_offset;
            if (u32((y - (centre_y - offset) + face_distance) & 0xFFFF) > hand_band) goto no_grab;
        }
        BLOCK(0x8010A280, 8);
        {
            const s32 size = u16(distance_size.get());
            if (u32((end_x_size - size) & 0xFFFF) >= end_reach) goto no_grab;
        }
        BLOCK(0x8010A2A0, 6);
        v1 = actor->side_bit() & 1;
        if (s16(dx) >= 0) goto right_of_centre;
        BLOCK(0x8010A2B8, 4);
        if (v1 != 0) goto no_grab;
        goto grab;
    right_of_centre:
        BLOCK(0x8010A2C8, 4);
        if (v1 == 0) goto no_grab;

    grab:
        BLOCK(0x8010A2D8, 14);
        plank->contact() = 1;
        plank->contact_offset() = dx;
        actor->half_156() = 0;
        if (s16(dx) <= 0) goto dx_not_positive;
        BLOCK(0x8010A310, 4);
        actor->grab_offset() = grab_offset_30 - u16(plank->half_length());
        goto record_grab;
    dx_not_positive:
        BLOCK(0x8010A320, 4);
        actor->grab_offset() = u16(plank->half_length()) - grab_offset_30;
    record_grab:
        JOIN(0x8010A330, 16);
        grab_pose_ptr = pose;
        grab_object_ptr = plank;
        actor->byte_164() = grab_164_value;
        object_pass_cursor = 0;
        v0 = 1;
        goto finish;

    no_grab:
        BLOCK(0x8010A370, 14);
        v0 = 0;
    finish:
        JOIN(0x8010A3A8, 10);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::plank_contacts

BODY(stage_m, func_80109F7C, stage_m::plank_contacts::grab_plank());
