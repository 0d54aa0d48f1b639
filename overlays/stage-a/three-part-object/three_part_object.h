// The three-part object: parts 0, 1 and 2. Once ref_position comes within 1000 units of it, parts 1 and 2 swing in
// opposite directions and a pull sequence then moves the main actor; a third sequence puts the main actor into state
// 4/33/0 and shakes part 0. Stage overlays B, E and Q hold the same workers, relinked.
#pragma once

#include "game/three_part_object.h"
#include "overlays/stage-a/stage-objects/steps.h"

namespace three_part {

/// Parts 1 and 2, which the swing sequence swings in opposite directions through their +0x0A. Stage E calls them the
/// side parts, and 2048 (0x800) a half turn, their open position.
struct SidePart : Part {
    FIELD(s16, swing_angle, 0x0A)
};

inline Ptr<SidePart> side_part(Ptr<Part> part) { return part.as<SidePart>(); }

/// Values of the object's byte +4 beside its running state 1 (2 does nothing).
struct ThreePartState {
    enum : u8 { waiting = 0, released = 3 };
};

}  // namespace three_part
