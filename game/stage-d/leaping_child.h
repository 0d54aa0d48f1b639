// The record of stage D's leaping child, which the chain actor's emission makes and whose behaviour routine rides and
// leaps it.
#pragma once

#include "game/game.h"

namespace stage_d {

struct LeapingChild : Actor {
    FIELD(u8, draw_flag, 0x01)     // 1 before each resident_80077E7C call
    FIELD(u8, sub_state_05, 0x05)  // of main state 1
    FIELD(u8, anchor_flag, 0x0B)   // set to 32 at set-up
    FIELD(u32, word_18, 0x18)      // set to an address in the overlay image at set-up
    FIELD(s16, phase, 0x40)        // of the leap: 25600 or more ends it
    FIELD(u16, wobble, 0x42)       // an angle, whose cosine feeds the turn
    NESTED(ShortVector, leap_start, 0x48)
    FIELD(s16, leap_start_x, 0x48)
    FIELD(s16, leap_start_y, 0x4A)
    FIELD(s16, leap_start_z, 0x4C)
    FIELD(s16, phase_number, 0x60)  // 0 while riding; 0 to 5 along the leap
    FIELD(s16, turn, 0x62)
    FIELD(s16, ride_countdown, 0x64)  // from 20 down to 0 along the ride
    FIELD(s16, parameter_80, 0x80)    // the four parameters stored at set-up
    FIELD(s16, parameter_82, 0x82)
    FIELD(s16, parameter_84, 0x84)
    FIELD(s16, parameter_86, 0x86)
    FIELD(s16, landing_x, 0x88)
    FIELD(s16, landing_z, 0x8C)
};

}  // namespace stage_d
