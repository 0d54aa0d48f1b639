// The tethered drop actor, which ties itself to the announced partner with a tether record.
#pragma once

#include "game/game.h"
#include "game/stage-f/sub_kind_actor.h"
#include "overlays/stage-f/rope/rope.h"

namespace stage_f_tethered_drop {

using stage_f_rope::RopeFields;
// progress_800BFA2C: 15 starts the tether, 18 the launch; 16 is written when the tether has arrived.

struct TetheredDrop : Actor {
    FIELD(u8, waiting_sub_state, 0x05)  // in state 1
    FIELD(u8, release_step, 0x06)
    FIELD(Ptr<Actor>, partner, 0x10)
    FIELD(Ptr<stage_f_rope::Rope>, tether, 0x14)
    FIELD(u8, start_flag_2B, 0x2B)  // the start flag, written by other code
    FIELD(u16, frame_counter, 0x40)
    FIELD(s16, tether_step_x, 0x4E)
    FIELD(s16, tether_step_y, 0x50)
    FIELD(s16, tether_step_z, 0x52)
    FIELD(u16, vertical_acceleration, 0x50)  // the same half once the tether has arrived
};

}  // namespace stage_f_tethered_drop
