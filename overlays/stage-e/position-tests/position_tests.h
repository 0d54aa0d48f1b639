// Tests of a position against fixed bands and regions, and of a heading against the direction of ref_position.
#pragma once

#include "game/game.h"
#include "game/maths.h"
#include "game/scratchpad.h"
#include "game/services.h"

namespace position_tests {

/// The part of an actor from +0x60 that holds its steering: bit 0 of the flags turns its aim half a turn from the
/// target heading.
struct Steering : Record {
    FIELD(u16, target_heading, 0x04)
    FIELD(u16, flags, 0x06)
};
inline constexpr s32 steering_offset = 0x60;

inline constexpr u16 turned_aim_bit = 1;

/// 1 when the heading lies more than a quarter turn from the angle toward ref_position.
inline s32 faces_away(s32 heading, s32 toward) {
    return u32((heading - toward + quarter_turn) & angle_mask) > u32(half_turn);
}

}  // namespace position_tests
