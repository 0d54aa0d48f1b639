// Stage I's view point: the record that its controllers step, the constants that they share, and the placement
// routines that put the view on its orbit around an actor.
#pragma once

#include "game/camera.h"
#include "game/main_actor.h"
#include "game/maths.h"
#include "game/resident.h"
#include "game/scratchpad.h"
#include "game/stage-i/routines.h"
#include "game/transform.h"

namespace stage_i_view_point {

/// Values of ViewPointController::clamped_height_mode, which the clamped placement runs after it has placed x and z.
enum HeightMode : u8 { pin_under_parent, start_shake, shake };

/// The record that the controllers keep the view with. Its `radius_selector` picks the orbit radius:
/// radius_from_record takes the negated `alternative_radius`, anything else base_orbit_distance plus `distance_term`.
struct ViewPointController : Record800E8008 {
    FIELD(u8, clamped_height_mode, 0x05)  // HeightMode
    FIELD(s16, height_target, 0x0E)
    FIELD(u16, shake_base_12, 0x86)  // view_point +0x12, as it was when the shake started
    FIELD(u16, shake_base_y, 0x88)   // view_point's y integer half, likewise
};

inline constexpr u8 radius_from_record = 1;

// The placement routines that the controllers call.
inline constexpr Routine approach_orbit_spot{0x8010A99C}, place_clamped_on_orbit{0x8010AB3C};

/// k of the placements: the orbit radius times the elevation's cosine `cos`, negated, over 4096.
inline s32 scaled_radius(s32 radius, s32 cos) { return s16((0 - mul(cos, radius)) >> 12); }

}  // namespace stage_i_view_point
