// The record of a door, and the resident routines that work on it.
#pragma once

#include "game/game.h"
#include "game/stage_objects.h"

namespace doors {

/// Values of handshake_byte. An object claims the main actor for each half of its sequence, and other code answers
/// each claim; an object that starts a half on its own leaves the main actor running.
struct Handshake {
    enum : u8 { none, first_claim, first_answer, second_claim, second_answer, own_start, own_second_start };
};

struct Door : Actor {
    FIELD(u8, kind_byte, 0x03)       // indexes every per-kind table
    FIELD(u8, approach_mode, 0x46)   // 1: a contact reports it; 2: a contact triggers it, and it becomes 3
    FIELD(u8, direction_flag, 0x46)  // stages B and E's swinging leaves: 0 opens back, 1 forward, else not at all
    FIELD(s16, swing, 0x50)          // how far the leaf stands open
    FIELD(s16, shut_heading, 0x5A)
    FIELD(u8, phase, 0x5E)
    FIELD(u8, side, 0x5F)        // 0 or 1: the way through; it flips while the main actor is inside
    FIELD(s16, trigger_x, 0x60)  // from the door to where the main actor touches it
    FIELD(s16, trigger_y, 0x62)
    FIELD(s16, trigger_z, 0x64)
    FIELD(s16, second_of_pair, 0x66)
    FIELD(s16, leading, 0x68)  // of a pair, this is the door that the main actor is passing
    FIELD(s16, home_x, 0x88)
    FIELD(s16, home_z, 0x8C)
    FIELD(u8, has_leaf, 0xBF)  // else it is a bare opening, and silent
};

// ---- the resident program's door services ----

inline Call start_walking_in(Ptr<Door> door) { return resident_800732C0(door); }
inline Call start_walking_out(Ptr<Door> door) { return resident_80073300(door); }
inline Call play_refusal_sound(s32 third) { return play_sound(25, 0, third); }

}  // namespace doors
