// A tilted slab, a listed record of type 8 in a pointer list of the second object_list_desc descriptor: a straight
// ramp 600 units wide in x, whose centre line runs through its link record's reference point and rises or falls along
// z at the link record's tilt angle. It is 64 units thick. Its contact routines share the test of a point against it.
#pragma once

#include "game/contact.h"
#include "game/game.h"
#include "game/object_walk.h"
#include "game/stage-o/link_record.h"

namespace stage_o {

inline constexpr s32 slab_width = 600;          // in x, from the link record's x back to x - 600
inline constexpr s32 slab_half_thickness = 32;  // the top face and the underside lie this far from the centre line

struct TiltedSlab : Actor {
    // nonzero: the slab's rise is negated, and so are the +0x60 and the velocity z that a landing writes (not its
    // velocity y); the end grip keeps dz in +0x60 only while it is nonzero
    FIELD(u8, slope_sense, 0x03)
    FIELD(u8, occupied, 0x29)         // the occupied flag: set to 1 by a landing on it and by a grip of its end
    FIELD(s16, subject_offset, 0x60)  // the subject's z offset along the slab
    FIELD(s16, half_length, 0x80)
    // the bounding test keeps z and y differences within -half_length .. window_size - half_length
    FIELD(s16, window_size, 0x82)
};

/// A 16-bit value's magnitude, compared as a signed half, so that 32768 counts as negative.
constexpr s16 magnitude(s32 value) { return s16(s16(value) < 0 ? 0 - value : value); }

/// Whether an x difference from the link record lies over the slab.
constexpr bool across_slab(s32 dx) { return u16(dx + slab_width) <= slab_width; }

/// The bounding test of one difference: window_size < ((difference + half length) & 0xFFFF) leaves it out.
constexpr bool within_window(s32 difference, s32 half_length, s32 window_size) {
    return !(s16(window_size) < s32(u16(difference + u16(half_length))));
}

// ---- the test of a point against the slab ----

/// The bounding test of one difference against the slab's own half-length and window size.
inline bool within_window(Ptr<TiltedSlab> slab, s32 difference) {
    const s16 half_length = slab->half_length();
    const s16 window_size = slab->window_size();
    return within_window(difference, half_length, window_size);
}

/// The centre line's y at the test point's z: link y - h, from signed halves.
inline s32 centre_line(Ptr<LinkRecord> link, s32 face_offset) { return s16(link->y()) - s16(face_offset); }

/// The bounding window in z and y, then the run and the rise of the slab's half-length. The point's x has passed
/// across_slab in the block before. RUN(first, first + 0xAC, ...); the next block is a JOIN at first + 0xC0.
inline Answer measure_slab(Ptr<TiltedSlab> slab, Ptr<LinkRecord> link, Cell<s16> point_y, Cell<s16> point_z, Int dz,
                           Int run, Int rise) {
    SECTION(0) {
        BLOCK(0x00, 11);
        {
            const u16 z = u16(point_z);
            dz = z - u16(link->z());
        }
        if (!within_window(slab, dz)) return done(false);
        BLOCK(0x2C, 9);
        {
            const u16 y = u16(point_y);
            if (!within_window(slab, y - u16(link->y()))) return done(false);
        }
        BLOCK(0x50, 3);
        CALL(resident_cos(link->tilt()), 0x5C, 7);
        run = fixed_mul(slab->half_length(), v0);
        if (slab->slope_sense()) {
            BLOCK(0x78, 3);
            CALL(resident_sin(link->tilt()), 0x84, 7);
            rise = -mul(slab->half_length(), v0) >> 12;
        } else {
            BLOCK(0xA0, 3);
            CALL(resident_sin(link->tilt()), 0xAC, 5);
            rise = fixed_mul(slab->half_length(), v0);
        }
        return done(true);
    }
}

}  // namespace stage_o
