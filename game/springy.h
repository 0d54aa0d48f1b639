// The record of a springy object: it pulses at rest, squashes under a weight, sways when struck and hops when landed
// on.
#pragma once

#include "game/game.h"

namespace springy {

struct Spring : Part {
    FIELD(s16, swing, 0x0C)  // its roll; the sway and the hop both move it
    FIELD(s16, hop_velocity, 0x14)
};

struct Springy : Actor {
    FIELD(s16, amplitude, 0x40)     // at rest, this is the timer
    FIELD(u8, hit_direction, 0x46)  // 256 to the turn
    FIELD(s16, sway_limit, 0x48)
    FIELD(s16, amplitude_decay, 0x4A)
    FIELD(s16, sway_speed, 0x4C)
    FIELD(s16, width_step, 0x4E)
    FIELD(s16, height_step, 0x50)
    FIELD(s16, sway_acceleration, 0x52)
    FIELD(u8, rebound, 0x5E)  // a Strength that a contact asks for
    FIELD(u8, swaying_hard, 0x5F)
    FIELD(s16, size, 0x62)
    FIELD(s16, rest_scale_x, 0x64)
    FIELD(s16, rest_scale_y, 0x66)
    FIELD(s16, releasing, 0x6C)  // the oscillation will end at rest, not held down
    FIELD(s16, centre, 0x74)     // of the oscillating y scale
    FIELD(s16, sway_stage, 0x76)
    FIELD(s16, hop_mode, 0x78)
    FIELD(s16, pulse_index, 0x7A)
    FIELD(Ptr<Spring>, spring, 0xC0)
};

}  // namespace springy
