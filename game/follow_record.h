// A record with which stages R, S, T and U follow the main actor: the follow routine copies the main actor's position
// into the record's, hands the record to resident_8006E3F4, and hands the view record and a point of its own to
// resident_8006CEC4.
#pragma once

#include "game/actor.h"
#include "game/camera.h"
#include "game/transform.h"
#include "game/vector.h"
#include "runtime/blocks.h"

struct ViewFollower : Record {
    FIELD(u8, state, 0x02)            // Life::set_up, then Life::running; the routine returns at once from 2 on
    NESTED(Position, position, 0x08)  // 16.16; the followers write only the integer halves
    FIELD(u16, heading, 0x56)
    FIELD(u8, follow_flags, 0x64)  // bit 7 while it follows; the rest go to resident_8006E3F4
};

inline constexpr u8 view_following_bit = 0x80, view_follow_mode_bits = 0x7F;
/// What the followers set camera_distance to when they fix the view.
inline constexpr s16 follower_view_distance = -2750;
/// The count or mode that the followers hand to resident_8006CEC4 in a2.
inline constexpr s32 follower_count_or_mode = 224;

/// The set-up of stages R, T and U: the view straight, at the followers' distance, over a spot of the stage's own, and
/// the follower running from the next call. `view` is the scratchpad view position under the caller's stage's name.
inline void fix_view_at(Ptr<ViewFollower> self, Ptr<Position> view, s16 x, s16 y, s16 z) {
    self->heading() = 0;
    camera_distance = follower_view_distance;
    self->state() = self->state() + 1;
    view->x() = x;
    view->y() = y;
    view->z() = z;
}
