// Strikers are the actors of the primary chain: what the main actor has swung or thrown.
#pragma once

#include "game/actor.h"

struct Striker : Actor {
    FIELD(u8, aim, 0x46)  // bit 0: its side; above that, 0 and 1 are level or slanting, 2 and 3 upright
    FIELD(u8, strong, 0x5E)
    FIELD(u8, weapon, 0x5F)
    FIELD(s16, flight_heading, 0x68)
};

/// Bits of the answer to a blow.
struct Blow {
    enum : s32 { absorbed = 0x10, flies_on = 0x80 };
};
