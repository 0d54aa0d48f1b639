// The controller record as the routines of the controller keyed on main_actor's code byte use it, and what they share.
#pragma once

#include "game/camera.h"
#include "game/game.h"
#include "game/transform.h"

namespace stage_d::code_byte_controller {

// The controller record (a0). Which record the caller hands over lies outside the controller; Record800E8008 is the
// shared declaration that names its offsets, and these two are its own.
struct ControllerRecord : Record800E8008 {
    FIELD(s16, half_06, 0x06)  // stepped by 20 toward 400 or 760 and added to the scratchpad word 0x1F800114
    FIELD(u8, byte_77, 0x77)   // written 0 by handler 8 and 1 by handler 9
};

}  // namespace stage_d::code_byte_controller
