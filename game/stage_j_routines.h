// Routines of stage J that objects in several of its folders call, each under one name.
#pragma once

#include "game/game.h"

namespace stage_j {

// The flow control's passes and the contact steps that they hand list records to.
/// (record, object, its part 0): stage B's contact with an object measured at its part.
inline constexpr Routine meet_part_cylinder{0x801097FC};
/// (record, kind-19 object, its part 1): pushes the record off such an object sideways, or sets it on top.
inline constexpr Routine meet_kind_19_object{0x80109C00};

/// (record, reference actor, angle offset): eases the follow point toward a point at a distance from the actor.
inline constexpr Routine ease_behind_actor{0x8010B474};

}  // namespace stage_j
