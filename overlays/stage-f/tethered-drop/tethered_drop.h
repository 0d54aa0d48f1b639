// The tethered drop actor and the tether record that it ties to the announced carrier.
#pragma once

#include "game/game.h"

namespace stage_f_tethered_drop {

/// The record that func_80118294 makes: a line drawn from the first end point to the second while `on` is 1.
struct Tether : Actor {
    FIELD(u16, on, 0x60)
    NESTED(ShortVector, first_end, 0x64)  // at the drop
    FIELD(s16, first_x, 0x64)
    FIELD(s16, first_y, 0x66)
    FIELD(s16, first_z, 0x68)
    NESTED(ShortVector, second_end, 0x6C)  // travels to the carrier, then stays on it
    FIELD(s16, second_x, 0x6C)
    FIELD(s16, second_y, 0x6E)
    FIELD(s16, second_z, 0x70)
};

struct TetheredDrop : Actor {
    FIELD(u8, waiting, 0x05)  // the sub-state of a running drop
    FIELD(u8, release_step, 0x06)
    FIELD(Ptr<Actor>, carrier, 0x10)
    FIELD(Ptr<Tether>, tether, 0x14)
    FIELD(u8, start, 0x2B)  // set from outside
    FIELD(u16, frames, 0x40)
    FIELD(s16, frames_signed, 0x40)
    FIELD(s16, tether_step_x, 0x4E)
    FIELD(s16, tether_step_y, 0x50)
    FIELD(s16, tether_step_z, 0x52)
    FIELD(u16, fall_acceleration, 0x50)  // the same half once the tether is taut
};

}  // namespace stage_f_tethered_drop
