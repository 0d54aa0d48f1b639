// Actors whose set-up hands resident_80077B38 an address in the overlay's data (some stages call it a table) and a
// small number, and the fields that the set-up clears.
#pragma once

#include "game/actor.h"

namespace table_set_up_actor {

/// What the set-up stores in Actor::byte_0B: 17 where it also sets the halves +0x7A, +0x7C and +0x7E.
enum SetUp0B : u8 { set_up_16 = 16, set_up_17 = 17 };

struct TableSetUpActor : Actor {
    FIELD(s8, byte_08, 0x08)  // the set-ups store it; its role is not known
    FIELD(u8, byte_47, 0x47)
    FIELD(s16, half_5A, 0x5A)              // the set-ups clear it; some kinds copy part 0's +0x0A into it
    FIELD(s16, angle_5A, 0x5A)             // stage D's variant children's workers: the angle, 4096 a turn
    FIELD(u16, half_5C, 0x5C)              // the set-ups clear it
    NESTED(ShortVector, factors_7A, 0x7A)  // size or scale factors, 4096 is one (stages B, G and Z)
    NESTED(ShortVector, halves_7A, 0x7A)   // where its role is not known
};

inline void clear_set_up_fields(Ptr<TableSetUpActor> actor) {
    actor->half_5C() = 0;
    actor->half_5A() = 0;
    actor->byte_47() = 0;
}

inline void set_factors_7A(Ptr<TableSetUpActor> actor, s32 factor) {
    actor->factors_7A()->x() = factor;
    actor->factors_7A()->y() = factor;
    actor->factors_7A()->z() = factor;
}

/// The same stores, for the kinds whose set-up gives the three halves no role.
inline void set_halves_7A(Ptr<TableSetUpActor> actor, s32 value) {
    actor->halves_7A()->x() = value;
    actor->halves_7A()->y() = value;
    actor->halves_7A()->z() = value;
}

}  // namespace table_set_up_actor
