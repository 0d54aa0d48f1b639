// The camera record as this area's steering routines use it, and what they share.
#pragma once

#include "game/camera.h"
#include "game/game.h"
#include "game/transform.h"

namespace stage_d::view_steering {

struct AreaCamera : Camera {
    FIELD(s16, lift_step, 0x06)   // walked toward a target and added to the view's depth
    FIELD(s32, side_drift, 0x28)  // eased toward 0, or toward -128 near the far end
    FIELD(u8, near_mark, 0x77)
};

}  // namespace stage_d::view_steering
