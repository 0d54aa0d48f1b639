// The controller record as the routines of the controller keyed on main_actor's code byte use it, and what they share.
#pragma once

#include "game/camera.h"
#include "game/game.h"
#include "game/transform.h"

namespace stage_d::code_byte_controller {

// The controller record (a0). Which record the caller hands over lies outside the controller, and so does the meaning
// of its fields: they are named by their offsets, the state and the vector alone by their use.
struct ControllerRecord : Record {
    FIELD(u8, controller_state, 0x03)  // 0 to 16 tested; 17 or more: the controller returns at once
    FIELD(s16, half_06, 0x06)          // stepped by 20 toward 400 or 760 and added to the scratchpad word 0x1F800114
    NESTED(Position, controller_vector, 0x08)  // the 16.16 vector handed to resident_8006E3F4
    FIELD(s16, half_26, 0x26)
    FIELD(s32, word_28, 0x28)
    FIELD(s16, half_4A, 0x4A)  // written -3000 by handlers 9 and 10
    FIELD(s16, half_52, 0x52)  // 1024 at every run of handler 0, 0 when m = 2
    FIELD(s16, half_56, 0x56)
    FIELD(u8, byte_64, 0x64)  // bit 7 set by handlers 3, 4, 5 and 7, bits 6 and 7 cleared by 4 and 7
    FIELD(u8, byte_66, 0x66)  // bit 0 set when handler 0 clamps P's x; 3 from the start-flag routine
    FIELD(u8, byte_72, 0x72)
    FIELD(u8, byte_74, 0x74)  // written 0 or 2 by handlers 9 and 10
    FIELD(u8, byte_77, 0x77)  // written 0 by handler 8 and 1 by handler 9
};

}  // namespace stage_d::code_byte_controller
