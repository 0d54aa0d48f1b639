// A plank made solid for an actor: the actor lands on its upper face or hits its lower face, or, at a steep plank,
// is pushed off the side that its reference point lies on.
#include "overlays/stage-m/plank-contacts/plank.h"

namespace stage_m::plank_contacts {
namespace {

/// Bit 0 of the actor's launch_phase: while it is set the actor does not land on planks.
constexpr u8 no_landing_bit = 1;

/// a0: the actor, a1: the plank, a2: its pose. No result.
Answer make_plank_solid() {
    constexpr Frame frame{56, 24, s0, s1, s2, s3, s4, s5, s6, ra};
    constexpr Ref<MainActor> actor{s1};  // the actor record: MainActor's fields reach its offsets
    constexpr Ref<PlankObject> plank{s6};
    constexpr Ref<PlankPose> pose{s4};
    constexpr Int dx{s5}, dy{s3}, end_x_part{s0}, end_y_part{s2};
    constexpr Int end_x_size{t0}, end_y_size{t1}, line{t2}, point{t3}, motion_y{v1};
    constexpr Int line_centre_y{a1};  // as the line's test read it, still in a1 at the landing's resident_80022C78 call
    constexpr Local<s32> line_y_offset{16},
        line_x_offset{20};  // the line's y offset at the actor's x; its x offset at the actor's y

    ROUTINE(0x80109630, 16) {
        frame.open();
        actor = a0, plank = a1, pose = a2;
        if (actor->gate_byte() != 1) goto finish;
        RUN(0x80109670, 0x801096B8, section::point_in_window_and_box(actor->position(), plank, pose, dx, dy));
        if (!passed()) goto finish;
        BLOCK(0x801096D8, 6);
        RUN(0x801096F0, 0x8010970C, section::end_vector(plank, pose, end_x_part, end_y_part, 40));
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

        BLOCK(0x801097AC, 10);
        if (beyond_end(magnitude(dx), end_x_size)) goto finish;
        BLOCK(0x801097D4, 16);
        line_y_offset = line_offset(dx, end_y_part, end_x_part);
        goto vertical;
    steep_span:
        BLOCK(0x80109814, 10);
        if (beyond_end(magnitude(dy), end_y_size)) goto finish;
        BLOCK(0x8010983C, 16);
        line_x_offset = divide(mul(s16(dy), s16(end_x_part)), negated(s16(end_y_part)));
        goto horizontal;
    level_line:
        BLOCK(0x8010987C, 2);
        line_y_offset = 0;
        goto vertical;
    upright_line:
        BLOCK(0x80109884, 2);
        line_x_offset = 0;
        goto horizontal;

        // Shallow and level planks: solid along y, within 64 of the line.
    vertical:
        BLOCK(0x8010988C, 12);
        {
            const s32 y = actor->y();
            line_centre_y = s16(pose->y());
            const s32 offset = line_y_offset;
            point = y;
            line = line_centre_y - offset;
            if (y - face_distance >= line) goto lower_face;
        }
        BLOCK(0x801098BC, 10);
        if (point + actor->bottom_extent() < line - face_distance) goto finish;
        BLOCK(0x801098E4, 4);
        if ((actor->launch_phase() & no_landing_bit) != 0) goto finish;
        BLOCK(0x801098F4, 26);
        {
            const s32 centre_y = u16(pose->y()), offset = line_y_offset, bottom_extent = u16(actor->bottom_extent());
            actor->y() = centre_y - offset - face_distance - bottom_extent;
        }
        plank->contact_offset() = dx;
        CALL(resident_80022C78(actor, line_centre_y), 0x8010995C, 3);
        CALL(resident_cos(pose->angle()), 0x80109968, 6);
        actor->motion_x() = s32(v0) >> 4;
        actor->motion_z() = 0;
        CALL(resident_sin(pose->angle()), 0x80109980, 8);
        actor->motion_y() = s32(v0) >> 4;
        actor->plank_angle() = u16(pose->angle());
        plank->contact() = 1;
        goto finish;

    lower_face:
        BLOCK(0x801099A0, 10);
        {
            const s32 height = actor->height(), bottom_extent = actor->bottom_extent();
            if (line + face_distance < point - (height - bottom_extent)) goto finish;
        }
        BLOCK(0x801099C8, 14);
        under_face_contact_mark = 4;
        motion_y = actor->motion_y();
        {
            const s32 centre_y = u16(pose->y()), offset = line_y_offset, height = u16(actor->height()),
                      bottom_extent = u16(actor->bottom_extent());
            actor->y() = centre_y - offset + face_distance + height - bottom_extent;
        }
        if (s16(motion_y) >= 0) goto finish;
        BLOCK(0x80109A00, 2);
        actor->motion_y() = 0;
        goto finish;

        // Steep and upright planks: solid along x, 96 either side of the line. A point on the line is left of it.
    horizontal:
        BLOCK(0x80109A08, 8);
        {
            const s32 x = actor->x(), centre_x = s16(pose->x()), offset = line_x_offset;
            point = x;
            line = centre_x + offset;
            if (line >= x) goto left_of_line;
        }
        BLOCK(0x80109A28, 8);
        {
            const s32 right_extent = actor->right_extent(), width = actor->box_width();
            if (line + side_distance < point + right_extent - width) goto finish;
        }
        BLOCK(0x80109A48, 10);
        {
            const s32 centre_x = u16(pose->x()), offset = line_x_offset, width = u16(actor->box_width()),
                      right_extent = u16(actor->right_extent());
            actor->x() = centre_x + offset + side_distance + width - right_extent;
        }
        goto finish;
    left_of_line:
        BLOCK(0x80109A70, 8);
        if (point + actor->right_extent() < line - side_distance) goto finish;
        BLOCK(0x80109A90, 5);
        {
            const s32 centre_x = u16(pose->x()), offset = line_x_offset, right_extent = u16(actor->right_extent());
            actor->x() = centre_x + offset - side_distance - right_extent;
        }

    finish:
        JOIN(0x80109AA4, 10);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::plank_contacts

BODY(stage_m, func_80109630, stage_m::plank_contacts::make_plank_solid());
