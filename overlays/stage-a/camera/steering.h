// What the tracker's routines share.
#pragma once

#include "game/game.h"
#include "game/transform.h"

namespace stage_a_tracker {

inline constexpr u8 steered_by_area = 0x80;  // in Camera::mode

inline constexpr Frame tracker_frame{48, 32, s0, s1, ra};
/// A point on its way to a resident routine: where the view is to stand, or what it is to look at.
inline constexpr LocalRecord<Position> viewpoint{16};

inline void place(Ptr<Position> point, s32 x, s32 y, s32 z) {
    point->x() = x;
    point->y() = y;
    point->z() = z;
}

inline void copy_point(Ptr<Position> to, Ptr<Position> from) {
    to->x() = from->x();
    to->y() = from->y();
    to->z() = from->z();
}

inline Call look_at(Ptr<Camera> self, Ptr<Position> point) { return resident_8006E3F4(self, point); }
/// Nonzero once the view stands at `viewpoint`.
inline Call move_view(s32 speed) { return move_view_towards(scratch_point, viewpoint, speed); }

}  // namespace stage_a_tracker
