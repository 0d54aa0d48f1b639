// What several folders of stage D share: routines that they call or install.
#pragma once

#include "game/game.h"

/// (parent or 0, variant): a child whose behaviour routine is variant_child_behaviour, or 0.
inline constexpr Routine spawn_variant_child{0x8011C610};
inline constexpr Routine variant_child_behaviour{0x8011C164};
/// (position block, flag, shift): moves the block on a circle about the pivot record.
inline constexpr Routine circle_pivot{0x8012A814};
/// (position block): the angle from the block toward the pivot record.
inline constexpr Routine angle_to_pivot{0x8012CE8C};
