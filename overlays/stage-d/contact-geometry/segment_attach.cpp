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

constexpr s32 lengthwise_window = 600;  // the reference point's x less the link's passes in -600..0
constexpr s32 height_window = 64;       // of the reference point about a shallow segment
constexpr s32 end_margin_limit = 85;    // a shallow segment's end margin must stay below this
constexpr s32 least_end_margin = 32;    // and a steep one's must reach this
constexpr s32 end_y_offset = -32;       // the actor's y offset at a shallow segment's end
constexpr s32 side_offset = 96;         // of the actor from a steep segment
constexpr s32 z_window = 128;           // of the reference point about a steep segment, widened on one side
constexpr s32 no_side_low = 1152, no_side_high = 2944;  // a steep segment turned within these has side value 0
constexpr s32 side_value = 60;
constexpr s32 n_length_less = 100;  // the limit n comes from a steep segment's half-length less this

/// a0 the actor, a1 the segment, a2 its link. Answers 1 when the actor is attached.
Answer attach_to_segment() {
    constexpr Frame frame{56, 0x18, s0, s1, s2, s3, s4, s5, s6, ra};
    constexpr Ref<MainActor> actor{s0};
    constexpr Ref<Segment> segment{s1};
    constexpr Ref<Link> link{s2};
    constexpr Int length{t0}, bound{t1};  // of the boxes, until the segment's end is known
    constexpr Int dz{s3}, dy{s4}, end_z{s5}, end_y{s6}, e{s3}, size_z{t0}, size_y{t1}, k{t2};
    constexpr Int product{t3}, divisor{t4}, off{t5}, case_a{t6}, dy2{t7}, side_q{v1}, n{a0};
    constexpr Local<u16> margin{0x10}, segment_y{0x12}, segment_z{0x14};

    ROUTINE(0x80110584, 44) {
        frame.open();
        actor = a0, segment = a1, link = a2;
        if (!in_contact_window(u16(actor->reference_point_x()) - u16(link->x()), lengthwise_window, lengthwise_window))
            goto refused;
        dz = u16(actor->reference_point_z()) - u16(link->z());
        length = u16(segment->half_length());  // read once for both boxes, before their bound
        bound = segment->window_bound();
        if (!in_contact_window(dz, length, bound)) goto refused;
        dy = u16(actor->reference_point_y()) - u16(link->y());
        if (!in_contact_window(dy, length, bound)) goto refused;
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
        k = class_of(size_z, size_y);
        if (k == Class::shallow) {
            BLOCK(0x801106F0, 32);
            margin = size_of(dz);
            if (h(size_z) < h(margin)) goto refused;
            product = mul(h(end_y), h(dz));
            divisor = h(end_z);
            RUN(0x80110770, 0x80110788, checked_divide(product, divisor));
            JOIN(0x8011078C, 9);
            segment_y = quotient();
            goto shallow;
        }
        if (k == Class::horizontal) {
            BLOCK(0x801107B0, 12);
            margin = size_of(dz);
            if (h(size_z) < h(margin)) goto refused;
            segment_y = 0;
            goto shallow;
        }
        if (k == Class::steep) {
            BLOCK(0x801107E0, 27);
            margin = size_of(dy);
            if (h(size_y) < h(margin)) goto refused;
            product = mul(h(end_z), h(dy));
            divisor = -h(end_y);
            RUN(0x8011084C, 0x80110864, checked_divide(product, divisor));
            JOIN(0x80110868, 4);
            segment_z = quotient();
            goto steep;
        }
        BLOCK(0x80110878, 12);
        margin = size_of(dy);
        if (h(size_y) < h(margin)) goto refused;
        segment_z = 0;
        goto steep;

    shallow:
        BLOCK(0x801108A8, 18);
        if (actor->attach_state() == AttachState::along_steep) goto refused;
        {
            const s32 point_y = u16(actor->reference_point_y());  // then the link's y, then the segment's y at its z
            const s32 link_y = u16(link->y());
            if (!in_contact_window(point_y - (link_y - segment_y), height_window, 2 * height_window)) goto refused;
        }
        BLOCK(0x801108F0, 9);
        margin = size_z - margin;
        if (margin >= end_margin_limit) goto refused;
        // only the end on the side that bit 0 of the actor's side byte selects
        if ((h(dz) < 0) == bool(actor->side() & 1)) goto refused;
        BLOCK(0x80110968, 36);
        segment->byte_29() = 1;
        segment->half_60() = dz;
        actor->y_offset_from_parent() = end_y_offset;
        actor->z_offset_from_parent() = h(dz) > 0 ? -u16(segment->half_length()) : u16(segment->half_length());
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
        off = (actor->side() & 1) ? side_offset : -side_offset;
        case_a = h(link->z()) + h(segment_z) < actor->z() + off;
        if (!case_a) {
            BLOCK(0x80110938, 12);
            if (!in_contact_window(u16(actor->reference_point_z()) - (segment_z + u16(link->z())), z_window,
                                   2 * z_window))
                goto refused;
            margin = size_y - margin;
            if (margin < least_end_margin) goto refused;
        } else {
            BLOCK(0x801109F8, 36);
            if (!in_widened_range(
                    u16(widened_offset(u16(actor->reference_point_z()) - (segment_z + u16(link->z())), z_window)),
                    2 * z_window + 1))
                goto refused;
            margin = size_y - margin;
            if (margin < least_end_margin) goto refused;
        }
        BLOCK(0x80110A88, 3);
        dy2 = u16(actor->y()) - u16(link->y());
        product = mul(h(end_z), h(dy2));
        divisor = -h(end_y);
        RUN(0x80110A94, 0x80110AAC, checked_divide(product, divisor));
        JOIN(0x80110AB0, 2);
        segment_z = quotient();
        if (case_a) {
            BLOCK(0x80110AB8, 18);
            actor->z_offset_from_parent() = segment_z + side_offset;
        } else {
            BLOCK(0x80110B00, 16);
            actor->z_offset_from_parent() = segment_z - side_offset;
        }
        actor->y_offset_from_parent() = dy2;
        JOIN(0x80110B40, 24);
        side_q = 0;
        if (!is_between(u16(link->angle_0C()) & angle_mask, no_side_low, no_side_high)) {
            BLOCK(0x80110BA0, 6);
            side_q = actor->side() != 0 ? -side_value : side_value;
        }
        JOIN(0x80110BB8, 6);
        segment->half_60() = side_q;
        segment->byte_29() = 1;
        actor->motion_x() = 0;
        CALL(resident_cos(link->angle_0C()), 0x80110BD0, 5);
        actor->motion_z() = v0 >> 4;
        CALL(resident_sin(link->angle_0C()), 0x80110BE4, 7);
        actor->motion_y() = v0 >> 4;
        e = u16(actor->y()) - u16(link->y());
        CALL(resident_sin(link->angle_0C()), 0x80110C00, 22);
        n = fixed_mul(segment->half_length() - n_length_less, v0);
        if (h(n) > 0) n = -n;
        // a y offset that reaches beyond n is limited to n
        if (h(e) < 0 && h(n) >= h(e)) actor->y_offset_from_parent() = n;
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
