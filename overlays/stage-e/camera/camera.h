// What the stage's camera routines share: the camera record's fields that they give a meaning.
#pragma once

#include "game/game.h"
#include "game/transform.h"

namespace stage_e::camera_steps {

/// Bits of Camera::arrived that these routines set.
struct Arrival {
    enum : u8 { bound_held = 1, placed = 3 };
};

/// The view has been held at a bound of the stretch.
inline void hold_bound(Ptr<Camera> self) { self->arrived() |= Arrival::bound_held; }

}  // namespace stage_e::camera_steps
