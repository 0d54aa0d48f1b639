// A record that holds the view at a spot of its stage's own while the main actor moves about: the resident camera
// routines take it for a camera record, and the stage's follow routine copies the main actor's position into it and
// eases the view towards a point that it works out.
#pragma once

#include "game/actor.h"
#include "game/camera.h"
#include "game/transform.h"
#include "game/vector.h"
#include "runtime/blocks.h"

/// The resident program follows the position in `target`.
struct ViewFollower : Record {
    FIELD(u8, life, 0x02)  // Life::set_up, then Life::running
    NESTED(Position, target, 0x08)
    FIELD(u16, heading, 0x56)
    FIELD(u8, follow_flags, 0x64)  // bit 7 while it follows; the rest go to the resident follow routine
};

inline constexpr u8 view_following_bit = 0x80, view_follow_mode_bits = 0x7F;
/// What the followers set camera_distance to when they fix the view.
inline constexpr s16 follower_view_distance = -2750;
/// How fast resident_8006CEC4 eases the view towards a follower's point.
inline constexpr s32 follower_ease_rate = 224;

/// The set-up of stages R, T and U: the view straight, at the followers' distance, over a spot of the stage's own, and
/// the follower running from the next call.
inline void fix_view_at(Ptr<ViewFollower> self, s16 x, s16 y, s16 z) {
    self->heading() = 0;
    camera_distance = follower_view_distance;
    self->life() = self->life() + 1;
    view_origin->x() = x;
    view_origin->y() = y;
    view_origin->z() = z;
}
