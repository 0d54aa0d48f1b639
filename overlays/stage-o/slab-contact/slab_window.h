// A tilted slab: a ramp 600 units broad in x whose centre line runs through its link record's point and rises or
// falls along z at the link record's tilt. The test of a point against it, as the slab contacts of other actors and
// the slab-end grip share it.
#pragma once

#include "game/contact.h"
#include "game/object_walk.h"

namespace stage_o::slab_contact {

struct TiltedSlab : Actor {
    static constexpr int breadth = 600;  // from the link point toward smaller x
    FIELD(u8, slope_sense, 0x03)         // nonzero: the rise counts the other way
    FIELD(s16, rider_offset, 0x60)       // where along it the subject is
    FIELD(s16, half_length, 0x80)
    FIELD(s16, window, 0x82)  // of the bounding test in z and y
};

/// The listed slab's link record: the point on its centre line, and its tilt.
struct SlabLink : Part {
    FIELD(s16, tilt, 0x0C)
};

/// How far a point lies from the link point in x, within the slab's breadth.
inline bool within_breadth(s32 dx) { return in_contact_window(dx, TiltedSlab::breadth, TiltedSlab::breadth); }

/// (difference + L) & 0xFFFF, against the window size as signed.
inline bool within_window(Ptr<TiltedSlab> slab, s32 difference) {
    const u16 half_length = slab->half_length();
    return !(slab->window() < s32(u16(difference + half_length)));
}

/// The magnitude of a low half, as a signed half again: 32768 stays negative.
inline s16 magnitude(s32 value) { return s16(s16(value) < 0 ? -value : value); }

/// The test point's y less the centre line's at its z: the centre line lies at y = link y - h.
inline s32 centre_line(Ptr<SlabLink> link, s32 face_offset) { return s16(link->y()) - s16(face_offset); }

/// The bounding window in z and y, then the run and the rise of the slab's half-length. The point's x has passed
/// within_breadth in the block before. RUN(first, first + 0xAC, ...); the next block is a JOIN at first + 0xC0.
inline Answer measure_slab(Ptr<TiltedSlab> slab, Ptr<SlabLink> link, Cell<s16> point_y, Cell<s16> point_z, Int dz,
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

}  // namespace stage_o::slab_contact
