// The swing point, 110 units from a reference record's reference point at its swing angle: stage H's list-1 records
// of kind 7 are met there, and its arm placement builds the end of the arm's first segment the same way, with a
// length of its own in place of 110.
#pragma once

#include "game/actor.h"
#include "game/maths.h"

/// The distance of the swing point from the reference point.
inline constexpr s32 swing_point_distance = 110;

/// The swing point's distance times a sine or cosine: (110 x factor) >> 12, the product formed as
/// ((v*8 - v)*8 - v)*2, as the compiled code forms it.
constexpr s32 swing_distance_term(s32 factor) {
    const u32 v = u32(factor);
    return s32(((v * 8 - v) * 8 - v) * 2) >> 12;
}
