// The slot marker: it stands where a facing object was, and carries that object's slot.
#pragma once

#include "game/game.h"

namespace stage_e {

struct SlotMarker : Actor {
    FIELD(Ptr<Actor>, slot_object, 0x14)  // set by the facing object; started again at the hand-over
    FIELD(u8, hand_over, 0x5E)            // 1: the facing object has asked for the hand-over
    FIELD(s16, slot, 0x60)
    FIELD(u8, slot_byte, 0x60)  // the slot as the new facing object's variant
};

}  // namespace stage_e
