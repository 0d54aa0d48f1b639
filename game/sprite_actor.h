// Actors that are drawn as flat images.
#pragma once

#include "game/actor.h"

namespace sprite_actor {

/// Values of Actor::flags_0B.
enum SpriteFlags0B : u8 { plain_sprite = 16, scaled_sprite = 17 };

struct SpriteActor : Actor {
    FIELD(s8, depth_bias, 0x08)
    // stage Z's swinging object: 0 while touched, 240 once it has let go
    FIELD(u8, stretch_cue, 0x08)  // stage Z's swinging object
    FIELD(u8, flip, 0x47)
    FIELD(s16, spin, 0x5A)
    FIELD(s16, part_heading, 0x5A)  // stage B's short progress sequence: from part 0's +0x0A
    FIELD(u16, palette, 0x5C)       // 0: the image's own
    NESTED(ShortVector, sprite_scale, 0x7A)
};

inline void clear_sprite_options(Ptr<SpriteActor> actor) {
    actor->palette() = 0;
    actor->spin() = 0;
    actor->flip() = 0;
}

inline void set_sprite_scale(Ptr<SpriteActor> actor, s32 scale) {
    actor->sprite_scale()->x() = scale;
    actor->sprite_scale()->y() = scale;
    actor->sprite_scale()->z() = scale;
}

}  // namespace sprite_actor
