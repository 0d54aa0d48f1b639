// Tests of a position against fixed bands and regions, and of an angle against the angle that resident_800782B0
// answers for ref_position.
#pragma once

#include "game/game.h"
#include "game/maths.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-e/routines.h"

namespace position_tests {

/// 1 when the angle H lies more than a quarter turn away from resident_800782B0's angle R.
inline s32 past_quarter_turn(s32 h, s32 r) { return u32((h - r + quarter_turn) & angle_mask) > u32(half_turn); }

}  // namespace position_tests
