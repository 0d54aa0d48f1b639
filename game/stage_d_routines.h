// Routines of stage D that objects in several of its folders call or install, each under one name.
#pragma once

#include "game/game.h"

// ---- contacts of an acting record with an object's part records ----

/// (acting record, object, part, flags): 0 when apart, else how they met; contact_angle holds the direction.
inline constexpr Routine meet_part{0x80111620};
/// (acting record, object it rides, that object's part 1): keeps the acting record on the part.
inline constexpr Routine ride_part{0x80111B34};
/// (acting record, object, part 2 or 3): 0 apart, 1 beside, 2 resting on it, 3 under it.
inline constexpr Routine meet_support_part{0x80111E18};
/// (actor): the first actor of the primary chain that touches it; it marks the actor's event byte with 2 or 4.
inline constexpr Routine touch_primary_chain{0x801141C8};

// ---- the variant children and the pivot record ----

/// (parent or 0, variant): a child whose behaviour routine is variant_child_behaviour, or 0.
inline constexpr Routine spawn_variant_child{0x8011C610};
inline constexpr Routine variant_child_behaviour{0x8011C164};
/// (position block, flag, shift): moves the block on a circle about the pivot record.
inline constexpr Routine circle_pivot{0x8012A814};
/// (position block): the angle from the block toward the pivot record.
inline constexpr Routine angle_to_pivot{0x8012CE8C};
