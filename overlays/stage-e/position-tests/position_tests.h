// Tests of a position against fixed bands and regions, and of a heading against the direction of ref_position.
#pragma once

#include "game/game.h"
#include "game/maths.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-e/routines.h"

namespace position_tests {

/// 1 when the heading lies more than a quarter turn from the angle toward ref_position.
inline s32 faces_away(s32 heading, s32 toward) {
    return u32((heading - toward + quarter_turn) & angle_mask) > u32(half_turn);
}

}  // namespace position_tests
