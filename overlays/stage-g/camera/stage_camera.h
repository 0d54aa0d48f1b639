// Stage G's camera: the record that its controller steps, the follow routines that move camera_position toward
// where the record wants it, and the constants that they share.
#pragma once

#include "game/camera.h"
#include "game/main_actor.h"
#include "game/maths.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/scratchpad.h"
#include "game/transform.h"

namespace stage_g_camera {

/// Values of StageCamera::state.
enum ControllerState : u8 { set_up, follow, fixed_set_up, timed_hold, enter_close_follow, close_follow };

/// Values of StageCamera::obstruction_result; the floor probe's answers 1 and 0xFF, alone or together, mean blocked.
enum ObstructionResult : u8 { clear, side_found = 2 };

/// The camera record as stage G's controller keeps it.
struct StageCamera : Record800E8008 {
    FIELD(s16, target_height, 0x0E)
};

/// StageCamera::mode: the alternate distance holds, and with progress_800BF816 set the alternate elevation too.
inline constexpr u8 alternate_mode = 1;
/// The value of byte 0x800BF817 for which the first start set-up places the camera around the actor, and with which
/// the alternate mode keeps the record's own elevation.
inline constexpr u8 value_7 = 7;

/// The elevation that the set-up stores while byte 0x800BF871 is not 8, and that the follow and the second start set-up
/// take too.
inline constexpr s16 set_up_elevation = 376;

/// A fixed camera point in the stage's data: the integer halves of a position.
struct SetUpPoint : Record {
    static constexpr u32 size = 6;
    FIELD(u16, x, 0)
    FIELD(u16, y, 2)
    FIELD(u16, z, 4)
};

/// Set-up points indexed by byte 0x800BF817, and four of the same form indexed by the band of the actor's x (or, at
/// the start, by bits 5 to 7 of its byte +0x6A).
inline constexpr Array<SetUpPoint> set_up_points{0x80129BA4}, band_points{0x80129B8C};

/// The defaults of the alternate distance and elevation.
inline constexpr s16 default_alternate_distance = 1280, default_alternate_elevation = 160;

// The follow routines, and the routine that places the camera around the main actor.
inline constexpr Routine horizontal_follow{0x80115794}, height_follow{0x80115994}, follow_yaw{0x80115D84},
    place_around_main_actor{0x801167C4};

/// The horizontal reach that a follow length gives at an elevation whose cosine is `cos`: the low half of the
/// product shifted down.
inline s32 horizontal_reach(s32 length, s32 cos) { return s16(u32(mul(length, cos)) >> 12); }

}  // namespace stage_g_camera
