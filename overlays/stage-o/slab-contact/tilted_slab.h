// A tilted slab of the second object list: a straight ramp 600 units wide in x, whose centre line runs through its
// link record's position and rises or falls along z at the link record's tilt angle. It is 64 units thick.
#pragma once

#include "game/game.h"
#include "game/part.h"

namespace stage_o::slab_contact {

inline constexpr s32 slab_width = 600;     // in x, from the link record's x back to x - 600
inline constexpr s32 half_thickness = 32;  // the top face and the underside lie this far from the centre line

struct TiltedSlab : Actor {
    FIELD(u8, slope_reversed, 0x03)  // nonzero: the slab's rise and what a landing gives are negated
    FIELD(s16, rider_offset, 0x60)   // where along the slab in z the subject landed
    FIELD(s16, half_length, 0x80)
    FIELD(s16, window, 0x82)  // the bounding test keeps z and y differences within -half_length .. window - half_length
};

/// A 16-bit value's magnitude, compared as a signed half, so that 32768 counts as negative.
constexpr s16 magnitude(s32 value) { return s16(s16(value) < 0 ? 0 - value : value); }

/// The link record: its position is a point of the slab's centre line.
struct SlabLine : Part {
    FIELD(s16, tilt, 0x0C)
};

/// Whether an x difference from the link record lies over the slab.
constexpr bool across_slab(s32 dx) { return u16(dx + slab_width) <= slab_width; }

/// The bounding test of one difference: window < ((difference + half length) & 0xFFFF) leaves it out.
constexpr bool within_window(s32 difference, s32 half_length, s32 window) {
    return !(s16(window) < s32(u16(difference + u16(half_length))));
}

}  // namespace stage_o::slab_contact
