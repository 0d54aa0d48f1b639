// The sub-records that composite actors own: model parts that the actors' sequences and handlers also move.
#pragma once

#include "game/part.h"

/// A part of a composite actor. Both composite families keep these in one layout; the actor points to part i at
/// +0xC0 + 4·i, below its part_count.
struct CompositePart : Part {
    FIELD(s16, lift, 0x02)    // added to the owner's y wherever a height is taken from the part
    FIELD(s16, length, 0x04)  // of the part, along its own axis
    // The motion values of the sequence or handler that moves the part: its speeds and accelerations.
    FIELD(s16, motion_0e, 0x0E)
    FIELD(s16, motion_10, 0x10)
    FIELD(s16, acceleration, 0x12)
    FIELD(s16, motion_14, 0x14)
    FIELD(s16, turn_speed, 0x16)
    FIELD(u8, flag_bits, 0x3E)
};
