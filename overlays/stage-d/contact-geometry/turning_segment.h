// A segment that turns in the vertical y-z plane about its link point: its end, and whether it lies shallow or steep.
#pragma once

#include "overlays/stage-d/contact-geometry/geometry.h"

namespace stage_d::geometry {

/// An object that holds the segment's half-length L and the window bound W of the boxes about it.
struct Segment : Actor {
    FIELD(s16, half_length, 0x80)   // L
    FIELD(s16, window_bound, 0x82)  // W
    FIELD(s16, half_60, 0x60)       // the z difference dz on a shallow segment, the side value q on a steep one
};

/// The segment's class k, by the sizes of its end's z and y: classes 0 and 2 are shallow, 1 and 3 steep. Class 2
/// is the horizontal segment.
struct Class {
    enum : s32 { shallow = 0, steep = 1, horizontal = 2, class_3 = 3 };
};

constexpr bool is_shallow(s32 k) { return k == Class::shallow || k == Class::horizontal; }

/// The z of the end from the cosine; its y from the sine, negated before the shift so that -1 stays -1.
inline s32 end_z_of(Ptr<Segment> segment, s32 cosine) { return fixed_mul(segment->half_length(), cosine); }
inline s32 end_y_of(Ptr<Segment> segment, s32 sine) { return s32(0u - u32(mul(segment->half_length(), sine))) >> 12; }

/// A size as the segment tests take it: the value negated when its low half is negative.
constexpr s32 size_of(s32 value) { return h(value) < 0 ? -value : value; }

constexpr s32 class_of(s32 size_z, s32 size_y) {
    if (h(size_z) == 0) return Class::class_3;
    if (h(size_y) == 0) return Class::horizontal;
    return h(size_z) < h(size_y) ? Class::steep : Class::shallow;
}

}  // namespace stage_d::geometry
