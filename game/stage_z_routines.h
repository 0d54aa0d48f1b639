// Routines of stage Z that objects in several of its folders call, each under one name.
#pragma once

#include "game/game.h"

// ---- steps of objects ----

/// (actor): the opening phase of the contest's objects and of the phased sequences: it plays their opening
/// sequences and moves them on to phase 1 once those have ended.
inline constexpr Routine run_opening_phase{0x801169D0};
