// The route object of stage G: an object that its set-up places at its variant's start point and gives the steps of
// a jump towards a fixed point, and that then travels a fixed route through the stage, one of two by its variant,
// until the route ends it.
#pragma once

#include "game/table_set_up_actor.h"

namespace stage_g::route_object {

struct RouteObject : table_set_up_actor::TableSetUpActor {
    FIELD(u8, phase_byte_05, 0x05)       // the phase of the route
    FIELD(u16, countdown, 0x40)          // the frames of the jump, then of the shrinking
    FIELD(s16, slide_step, 0x42)         // how far a slide moves it each frame
    FIELD(s16, vertical_speed_44, 0x44)  // the vertical speed: added, shifted left 8, to the 16.16 y
    FIELD(s16, jump_step_x, 0x4E)
    FIELD(s16, jump_step_y, 0x50)
};

/// Values of Actor::variant: 0 and 1 take the six-phase route, 2 the four-phase route.
enum Variant : u8 { variant_0, variant_1, variant_2 };

/// The fixed point that the set-up aims every object's jump steps at; only the six-phase route makes the jump.
inline constexpr s16 jump_target_x = 5110, jump_target_y = -3410;
inline constexpr u16 jump_frames = 32;

}  // namespace stage_g::route_object
