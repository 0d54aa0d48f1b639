// Records placed and swung relative to their parent by the third group's routines.
#pragma once

#include "game/game.h"

namespace parent_placement {

struct PlacedActor : Actor {
    FIELD(u16, wait, 0x40)
    FIELD(s16, swing_speed, 0x48)  // of the offset's x
    FIELD(s16, swing_acceleration, 0x4E)
    NESTED(ShortVector, offset, 0x64)  // from the parent's first part
    FIELD(s16, offset_x, 0x64)
    FIELD(s16, offset_z, 0x68)
    FIELD(s16, bob, 0x6C)  // added to the height, in 256ths of a unit
    FIELD(s16, bob_step, 0x92)
    FIELD(s16, bob_step_change, 0x96)
};

struct PlacementParent : Actor {
    FIELD(u8, follow_flag, 0x5F)  // nonzero while its records are to be placed on it
    FIELD(s16, follow_value, 0x62)
};

}  // namespace parent_placement
