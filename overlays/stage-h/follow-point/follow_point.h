// The follow point: the scratchpad point that the stage's follow routines ease toward a goal derived from a target
// record, and the flag bits that they leave in the record that asked.
#pragma once

#include "game/actor.h"
#include "game/camera.h"
#include "game/main_actor.h"
#include "game/maths.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/stage-h/objects.h"
#include "game/transform.h"

namespace stage_h::follow {

/// The requesting record: it receives the arrival bits.
struct RequestingRecord : Actor {
    FIELD(s32, word_60, 0x60)  // the near mode runs only from 400 on
    FIELD(u8, follow_flags, 0x66)
};

/// The record that the follow point goes after.
struct FollowTarget : Actor {
    FIELD(u16, height_7C, 0x7C)  // the target's height: the follow step's height goal is it less 200
};

/// Bits of RequestingRecord::follow_flags; the follow routines only set them.
enum FollowFlags : u8 { arrived_horizontally = 0x01, arrived_in_height = 0x02 };

// The follow point is follow_point; its goal height is follow_goal_height, and follow_point_range, negated, is its
// range.

/// Horizontal distance that counts as arrived, and how near the height snaps to its goal.
constexpr s32 near_enough = 400, height_snap = 10;

/// Whether a 16-bit difference lies within -height_snap..height_snap, tested as the game does.
inline bool within_snap(s32 difference) { return u32((difference + height_snap) & 0xFFFF) <= 2 * height_snap; }

}  // namespace stage_h::follow
