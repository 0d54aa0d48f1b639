// Where the fade levels of the stage's palettes lie in video memory.
#pragma once

#include "runtime/context.h"

namespace stage_b_fade_levels {

/// A block of palette rows at x, from row y, and the first row of its fade levels.
struct PaletteBlock {
    s32 x, y, rows, faded_y;
};

inline constexpr PaletteBlock first_block{.x = 752, .y = 181, .rows = 75, .faded_y = 256};
inline constexpr PaletteBlock second_block{.x = 560, .y = 433, .rows = 79, .faded_y = 384};

inline constexpr s32 level_count = 16, palette_width = 16;

constexpr s32 level_x(s32 level) { return 640 + palette_width * (level & (level_count - 1)); }

}  // namespace stage_b_fade_levels
