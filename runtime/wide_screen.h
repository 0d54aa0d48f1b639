// The sites at which the host can widen the picture. Without a margin each is the game's own instruction.
#pragma once

#include "runtime/context.h"

namespace psx {

inline constexpr s32 screen_width = 320;

/// The low half of x lies in 0 to 319.
bool on_screen_x(s32 x);
/// x is below 320.
bool left_of_screen_edge(s32 x);

// A range test in two steps, each gated by the margin. With one, the range grows by it and by 256 on either side.
/// x + offset.
s32 widened_offset(s32 x, s32 offset);
/// x < range, unsigned.
bool in_widened_range(u32 x, u32 range);

/// A constant, such as a view angle, that the host may replace.
s32 widened_constant(s32 value);

}  // namespace psx
