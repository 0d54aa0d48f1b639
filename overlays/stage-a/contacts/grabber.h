// The grabber as its contacts see it, those with the main actor and those with strikers.
#pragma once

#include "game/actor.h"

namespace stage_a_contacts {

struct Grabber : Actor {
    static constexpr int headless = 0x80;  // in the variant: it is one plain cylinder

    FIELD(u8, attack, 0x46)
    FIELD(u8, was_hit, 0x47)
    FIELD(u8, body_exposed, 0x5E)
    FIELD(u8, withdrawn, 0xBF)
    FIELD(Ptr<Part>, body, 0xC0)
    FIELD(Ptr<Part>, head, 0xD4)
};

}  // namespace stage_a_contacts
