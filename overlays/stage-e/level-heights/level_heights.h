// The heights that the windowed actor keeps and the two levels of its anchored variants, as the small routines
// that hold them apart from the state routines.
#pragma once

#include "game/game.h"
#include "game/maths.h"
#include "game/stage-e/routines.h"

namespace level_heights {

/// The two variants that stand on levels, and their levels.
inline constexpr u8 variant_3 = 3, variant_4 = 4;
inline constexpr s16 variant_3_lower_level = -5121, variant_3_upper_level = -6394;
inline constexpr s16 variant_4_lower_level = -4736, variant_4_upper_level = -7000;
/// Variant 4's upper level while progress byte 0x800BF8BF reads 255: the same height as its lower level.
inline constexpr s16 variant_4_upper_level_at_255 = -4736;

/// The level states that the update writes into the main state.
inline constexpr u8 on_lower_level = 1, above_upper_level = 2;

}  // namespace level_heights
