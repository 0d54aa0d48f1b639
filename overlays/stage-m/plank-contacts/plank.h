// A plank: a list-1 object of kind 8 whose pose record gives its centre and its angle about the z axis. It is a bar in
// the x-y plane, with its ends at the half-length from the centre along the angle, and it fills the 600 units of z from
// the centre's z down. The contact routines share a front end that finds whether a point lies in the plank's z window
// and square box, the plank's end vector and the class of its slope, which picks the axis along which it is solid.
#pragma once

#include "game/chain_record.h"
#include "game/contact.h"
#include "game/contact_steps.h"
#include "game/main_actor.h"
#include "game/object_lists.h"
#include "game/resident.h"

namespace stage_m::plank_contacts {

/// The list-1 object.
struct PlankObject : Actor {
    FIELD(s16, contact_offset, 0x60)  // x of the last landing or grab, from the centre
    FIELD(s16, half_length, 0x80)     // unsigned in the box test and the grab offset, signed in the end vector
    FIELD(s16, box_span, 0x82)        // the box covers centre - half_length to that + box_span, in x and in y
};

/// The plank's pose, the record at its +0xC0: the plank's angle and its centre.
struct PlankPose : Record {
    FIELD(s16, angle, 0x0C)  // θ, 4096 to the turn
    FIELD(s16, x, 0x2C)      // the centre: the low halves of the words +0x2C, +0x30 and +0x34
    FIELD(s16, y, 0x30)
    FIELD(s16, z, 0x34)
};

/// The direction bytes (256 to the turn) of a chain record's direction codes 0 to 7, in overlay data; bit 3 of the code
/// stands for 64.
inline constexpr Table<u8> direction_bytes{0x80118274};

/// The plank's slope, by the magnitudes of its end vector.
enum PlankClass : u8 {
    shallow,  // |cr| at least |t|: solid along y
    steep,    // solid along x
    level,    // t's low half is 0
    upright,  // cr's low half is 0, also when both are
};

inline constexpr s32 window_depth = 600;  // of z, from the centre down
inline constexpr s32 face_distance = 64;  // of either face from the plank's line
inline constexpr s32 side_distance = 96;  // of either side face of a steep plank, for the actor routine's pushes

inline s32 negated(s32 value) { return s32(0u - u32(value)); }

/// The value negated when its bit 15 is set: a magnitude, compared by its low half.
inline s32 magnitude(s32 value) { return (value & 0x8000) != 0 ? negated(value) : value; }

/// z: the point lies from the centre's z down to window_depth below it, both included.
inline bool outside_z_window(s32 point_z, s32 centre_z) {
    return u32((u16(point_z) - u16(centre_z) + window_depth) & 0xFFFF) > u32(window_depth);
}

/// x or y: the difference from the centre, shifted by the half-length, lies within the box's span.
inline bool outside_box(s32 difference, s32 half_length, s32 span) {
    return s32((difference + u16(half_length)) & 0xFFFF) > s32(s16(span));
}

/// The end vector from the cosine or sine of the angle and the half-length: cr, and t from the negated product.
inline s32 end_x(s32 cosine, s32 half_length) { return mul(cosine, s16(half_length)) >> 12; }
inline s32 end_y(s32 sine, s32 half_length) { return negated(mul(sine, s16(half_length))) >> 12; }

inline PlankClass plank_class(s32 end_x_size, s32 end_y_size) {
    PlankClass k = s16(end_x_size) < s16(end_y_size) ? steep : shallow;
    if (s16(end_x_size) == 0) return upright;
    if (s16(end_y_size) == 0) return level;
    return k;
}

/// Whether a difference's magnitude goes beyond the end vector's, as 16-bit values.
inline bool beyond_end(s32 difference_size, s32 end_size) { return s16(difference_size) > s16(end_size); }

/// The plank line's offset at a point: (d × a) / b, the three as 16-bit values.
inline s32 line_offset(s32 d, s32 a, s32 b) { return divide(mul(s16(d), s16(a)), s16(b)); }

}  // namespace stage_m::plank_contacts

namespace section {

/// Steps 2 to 4 of the front end: the tested point lies in the plank's z window, then in its box in x and in y; dx and
/// dy keep the point's differences from the centre. It fails at the first test that the point misses.
/// RUN(first, first + 0x48, ...), where first is the block after the gate test; its last block runs on into the
/// caller's next.
template <class Point>
inline Answer point_in_window_and_box(Ptr<Point> point, Ref<stage_m::plank_contacts::PlankObject> plank,
                                      Ref<stage_m::plank_contacts::PlankPose> pose, Int dx, Int dy) {
    using namespace stage_m::plank_contacts;
    SECTION(0) {
        BLOCK(0x00, 8);
        {
            const s32 z = point->z(), centre_z = pose->z();
            if (outside_z_window(z, centre_z)) return done(false);
        }
        BLOCK(0x20, 10);
        {
            const s32 x = u16(point->x()), centre_x = u16(pose->x());
            dx = x - centre_x;
            const s32 half_length = plank->half_length(), span = plank->box_span();
            if (outside_box(dx, half_length, span)) return done(false);
        }
        BLOCK(0x48, 8);
        {
            const s32 y = u16(point->y()), centre_y = u16(pose->y());
            dy = y - centre_y;
            const s32 half_length = plank->half_length(), span = plank->box_span();
            if (outside_box(dy, half_length, span)) return done(false);
        }
        return done(true);
    }
}

/// Step 5 of the front end: the plank's end vector, cr from the cosine of θ and t from its sine, each with the
/// half-length. RUN(first, first + 0x1C, ...), where first is the cosine's return; the caller's block before it makes
/// the call, and `count` is what the caller's block after the sine's return runs before its next marker.
inline Answer end_vector(Ref<stage_m::plank_contacts::PlankObject> plank, Ref<stage_m::plank_contacts::PlankPose> pose,
                         Int end_x_part, Int end_y_part, int count) {
    using namespace stage_m::plank_contacts;
    SECTION(0) {
        CALL(resident_cos(pose->angle()), 0x00, 7);
        end_x_part = end_x(v0, plank->half_length());
        CALL(resident_sin(pose->angle()), 0x1C, count);
        end_y_part = end_y(v0, plank->half_length());
        return done();
    }
}

}  // namespace section
