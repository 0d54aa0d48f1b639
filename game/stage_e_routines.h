// Routines of stage E that objects in several of its folders use, each under one name.
#pragma once

#include "game/game.h"

// ---- the windowed actor's workers ----

/// (actor): moves the windowed actor one frame along its heading, climb angle and speed.
inline constexpr Routine travel_step{0x80116620};
/// (actor): the roaming actor's zone check; a nonzero low half is the main state that ends the current one.
inline constexpr Routine zone_check{0x80117188};

/// (0, parent, position triple, direction triple): one child actor of the 3D polygon renderer, or 0.
inline constexpr Routine spawn_emitted_child{0x80133CAC};
