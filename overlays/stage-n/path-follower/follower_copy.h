// The follower's departing copy, which the path follower's behaviour makes with its position and transform.
#pragma once

#include "game/stage-n/path_actor.h"

namespace stage_n::path_follower {

/// A record of the path follower's layout.
struct FollowerCopy : PathFollower {
    FIELD(u8, move_gate, 0x05)  // 0 or 1: it moves (0 is raised to 1 on the first move); any other value holds it
    FIELD(u8, byte_06, 0x06)    // cleared at set-up
    FIELD(s16, velocity_x, 0x4E)
    FIELD(s16, velocity_y, 0x50)
    FIELD(s16, velocity_z, 0x52)
};

/// FollowerCopy::variant, the path follower's outcome: the axis of the transform that it travels along.
struct Axis {
    enum : u8 { third_column, second_column };
};

}  // namespace stage_n::path_follower
