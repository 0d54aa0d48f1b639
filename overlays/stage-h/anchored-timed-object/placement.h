// Placing an object on the current actor: an offset (0, d, 0), rotated by the matrix of the actor's coordinate record
// and added to that record's translation. The anchored timed object and two placement routines share it, each
// with its own offset.
#pragma once

#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-h/objects.h"

namespace stage_h::anchored_placement {

// One axis of the placed point: the translation is read afresh from the anchor for each, after the rotated offset.
inline u16 placed_x(Ref<CurrentActor> anchor) {
    const Ptr<CoordinateRecord> coordinates = anchor->coordinates();
    const u16 rotated = scratch_rotated_vector->x();
    const u16 translation = coordinates->translation_x();
    return u16(rotated + translation);
}
inline u16 placed_y(Ref<CurrentActor> anchor) {
    const Ptr<CoordinateRecord> coordinates = anchor->coordinates();
    const u16 rotated = scratch_rotated_vector->y();
    const u16 translation = coordinates->translation_y();
    return u16(rotated + translation);
}
inline u16 placed_z(Ref<CurrentActor> anchor) {
    const Ptr<CoordinateRecord> coordinates = anchor->coordinates();
    const u16 rotated = scratch_rotated_vector->z();
    const u16 translation = coordinates->translation_z();
    return u16(rotated + translation);
}

}  // namespace stage_h::anchored_placement
