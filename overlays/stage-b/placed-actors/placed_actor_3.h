// Placed actor 3: the record that its outer handler and its inner routine share.
#pragma once

#include "game/game.h"
#include "overlays/stage-b/placed-actors/placed_actor.h"

namespace stage_b::placed {

struct PlacedActor3 : WithAttachedRecord {
    FIELD(u8, marker_08, 0x08)
    FIELD(u8, marker_09, 0x09)
    FIELD(u8, value_47, 0x47)
    FIELD(s16, swing_angle, 0x50)
    FIELD(u32, word_7C, 0x7C)
    FIELD(Ptr<Part>, companion_record, 0xFC)  // made at set-up
};

}  // namespace stage_b::placed
