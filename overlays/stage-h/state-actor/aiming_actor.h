// The state actor as its aim-and-spawn routines see it: the level that picks its reach and its spawn, the side that
// it faces, and the pose that it aims in.
#pragma once

#include "game/game.h"
#include "game/maths.h"
#include "game/stage_objects.h"
#include "overlays/stage-h/state-actor/state_actor.h"

namespace stage_h::state_actor {

/// The progress half at +2 of the record that +0x38 names.
struct ProgressRecord : Record {
    FIELD(u16, count, 0x02)
};

/// Beyond the driver's view: the level, the progress record, the release selector and the base direction.
struct AimingActor : StateActor {
    FIELD(u8, level, 0x03)                      // from stage_h_level, 0 when that is 9 or more
    FIELD(Ptr<ProgressRecord>, progress, 0x38)  // its half +2 is the progress count that the states wait on
    FIELD(u8, release_selector, 0x46)           // 12 picks the other release motion
    FIELD(u16, base_direction, 0x60)            // side 0 faces along it, side 1 against it
};

/// Levels from this one on aim in the fixed pose without measuring the pitch.
constexpr u8 first_fixed_pose_level = 6, fixed_pose = 2;
constexpr u8 levels = 9;

/// The pitch towards the reference point picks the pose: from 2944 to 3200 pose 6, from 3201 to 3840 pose 4, else 0.
constexpr u32 steep_pitch = 2944, steep_span = 257, middle_pitch = 3201, middle_span = 640;
constexpr u16 steep_pose = 6, middle_pose = 4, level_pose = 0;

/// The part model codes: 9 at rest, 18 + the progress count while the count runs, 15 + the level at count 3.
constexpr s32 part_bank = 18, resting_code = 9, counted_codes = 18, level_count = 3;

}  // namespace stage_h::state_actor
