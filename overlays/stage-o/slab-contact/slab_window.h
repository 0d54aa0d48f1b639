// The test of a point against a tilted slab, as the slab contacts of other actors and the slab-end grip share it.
#pragma once

#include "game/contact.h"
#include "game/object_walk.h"
#include "overlays/stage-o/slab-contact/tilted_slab.h"

namespace stage_o::slab_contact {

/// The bounding test of one difference against the slab's own half-length and window.
inline bool within_window(Ptr<TiltedSlab> slab, s32 difference) {
    const s16 half_length = slab->half_length();
    const s16 window = slab->window();
    return within_window(difference, half_length, window);
}

/// The test point's y less the centre line's at its z: the centre line lies at y = link y - h.
inline s32 centre_line(Ptr<SlabLine> link, s32 face_offset) { return s16(link->y()) - s16(face_offset); }

/// The bounding window in z and y, then the run and the rise of the slab's half-length. The point's x has passed
/// across_slab in the block before. RUN(first, first + 0xAC, ...); the next block is a JOIN at first + 0xC0.
inline Answer measure_slab(Ptr<TiltedSlab> slab, Ptr<SlabLine> link, Cell<s16> point_y, Cell<s16> point_z, Int dz,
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
        if (slab->slope_reversed()) {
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
