// Routines of stage Z that objects in several of its folders call or install, each under one name.
#pragma once

#include "game/game.h"

/// Marks the effect that it spawns; a0 is not read.
inline constexpr Routine spawn_marked_effect{0x80139E2C};
