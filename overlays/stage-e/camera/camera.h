// What the stage's camera routines share.
#pragma once

#include "game/game.h"
#include "game/transform.h"

namespace stage_e::camera_steps {

/// The view has been held at a bound of the stretch.
inline void hold_bound(Ptr<Camera> self) { self->arrived() |= CameraArrived::horizontally; }

}  // namespace stage_e::camera_steps
