// Stage G's scroll counters in overlay data, which routines of its objects advance.
#pragma once

#include "runtime/blocks.h"

using namespace psx;

/// (step): advances uv_scroll_a by a signed step.
inline constexpr Routine advance_scroll_a{0x801255A4};
/// (step): advances uv_scroll_b by the step and uv_scroll_c by 256.
inline constexpr Routine advance_scrolls_b_and_c{0x801255C0};

// The three scroll counters that the textured model drawers add, shifted right 4, to the U bytes of the polygons that
// ask for them. The first runs from 0 to 255, the second below 384, the third in steps of 256 below 2048.
inline constexpr Cell<u16> uv_scroll_a{0x8012C928}, uv_scroll_b{0x8012C92A}, uv_scroll_c{0x8012C92C};
