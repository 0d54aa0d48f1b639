// An object whose words +0xC0 and +0xD4 point to linked position records: the contact and approach handler reads them
// as its collision position and its approach point.
#pragma once

#include "game/actor.h"
#include "overlays/stage-a/contacts/linked_position.h"

namespace stage_a_contacts {

struct LinkedPositionObject : Actor {
    FIELD(u8, approach_mode, 0x46)
    FIELD(u8, flag_BF, 0xBF)
    FIELD(Ptr<LinkedPosition>, collision_position, 0xC0)
    FIELD(Ptr<LinkedPosition>, approach_point, 0xD4)
};

}  // namespace stage_a_contacts
