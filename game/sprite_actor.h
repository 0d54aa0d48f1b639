// Actors whose set-up binds them to one model of a table through resident_80077B38, and the fields that the set-up
// clears.
#pragma once

#include "game/actor.h"

namespace sprite_actor {

/// What the model set-up stores in Actor::flags_0B: 17 where it also sets the scale halves +0x7A, +0x7C and +0x7E.
enum ModelSetUp0B : u8 { model_set_up = 16, scaled_model_set_up = 17 };

struct SpriteActor : Actor {
    FIELD(s8, byte_08, 0x08)  // the sprite set-ups store it; no text gives its role
    // stage Z's swinging object: the contact step's, 0 once it sees the contact flag set, 240 once it sees it clear
    FIELD(u8, contact_step_byte, 0x08)  // stage Z's swinging object
    FIELD(u8, byte_47, 0x47)
    FIELD(s16, half_5A, 0x5A)
    FIELD(s16, part_heading, 0x5A)  // stage B's short progress sequence: from part 0's +0x0A
    FIELD(u16, half_5C, 0x5C)       // the sprite set-ups clear it
    NESTED(ShortVector, sprite_scale, 0x7A)
};

inline void clear_set_up_fields(Ptr<SpriteActor> actor) {
    actor->half_5C() = 0;
    actor->half_5A() = 0;
    actor->byte_47() = 0;
}

inline void set_sprite_scale(Ptr<SpriteActor> actor, s32 scale) {
    actor->sprite_scale()->x() = scale;
    actor->sprite_scale()->y() = scale;
    actor->sprite_scale()->z() = scale;
}

}  // namespace sprite_actor
