// Stage O's homing object: it speeds up along its pitch and heading, turns its pitch toward the reference position,
// and keeps its position on the reference position once its position test against the main actor answers nonzero. A
// companion record goes with it and points back at it.
#pragma once

#include "game/actor.h"

namespace stage_o {

/// Its heading follows the scratchpad angle at 0x1F8001A0, copied to `heading_copy` too; `facing_flag` starts its pitch
/// at half a turn.
struct HomingObject : PathActor {
    FIELD(Ptr<Actor>, companion_record, 0x10)  // and the companion record's link back
    FIELD(u16, call_timer, 0x40)               // calls to the next timed call, in the position test and the hold
    FIELD(u16, presses, 0x42)                  // low byte: calls since the last counted press; high byte: the count
    FIELD(u16, speed_bits, 0x44)               // `speed` as stored
    FIELD(u16, lifetime, 0x62)                 // calls left before it ends itself
    FIELD(s16, pitch, 0x64)                    // the pitch that it moves along; 4096 to the turn
};

}  // namespace stage_o
