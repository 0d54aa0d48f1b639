// Records placed relative to their parent, and swung, by the placement and swing routines.
#pragma once

#include "game/game.h"

namespace parent_placement {

struct PlacedActor : Actor {
    FIELD(u8, swing_state, 0x05)  // indexes the swing's branch table
    FIELD(u16, wait_counter, 0x40)
    FIELD(s16, swing_velocity, 0x48)  // of the offset's x
    FIELD(s16, swing_acceleration, 0x4E)
    NESTED(ShortVector, offset, 0x64)  // the offset vector handed to resident_80051D90
    FIELD(s16, offset_x, 0x64)
    FIELD(s16, offset_z, 0x68)
    FIELD(s16, bob, 0x6C)  // the bob accumulator, shifted left by 8 and added to the 16.16 y
    FIELD(s16, bob_step, 0x92)
    FIELD(s16, bob_step_change, 0x96)
};

struct PlacementParent : Actor {
    FIELD(u8, byte_5F, 0x5F)  // nonzero, with half_62, to start the placement; nonzero to keep following
    FIELD(s16, half_62, 0x62)
    FIELD(u32, word_C0, 0xC0)  // handed to resident_80051D90
};

}  // namespace parent_placement
