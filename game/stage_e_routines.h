// Routines of stage E that objects in several of its folders use, each under one name.
#pragma once

#include "game/game.h"

/// (record): walks the primary chain for a record that meets it; nonzero after a plain meeting.
inline constexpr Routine scan_chain_for_meeting{0x8010FB64};

// The facing object and its slot marker create each other.
inline constexpr Routine facing_object_behaviour{0x8011B91C};
inline constexpr Routine slot_marker_behaviour{0x8011BED0};
