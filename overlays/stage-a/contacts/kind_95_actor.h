// The kind-95 actor as its contacts see it, those with the main actor and those with chain records.
#pragma once

#include "game/actor.h"

namespace stage_a_contacts {

struct Kind95Actor : Actor {
    static constexpr int first_form = 0x80;  // in the variant: selects the first form of the kind-95 reaction

    FIELD(u8, approach_mode, 0x46)
    FIELD(u8, flag_47, 0x47)
    FIELD(u8, flag_BF, 0xBF)
    FIELD(Ptr<Part>, collision_position, 0xC0)
    FIELD(Ptr<Part>, approach_point, 0xD4)
};

}  // namespace stage_a_contacts
