// Placing an object on the current actor: an offset straight along the actor's own y axis, turned by the actor's
// coordinate record and added to its origin. The anchored timed object and two placement routines share it, each
// with its own offset.
#pragma once

#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-h/objects.h"

namespace stage_h::anchored_placement {

// One axis of the placed point: the origin is read afresh from the anchor for each, after the turned offset.
inline u16 placed_x(Ref<CurrentActor> anchor) {
    const Ptr<CoordinateRecord> coordinates = anchor->coordinates();
    const u16 turned = scratch_rotated_vector->x();
    const u16 origin = coordinates->origin_x();
    return u16(turned + origin);
}
inline u16 placed_y(Ref<CurrentActor> anchor) {
    const Ptr<CoordinateRecord> coordinates = anchor->coordinates();
    const u16 turned = scratch_rotated_vector->y();
    const u16 origin = coordinates->origin_y();
    return u16(turned + origin);
}
inline u16 placed_z(Ref<CurrentActor> anchor) {
    const Ptr<CoordinateRecord> coordinates = anchor->coordinates();
    const u16 turned = scratch_rotated_vector->z();
    const u16 origin = coordinates->origin_z();
    return u16(turned + origin);
}

}  // namespace stage_h::anchored_placement
