// Whether an actor's reference point can take hold of a turning segment, and attaching it there: at an end of a
// shallow segment, or along a steep one.
#include "overlays/stage-d/contact-geometry/turning_segment.h"
#include "runtime/wide_screen.h"

namespace stage_d::geometry {
namespace {

/// Values of the actor's attach state.
struct AttachState {
    enum : u8 { along_steep = 6, at_shallow_end = 8 };
};

constexpr s32 lengthwise_window = 600;  // of the reference point in x, behind the link point only
constexpr s32 height_window = 64;       // of the reference point about a shallow segment
constexpr s32 end_reach = 85;           // the reference point must be nearer a shallow segment's end than this
constexpr s32 least_end_margin = 32;    // and no nearer than this to a steep one's
constexpr s32 end_height_offset = -32;  // the actor's height offset at a shallow segment's end
constexpr s32 side_offset = 96;         // of the actor from a steep segment
constexpr s32 z_window = 128;           // of the reference point about a steep segment, widened on one side
constexpr s32 no_side_low = 1152, no_side_high = 2944;  // a steep segment turned within these has side value 0
constexpr s32 side_value = 60;
constexpr s32 end_margin = 100;  // taken off a steep segment's half-length for the limit along it

/// a0 the actor, a1 the segment, a2 its link. Answers 1 when the actor is attached.
Answer attach_to_segment() {
    constexpr Frame frame{56, 0x18, s0, s1, s2, s3, s4, s5, s6, ra};
    constexpr Ref<MainActor> actor{s0};
    constexpr Ref<Segment> segment{s1};
    constexpr Ref<Link> link{s2};
    constexpr Int length{t0}, width{t1};  // of the boxes, until the segment's end is known
    constexpr Int dz{s3}, dy{s4}, end_z{s5}, end_y{s6}, lower{s3}, size_z{t0}, size_y{t1}, lie{t2};
    constexpr Int product{t3}, divisor{t4}, from_wall{t5}, far_side{t6}, rise{t7}, side_q{v1}, reach{a0};
    constexpr Local<u16> margin{0x10}, level{0x12}, crossing{0x14};

    ROUTINE(0x80110584, 44) {
        frame.open();
        actor = a0, segment = a1, link = a2;
        if (!in_contact_window(u16(actor->reference_point_x()) - u16(link->x()), lengthwise_window, lengthwise_window))
            goto refused;
        dz = u16(actor->reference_point_z()) - u16(link->z());
        length = u16(segment->reach());  // read once for both boxes, before their bound
        width = segment->half_82();
        if (!in_contact_window(dz, length, width)) goto refused;
        dy = u16(actor->reference_point_y()) - u16(link->y());
        if (!in_contact_window(dy, length, width)) goto refused;
        CALL(resident_cos(link->angle_0C()), 0x80110634, 7);
        end_z = end_z_of(segment, v0);
        CALL(resident_sin(link->angle_0C()), 0x80110650, 17);
        end_y = end_y_of(segment, v0);
        size_z = end_z;
        if (h(end_z) < 0) {
            BLOCK(0x80110694, 1);
            size_z = -end_z;
        }
        JOIN(0x80110698, 22);
        size_y = size_of(end_y);
        lie = lie_of(size_z, size_y);
        if (lie == Lie::shallow) {
            BLOCK(0x801106F0, 32);
            margin = size_of(dz);
            if (h(size_z) < h(margin)) goto refused;
            product = mul(h(end_y), h(dz));
            divisor = h(end_z);
            RUN(0x80110770, 0x80110788, checked_divide(product, divisor));
            JOIN(0x8011078C, 9);
            level = quotient();
            goto shallow;
        }
        if (lie == Lie::level) {
            BLOCK(0x801107B0, 12);
            margin = size_of(dz);
            if (h(size_z) < h(margin)) goto refused;
            level = 0;
            goto shallow;
        }
        if (lie == Lie::steep) {
            BLOCK(0x801107E0, 27);
            margin = size_of(dy);
            if (h(size_y) < h(margin)) goto refused;
            product = mul(h(end_z), h(dy));
            divisor = -h(end_y);
            RUN(0x8011084C, 0x80110864, checked_divide(product, divisor));
            JOIN(0x80110868, 4);
            crossing = quotient();
            goto steep;
        }
        BLOCK(0x80110878, 12);
        margin = size_of(dy);
        if (h(size_y) < h(margin)) goto refused;
        crossing = 0;
        goto steep;

    shallow:
        BLOCK(0x801108A8, 18);
        if (actor->attach_state() == AttachState::along_steep) goto refused;
        {
            const s32 point_y = u16(actor->reference_point_y());  // then the link's y, then the segment's y at its z
            const s32 link_y = u16(link->y());
            if (!in_contact_window(point_y - (link_y - level), height_window, 2 * height_window)) goto refused;
        }
        BLOCK(0x801108F0, 9);
        margin = size_z - margin;
        if (margin >= end_reach) goto refused;
        // only the end on the side that the actor faces
        if ((h(dz) < 0) == bool(actor->side() & 1)) goto refused;
        BLOCK(0x80110968, 36);
        segment->contact() = 1;
        segment->half_60() = dz;
        actor->half_156() = end_height_offset;
        actor->half_152() = h(dz) > 0 ? -u16(segment->reach()) : u16(segment->reach());
        contact_part_ptr = link;
        contact_object_ptr = segment;
        actor->attach_state() = AttachState::at_shallow_end;
        object_pass_cursor = 0;
        v0 = 1;
        goto finish;

    refused:
        BLOCK(0x80110914, 2);
        v0 = 0;
        goto finish;

    steep:
        BLOCK(0x8011091C, 7);
        from_wall = (actor->side() & 1) ? side_offset : -side_offset;
        far_side = h(link->z()) + h(crossing) < actor->z() + from_wall;
        if (!far_side) {
            BLOCK(0x80110938, 12);
            if (!in_contact_window(u16(actor->reference_point_z()) - (crossing + u16(link->z())), z_window,
                                   2 * z_window))
                goto refused;
            margin = size_y - margin;
            if (margin < least_end_margin) goto refused;
        } else {
            BLOCK(0x801109F8, 36);
            if (!in_widened_range(
                    u16(widened_offset(u16(actor->reference_point_z()) - (crossing + u16(link->z())), z_window)),
                    2 * z_window + 1))
                goto refused;
            margin = size_y - margin;
            if (margin < least_end_margin) goto refused;
        }
        BLOCK(0x80110A88, 3);
        rise = u16(actor->y()) - u16(link->y());
        product = mul(h(end_z), h(rise));
        divisor = -h(end_y);
        RUN(0x80110A94, 0x80110AAC, checked_divide(product, divisor));
        JOIN(0x80110AB0, 2);
        crossing = quotient();
        if (far_side) {
            BLOCK(0x80110AB8, 18);
            actor->half_152() = crossing + side_offset;
        } else {
            BLOCK(0x80110B00, 16);
            actor->half_152() = crossing - side_offset;
        }
        actor->half_156() = rise;
        JOIN(0x80110B40, 24);
        side_q = 0;
        if (!is_between(u16(link->angle_0C()) & angle_mask, no_side_low, no_side_high)) {
            BLOCK(0x80110BA0, 6);
            side_q = actor->side() != 0 ? -side_value : side_value;
        }
        JOIN(0x80110BB8, 6);
        segment->half_60() = side_q;
        segment->contact() = 1;
        actor->motion_x() = 0;
        CALL(resident_cos(link->angle_0C()), 0x80110BD0, 5);
        actor->motion_z() = v0 >> 4;
        CALL(resident_sin(link->angle_0C()), 0x80110BE4, 7);
        actor->motion_y() = v0 >> 4;
        lower = u16(actor->y()) - u16(link->y());
        CALL(resident_sin(link->angle_0C()), 0x80110C00, 22);
        reach = fixed_mul(segment->reach() - end_margin, v0);
        if (h(reach) > 0) reach = -reach;
        // an offset that reaches beyond the segment's lower end is limited to it
        if (h(lower) < 0 && h(reach) >= h(lower)) actor->half_156() = reach;
        v0 = 1;
        if (actor->attach_state() != AttachState::along_steep) {
            BLOCK(0x80110C58, 8);
            actor->attach_state() = AttachState::along_steep;
            contact_part_ptr = link;
            contact_object_ptr = segment;
            object_pass_cursor = 0;
            v0 = 1;
        }
    finish:
        JOIN(0x80110C78, 10);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::geometry

BODY(stage_d, func_80110584, geometry::attach_to_segment());
