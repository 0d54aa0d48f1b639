// An object whose words +0xC0 and +0xD4 point to linked position records: the contact and approach handler reads them
// as its collision position and its approach point; the kind-95 reaction of the chain pass hands them to the resident
// routines.
#pragma once

#include "game/actor.h"

namespace stage_a_contacts {

struct LinkedPositionObject : Actor {
    static constexpr int first_form = 0x80;  // in +0x03: selects the first form of the kind-95 reaction

    FIELD(u8, approach_mode, 0x46)
    FIELD(u8, flag_47, 0x47)
    FIELD(u8, flag_BF, 0xBF)
    FIELD(Ptr<Part>, collision_position, 0xC0)
    FIELD(Ptr<Part>, word_C0, 0xC0)  // the kind-95 reaction hands it to the resident routines
    FIELD(Ptr<Part>, approach_point, 0xD4)
    FIELD(Ptr<Part>, word_D4, 0xD4)  // the kind-95 reaction hands it to the resident routines
};

}  // namespace stage_a_contacts
