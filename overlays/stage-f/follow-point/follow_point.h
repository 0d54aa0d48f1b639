// The point that trails the main actor in stage F: follow_point, kept at the follow record's distance, elevation and
// yaw from the actor it follows.
#pragma once

#include "game/camera.h"
#include "game/main_actor.h"
#include "game/maths.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/scratchpad.h"
#include "game/transform.h"

namespace stage_f_follow {

/// The follow_record, which the follow routines and the follow controller take in a0.
using StageFFollowRecord = Record800E8008;

/// StageFFollowRecord::mode 1 selects the mode-1 distance and elevation.
inline constexpr u8 distance_mode_1 = 1;

/// What the set-up writes, and what the following modes keep.
inline constexpr s16 set_up_elevation = 0x178, far_elevation = 0x160;
inline constexpr s16 set_up_distance = -2570;
inline constexpr s32 far_distance_term = 0x320, byte_17A_distance_term = 0x360;
inline constexpr s16 start_mode_1_distance = 0x500, start_mode_1_elevation = 0x100;

/// How near the point counts as arrived: horizontally, and in height.
inline constexpr s32 near_enough = 400, height_snap = 10;

/// The horizontal radius that a distance at an elevation whose cosine is `cos` gives.
inline s32 horizontal_radius(s32 length, s32 cos) { return s16(s32(0 - mul(length, cos)) >> 12); }

// The yaw rule: half a turn less or more a quarter of how far the main actor's z lies from yaw_reference_z, capped.
inline constexpr s32 yaw_reference_z = 0x2968, widest_yaw_swing = 0x300;

inline s32 yaw_for_z(s32 z) {
    const s32 offset = s16(z - yaw_reference_z);
    const s32 size = s16(offset < 0 ? -offset : offset);  // -0x8000 stays negative, as the game's does
    const s32 swing = min((size < 0 ? size + 3 : size) >> 2, widest_yaw_swing);
    return offset < 0 ? half_turn + swing : half_turn - swing;
}

}  // namespace stage_f_follow
