// The point that swings at the end of an arm hung from a reference record: stage H's list objects of kind 7 are
// touched there, and its arm placement starts an arm the same way.
#pragma once

#include "game/actor.h"
#include "game/maths.h"

/// The reference record at +0xC0 of a swinging list object: the arm hangs from its reference point at its swing angle.
struct SwingReference : Part {
    FIELD(s16, swing_angle, 0x0C)
};

/// The length of the arm of a swinging list object.
inline constexpr s32 swing_arm_length = 110;

/// (110 x factor) >> 12, with 110 x factor formed as ((v*8 - v)*8 - v)*2, as the compiled code forms it.
constexpr s32 along_swing_arm(s32 factor) {
    const u32 v = u32(factor);
    return s32(((v * 8 - v) * 8 - v) * 2) >> 12;
}
