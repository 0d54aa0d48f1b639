// What several folders of stage B share: routines that they call or install, and tables in its data.
#pragma once

#include "game/game.h"

/// By a weapon's kind: the low bits of its class, to which each case adds the rest.
inline constexpr Table<u8> weapon_classes{0x8013FF3C};

/// Nonzero: the actor is in view.
inline constexpr Routine test_visibility_by_view{0x80121C70};

/// What a room's props run.
inline constexpr Routine prop_behaviour{0x8011A9E4};
