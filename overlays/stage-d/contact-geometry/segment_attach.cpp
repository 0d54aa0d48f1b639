// Whether an actor's reference point can take hold of a turning segment, and attaching it there: at an end of a
// shallow segment, or along a steep one.
#include "overlays/stage-d/contact-geometry/turning_segment.h"
#include "runtime/wide_screen.h"

namespace stage_d::geometry {
namespace {

/// Values of the actor's hold state.
struct Hold {
    enum : u8 { along_steep = 6, at_shallow_end = 8 };
};

constexpr s32 lengthwise_window = 600;  // of the reference point in x, behind the link point only
constexpr s32 height_window = 64;       // of the reference point about a shallow segment
constexpr s32 end_reach = 85;           // the reference point must be nearer a shallow segment's end than this
constexpr s32 end_clearance = 32;       // and farther than this from a steep one's
constexpr s32 hang_height = -32;        // below a shallow segment's end
constexpr s32 side_offset = 96;         // of the actor from a steep segment
constexpr s32 z_window = 128;           // of the reference point about a steep segment, widened on one side
constexpr s32 level_turn_low = 1152, level_turn_high = 2944;  // a steep segment turned within these is upright
constexpr s32 side_hold = 60;
constexpr s32 end_margin = 100;  // of a steep segment, below which the actor may not hang

/// a0 the actor, a1 the segment, a2 its pivot. Answers 1 when the actor is attached.
Answer attach_to_segment() {
    constexpr Frame frame{56, 0x18, s0, s1, s2, s3, s4, s5, s6, ra};
    constexpr Ref<Player> actor{s0};
    constexpr Ref<Segment> segment{s1};
    constexpr Ref<Link> pivot{s2};
    constexpr Int length{t0}, width{t1};  // of the boxes, until the segment's end is known
    constexpr Int dz{s3}, dy{s4}, end_z{s5}, end_y{s6}, lower{s3}, size_z{t0}, size_y{t1}, lie{t2};
    constexpr Int product{t3}, divisor{t4}, from_wall{t5}, far_side{t6}, rise{t7}, hold{v1}, reach{a0};
    constexpr Local<u16> margin{0x10}, level{0x12}, crossing{0x14};

    ROUTINE(0x80110584, 44) {
        frame.open();
        actor = a0, segment = a1, pivot = a2;
        if (!in_contact_window(u16(actor->reference_point_x()) - u16(pivot->x()), lengthwise_window, lengthwise_window))
            goto refused;
        dz = u16(actor->reference_point_z()) - u16(pivot->z());
        length = u16(segment->reach());  // read once for both boxes, before their bound
        width = segment->half_82();
        if (!in_contact_window(dz, length, width)) goto refused;
        dy = u16(actor->reference_point_y()) - u16(pivot->y());
        if (!in_contact_window(dy, length, width)) goto refused;
        CALL(resident_cos(pivot->angle_0C()), 0x80110634, 7);
        end_z = end_z_of(segment, v0);
        CALL(resident_sin(pivot->angle_0C()), 0x80110650, 17);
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
        if (actor->contact_code() == Hold::along_steep) goto refused;
        {
            const s32 point_y = u16(actor->reference_point_y());  // then the pivot's y, then the level under the hand
            const s32 pivot_y = u16(pivot->y());
            if (!in_contact_window(point_y - (pivot_y - level), height_window, 2 * height_window)) goto refused;
        }
        BLOCK(0x801108F0, 9);
        margin = size_z - margin;
        if (margin >= end_reach) goto refused;
        // only the end on the side that the actor faces
        if ((h(dz) < 0) == bool(actor->side() & 1)) goto refused;
        BLOCK(0x80110968, 36);
        segment->contact() = 1;
        segment->hold_offset() = dz;
        actor->half_156() = hang_height;
        actor->half_152() = h(dz) > 0 ? -u16(segment->reach()) : u16(segment->reach());
        contact_part_ptr = pivot;
        contact_object_ptr = segment;
        actor->contact_code() = Hold::at_shallow_end;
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
        far_side = h(pivot->z()) + h(crossing) < actor->z() + from_wall;
        if (!far_side) {
            BLOCK(0x80110938, 12);
            if (!in_contact_window(u16(actor->reference_point_z()) - (crossing + u16(pivot->z())), z_window,
                                   2 * z_window))
                goto refused;
            margin = size_y - margin;
            if (margin < end_clearance) goto refused;
        } else {
            BLOCK(0x801109F8, 36);
            if (!in_widened_range(
                    u16(widened_offset(u16(actor->reference_point_z()) - (crossing + u16(pivot->z())), z_window)),
                    2 * z_window + 1))
                goto refused;
            margin = size_y - margin;
            if (margin < end_clearance) goto refused;
        }
        BLOCK(0x80110A88, 3);
        rise = u16(actor->y()) - u16(pivot->y());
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
        hold = 0;
        if (!is_between(u16(pivot->angle_0C()) & angle_mask, level_turn_low, level_turn_high)) {
            BLOCK(0x80110BA0, 6);
            hold = actor->side() != 0 ? -side_hold : side_hold;
        }
        JOIN(0x80110BB8, 6);
        segment->hold_offset() = hold;
        segment->contact() = 1;
        actor->motion_x() = 0;
        CALL(resident_cos(pivot->angle_0C()), 0x80110BD0, 5);
        actor->motion_z() = v0 >> 4;
        CALL(resident_sin(pivot->angle_0C()), 0x80110BE4, 7);
        actor->vertical_speed() = v0 >> 4;
        lower = u16(actor->y()) - u16(pivot->y());
        CALL(resident_sin(pivot->angle_0C()), 0x80110C00, 22);
        reach = fixed_mul(segment->reach() - end_margin, v0);
        if (h(reach) > 0) reach = -reach;
        // a hold that reaches beyond the segment's lower end is limited to it
        if (h(lower) < 0 && h(reach) >= h(lower)) actor->half_156() = reach;
        v0 = 1;
        if (actor->contact_code() != Hold::along_steep) {
            BLOCK(0x80110C58, 8);
            actor->contact_code() = Hold::along_steep;
            contact_part_ptr = pivot;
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
