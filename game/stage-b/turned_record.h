// The record that stage B's contact walks and turning handlers turn toward a contact.
#pragma once

#include "game/actor.h"

/// A record of stage B's object lists as its contact walks and turning handlers read it: +0x60 is the heading that they
/// hand to resident_turn_direction, or, for a record placed around an offset point, its placement angle; +0xBE holds
/// the turn code that, plus 2, is stored in +0x5F where no turn is measured.
struct TurnedRecord : Actor {
    FIELD(s16, current_heading, 0x60)   // the heading they turn from
    FIELD(s16, placement_angle, 0x60)   // the placement around an offset point
    FIELD(u8, fallback_turn, 0xBE)      // the walk of the first list over the second: its fallback turn code
    FIELD(u8, resting_turn_code, 0xBE)  // the turning handlers: plus 2, the resting turn code
};
