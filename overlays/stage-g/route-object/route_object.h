// The route object of stage G: an object that jumps from its start point towards a fixed point and then travels a
// fixed route through the stage, one of two by its variant, until the route ends it.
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

/// Where the jump of every route heads.
inline constexpr s16 jump_target_x = 5110, jump_target_y = -3410;
inline constexpr u16 jump_frames = 32;

}  // namespace stage_g::route_object
