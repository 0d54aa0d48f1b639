// Keeps an actor's body off a turning segment, which it meets as a slab 64 thick on each side of its line when the
// segment is shallow and as a wall 96 thick on each side when it is steep.
#include "overlays/stage-d/contact-geometry/turning_segment.h"

namespace stage_d::geometry {
namespace {

// Serves as both the offset and the span of the x window, so an actor passes only with its x
// between 600 below the link's and the link's own.
constexpr s32 lengthwise_window = 600;
constexpr s32 slab_half = 64, wall_half = 96;
constexpr s32 end_snap_low = -8, end_snap_span = 56;  // on the high-y side, g - z within -8..48 puts the actor at g

/// a0 the actor, a1 the segment, a2 its link.
Answer keep_off_segment() {
    constexpr Frame frame{56, 0x18, s0, s1, s2, s3, s4, s5, s6, ra};
    constexpr Ref<MainActor> actor{s0};
    constexpr Ref<Segment> segment{s1};
    constexpr Ref<Link> link{s2};
    constexpr Int length{t0}, bound{t1};  // of the boxes, until the segment's end is known
    // The saved registers carry dz, dy and the end across the resident calls. size_z and size_y
    // reuse the registers of length and bound, so both boxes must be tested before the sizes are
    // taken.
    constexpr Int dz{s3}, dy{s4}, end_z{s5}, end_y{s6}, size_z{t0}, size_y{t1}, k{t2};
    constexpr Int product{t3}, divisor{t4}, line_y{t5}, wall_z{t5}, e{t6}, g{t7};
    constexpr Local<u16> segment_y{0x10}, segment_z{0x12};

    ROUTINE(0x8010F608, 44) {
        frame.open();
        actor = a0, segment = a1, link = a2;
        if (!in_contact_window(u16(actor->x()) - u16(link->x()), lengthwise_window, lengthwise_window)) goto finish;
        // A difference of two unsigned halves can leave the 16-bit range, so later tests take dz
        // and dy through h() to get the signed value.
        dz = u16(actor->z()) - u16(link->z());
        length = u16(segment->half_length());  // read once for both boxes, before their bound
        bound = segment->window_bound();
        // The box runs from -L to W - L: with L 500 and W 1000, a dz from -500 to 500 goes on.
        if (!in_contact_window(dz, length, bound)) goto finish;
        dy = u16(actor->y()) - u16(link->y());
        if (!in_contact_window(dy, length, bound)) goto finish;
        CALL(resident_cos(link->angle_0C()), 0x8010F6B8, 7);
        end_z = end_z_of(segment, v0);
        CALL(resident_sin(link->angle_0C()), 0x8010F6D4, 24);
        end_y = end_y_of(segment, v0);
        size_z = size_of(end_z);
        size_y = size_of(end_y);
        k = class_of(size_z, size_y);
        if (k == Class::shallow) {
            BLOCK(0x8010F734, 19);
            // Past the end in z there is no contact. Up to it, the y offset follows by proportion:
            // end_z 800, end_y -300 and dz 400 give -150, which line_y subtracts, so the line lies
            // at the link's y + 150. A shallow class implies a nonzero end_z, so the division is
            // defined.
            if (h(size_z) < h(size_of(dz))) goto finish;
            product = mul(h(end_y), h(dz));
            divisor = h(end_z);
            RUN(0x8010F780, 0x8010F798, checked_divide(product, divisor));
            JOIN(0x8010F79C, 6);
            segment_y = quotient();
            goto shallow;
        }
        if (k == Class::horizontal) {
            BLOCK(0x8010F7B4, 3);
            segment_y = 0;
            goto shallow;
        }
        if (k == Class::steep) {
            BLOCK(0x8010F7C0, 24);
            if (h(size_y) < h(size_of(dy))) goto finish;
            product = mul(h(end_z), h(dy));
            // end_y has the opposite sign to the y coordinate, while dy is a plain coordinate
            // difference; the negation brings the two into line.
            divisor = -h(end_y);
            RUN(0x8010F820, 0x8010F838, checked_divide(product, divisor));
            JOIN(0x8010F83C, 4);
            segment_z = quotient();
            goto steep;
        }
        BLOCK(0x8010F84C, 3);
        // Class 3 lands here: end_z is zero, so the wall stands at the link's z for any dy that
        // passed the box.
        segment_z = 0;
        goto steep;

    shallow:
        BLOCK(0x8010F858, 8);
        line_y = h(link->y()) - h(segment_y);
        if (actor->y() >= line_y) goto high_y_side;
        // the low-y side
        BLOCK(0x8010F878, 8);
        // The actor's high-y edge is its y plus the vertical offset. With line_y 500 and offset
        // 100 the face is at 436: y 330 stays clear, while y 340 overlaps and is set to 336.
        if (actor->vertical_offset() + actor->y() < line_y - slab_half) goto finish;
        BLOCK(0x8010F898, 15);
        if (scratch_1F800094 != 0) {  // moved in z, not put on the slab
            if (h(dz) > 0) {
                actor->z() = u16(link->z()) + end_z;
                goto finish;
            }
            BLOCK(0x8010F8D4, 9);
            actor->z() = u16(link->z()) - end_z;
            goto finish;
        }
        BLOCK(0x8010F8F8, 8);
        if (actor->flags_145() & 1) goto finish;
        actor->y() = u16(link->y()) - segment_y - slab_half - u16(actor->vertical_offset());
        JOIN(0x8010F918, 19);
        segment->half_60() = dz;
        CALL(resident_80022C78(actor, u16(actor->vertical_offset())), 0x8010F964, 4);
        // The old motion is replaced by one along the segment. The cosine and sine count 4096 as
        // one, so the shift gives a speed of about 256 whatever it was before. Each result is
        // stored before the next call overwrites v0.
        actor->motion_x() = 0;
        CALL(resident_cos(link->angle_0C()), 0x8010F974, 5);
        actor->motion_z() = v0 >> 4;
        CALL(resident_sin(link->angle_0C()), 0x8010F988, 6);
        actor->motion_y() = v0 >> 4;
        if (actor->attach_state() == 0) {
            BLOCK(0x8010F9A0, 7);
            actor->copied_angle() = u16(link->angle_0C());
            segment->byte_29() = 1;
        }
        goto finish;

    steep:
        BLOCK(0x8010F9BC, 6);
        wall_z = h(link->z()) + h(segment_z);
        // An actor exactly on the line counts as being on the low-z side.
        if (wall_z < actor->z()) {
            BLOCK(0x8010F9D4, 13);
            {
                const s32 z = actor->z();  // then +0x82, then +0x80
                const s32 a82 = actor->horizontal_length();
                const s32 a80 = actor->horizontal_offset();
                if (wall_z + wall_half < z - (a82 - a80)) goto finish;
            }
            // Puts the actor's low-z edge on the wall's face. With wall_z 1000, length 80 and
            // offset 30, z 1140 has its edge at 1090, inside 1096, and becomes 1146.
            actor->z() = u16(link->z()) + segment_z + wall_half
                         + (u16(actor->horizontal_length()) - u16(actor->horizontal_offset()));
            goto finish;
        }
        BLOCK(0x8010FA08, 16);
        {
            const s32 a80 = actor->horizontal_offset();  // then its z
            const s32 z = actor->z();
            if (a80 + z < wall_z - wall_half) goto finish;
        }
        actor->z() = u16(link->z()) + segment_z - wall_half - u16(actor->horizontal_offset());
        goto finish;

    high_y_side:
        BLOCK(0x8010FA48, 12);
        {
            const s32 y = actor->y();  // then +0x86, then +0x84
            const s32 a86 = actor->vertical_length();
            const s32 a84 = actor->vertical_offset();
            if (line_y + slab_half < y - (a86 - a84)) goto finish;
        }
        if (scratch_1F800094 != 0) {
            // by the vertical overlap, toward the link, unless the end is near
            BLOCK(0x8010FA78, 20);
            {
                const s32 y = u16(actor->y());  // then the slab's high-y face, then the actor's low-y edge
                const s32 link_y = u16(link->y());
                const s32 face = link_y - u16(segment_y) + slab_half;
                const s32 a86 = u16(actor->vertical_length());
                const s32 a84 = u16(actor->vertical_offset());
                // The test above let only touching or overlapping actors through, so e as a signed
                // half is zero or negative, and its size is the overlap in y.
                e = y - (face + (a86 - a84));
            }
            if (h(dz) > 0) {
                g = u16(link->z()) + end_z;
                // An actor 20 short of the end snaps to it; one 60 short with e -12 moves 12 back
                // toward the link. The other branch mirrors this by swapping the difference and
                // subtracting e.
                actor->z() =
                    in_contact_window(g - u16(actor->z()), -end_snap_low, end_snap_span) ? g : u16(actor->z()) + e;
                goto finish;
            }
            BLOCK(0x8010FAC8, 14);
            g = u16(link->z()) - end_z;
            actor->z() = in_contact_window(u16(actor->z()) - g, -end_snap_low, end_snap_span) ? g : u16(actor->z()) - e;
            goto finish;
        }
        BLOCK(0x8010FB00, 23);
        mark_high_y_placement();
        actor->y() =
            u16(link->y()) - segment_y + slab_half + (u16(actor->vertical_length()) - u16(actor->vertical_offset()));
        // Only motion toward low y, into the slab, is stopped; motion away from it is kept.
        if (actor->motion_y() < 0) {
            BLOCK(0x8010FB5C, 1);
            actor->motion_y() = 0;
        }
    finish:
        JOIN(0x8010FB60, 10);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::geometry

BODY(stage_d, func_8010F608, geometry::keep_off_segment());
