// The controller record as this area's steering routines use it, and what they share.
#pragma once

#include "game/camera.h"
#include "game/game.h"
#include "game/transform.h"

namespace stage_d::view_steering {

struct ControllerRecord : Record800E8008 {
    FIELD(s16, half_06, 0x06)  // stepped by 20 toward 400 or 760 and added to the view matrix's z translation
    FIELD(u8, byte_77, 0x77)   // 0 in one handler of the controller, 1 in the next
};

}  // namespace stage_d::view_steering
