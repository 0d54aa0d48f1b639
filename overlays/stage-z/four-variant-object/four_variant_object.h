// An object of four variants: a sprite that follows its parent or sets itself up once, an actor that keeps to
// another until it finishes with a four-step sequence, and two that only wait to be finished.
#pragma once

#include "game/game.h"
#include "game/sprite_actor.h"

namespace four_variant_object {

using sprite_actor::SpriteActor;

struct FourVariantObject : SpriteActor {
    FIELD(u8, done_once, 0x05)  // the sprite's one-time set-up, or the follower's last copy, has been made
    FIELD(u8, mode, 0x5E)       // of the sprite: SpriteMode
    FIELD(u16, variant_code, 0x68)
};

enum Variant { sprite, follower, first_waiter, second_waiter, variant_count };
enum SpriteMode { follows_parent, sets_up_once };

inline constexpr int sprite_resource = 10;  // of resource_ptr_table
inline constexpr int above_parent = 100, once_spin = 1024;

// The sprite's finish.
inline constexpr int sprite_number = 78, sprite_event = 122;
inline constexpr u8 sprite_finished = 0x02;

/// The parent's position, a little above it.
inline void follow_parent(Ptr<FourVariantObject> self) {
    const Ptr<Actor> parent = self->parent();
    self->x() = u16(parent->x());
    self->y() = u16(parent->y()) - above_parent;
    self->z() = u16(parent->z());
}

/// The sprite's fields once its image is attached.
inline void clear_sprite(Ptr<FourVariantObject> self) {
    self->flags_0D() = 0;
    self->half_5C() = 0;
    self->flags_0B() = sprite_actor::model_set_up;
    self->half_5A() = 0;
    self->byte_47() = 0;
    self->byte_08() = 0;
}

}  // namespace four_variant_object
