// Strikers are the actors of the primary chain: what the main actor has swung or thrown.
#pragma once

#include "game/actor.h"
#include "game/resident.h"

struct Striker : Actor {
    static constexpr u8 settling_weapon = 0x10;  // in stage E, set on the height of what it meets

    FIELD(u8, aim, 0x46)  // bit 0: its side; above that, 0 and 1 are level or slanting, 2 and 3 upright
    FIELD(u8, strong, 0x5E)
    FIELD(u8, weapon, 0x5F)
    FIELD(s16, flight_heading, 0x68)
};

/// Deals the object a blow of the given effect, at one of its parts or, with none, at the object itself.
inline Call strike_object(Ptr<Actor> striker, Ptr<Actor> object, s32 effect = 0, Ptr<Part> part = nullptr) {
    return resident_8001DC9C(striker, object, part, effect);
}
/// Sends the striker back off the object, or off one of its parts, in the given manner.
inline Call rebound_from(Ptr<Actor> striker, Ptr<Actor> object, Ptr<Part> part = nullptr, s32 manner = 0) {
    return resident_8001E860(striker, object, part, manner);
}

/// The striker has caught the object: both end, and the object goes with the striker as its parent.
inline void catch_object(Ptr<Actor> striker, Ptr<Actor> object) {
    striker->flags() = ActorFlag::dealt_with;
    striker->main_state() = Life::ending;
    striker->state() = 2;
    object->parent() = striker;
    object->main_state() = Life::ending;
    object->state() = 0;
    object->sub_state() = 0;
}

/// Nonzero: the striker touches the object's part.
inline Call test_part_contact(Ptr<Actor> striker, Ptr<Actor> object, Ptr<Part> part) {
    return resident_8002313C(striker, object, part);
}

/// Bits of the answer to a blow.
struct Blow {
    enum : s32 { absorbed = 0x10, flies_on = 0x80 };
};
