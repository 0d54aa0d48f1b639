// Routines of stage Z that objects in several of its folders call or install, each under one name.
#pragma once

#include "game/game.h"

/// (any): draws the progress count on the screen.
inline constexpr Routine show_progress_count{0x801124AC};
