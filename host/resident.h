// The few routines of the resident program that the stand-in host really computes.
#pragma once

#include <optional>

#include "host/memory.h"

namespace host::math {

/// Angles have 4096 units a turn; sine and cosine are scaled by 4096.
inline constexpr Address sin = 0x80083E80, cos = 0x80083F50;
/// Of (y, x), in -2048..2048.
inline constexpr Address atan2 = 0x80085690;
/// Rounds down.
inline constexpr Address isqrt = 0x80084080;

/// Empty for any other routine.
std::optional<s32> compute(Address routine, s32 a0, s32 a1 = 0);

}  // namespace host::math
