// The rolling object of stage M: what its spawner sets in a new record before the behaviour routine's first run.
#pragma once

#include "game/actor.h"

namespace stage_m {

/// The behaviour routine that the spawner installs.
inline constexpr Routine rolling_object_behaviour{0x80116F00};
inline constexpr u8 rolling_object_kind = 0x4F;

/// The rolling object's variant: a free object rolls off along the spawning record's frame and counts in
/// spawned_child_count; a measured one stands where the spawning record stands and is not counted.
struct RollingVariant {
    enum : u8 { free = 0, measured = 1 };
};

struct RollingObject : Actor {
    FIELD(u8, reversed, 0xBE)  // a free object's direction: nonzero rolls toward negative speed
};

}  // namespace stage_m
