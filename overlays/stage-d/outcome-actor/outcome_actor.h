// The actor whose workers run its states 0 to 3, and that in main state 2 records its outcome in its variant's
// nibble of a progress byte.
#pragma once

#include "game/compare_tree.h"
#include "game/game.h"

namespace stage_d::outcome_actor {

struct OutcomeActor : Actor {
    FIELD(u16, countdown, 0x40)
    FIELD(s16, walking_speed, 0x44)
    FIELD(u8, walking_direction, 0x47)
    FIELD(s16, vertical_acceleration, 0x50)
    FIELD(s16, half_5A, 0x5A)
    FIELD(s16, link_index, 0x60)
    FIELD(s16, air_state, 0x64)
    FIELD(s16, side_selector, 0x68)
};

/// Its parent, whose link table holds the records that the actor may start at.
struct OutcomeParent : Actor {
    TABLE(Ptr<Part>, link, 0xC0)
};

}  // namespace stage_d::outcome_actor
