// Stage O's homing object: it speeds up along its pitch and heading, turns its pitch toward the reference position,
// and keeps its position on the reference position once its position test against the main actor answers nonzero. A
// companion record goes with it and points back at it.
#pragma once

#include "game/actor.h"

namespace stage_o {

/// Values of the homing object's main state +4.
struct HomingState {
    enum : u8 { set_up, run, release_companion, end };
};

/// Its heading follows the heading source at 0x1F8001A0, copied to `heading_copy` too; a nonzero `byte_BE` starts its
/// pitch at 2048.
struct HomingObject : Actor {
    FIELD(u8, run_sub_state, 0x05)             // the sub-state of state 1 (run)
    FIELD(Ptr<Actor>, companion_record, 0x10)  // made at set-up; its own +0x10 links back
    FIELD(u16, call_timer, 0x40)               // calls to the next timed call, in the position test and the hold
    FIELD(u16, press_counter, 0x42)  // low byte: calls since the last counted press or clearing; high byte: the count
    FIELD(s16, factor_x, 0x48)       // the x factor of the move step
    FIELD(s16, factor_z, 0x4C)       // the z factor of the move step
    FIELD(s16, heading_copy, 0x60)   // the second copy of the same scratchpad value
    FIELD(u16, lifetime, 0x62)       // calls left before it ends itself
    FIELD(s16, pitch, 0x64)          // the pitch that it moves along; 4096 to the turn
    FIELD(u8, byte_BE, 0xBE)         // read at set-up only
    FIELD(u8, byte_BF, 0xBF)         // cleared at set-up
};

}  // namespace stage_o
