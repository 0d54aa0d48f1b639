// The heights that the windowed actor keeps and the two levels of its anchored variants, as the small routines
// that hold them apart from the state routines.
#pragma once

#include "game/game.h"
#include "game/maths.h"

namespace level_heights {

/// y grows downward, so a smaller height is higher.
inline constexpr s16 ramp_low_x = 14868, ramp_high_x = 15465;  // the ramp spans 597 units of x
inline constexpr s16 ramp_start_height = -7116, ramp_end_height = -6348, ramp_rise = 768;
inline constexpr s16 second_rule_height = -5487, third_rule_height = -7123, fourth_rule_height = -5121,
                     fifth_rule_height = -5272;
inline constexpr u32 height_rule_count = 5;

/// The two variants that stand on levels, and their levels.
inline constexpr u8 first_level_variant = 3, second_level_variant = 4;
inline constexpr s16 first_lower_level = -5121, first_upper_level = -6394;
inline constexpr s16 second_lower_level = -4736, second_upper_level = -7000;

/// The level states that the update writes into the main state.
inline constexpr u8 on_lower_level = 1, above_upper_level = 2;

}  // namespace level_heights
