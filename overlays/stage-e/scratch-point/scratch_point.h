// What the stage's scratch point routines share.
#pragma once

#include "game/game.h"
#include "game/transform.h"

namespace stage_e::scratch_point_routines {

/// Bit 0 of +0x66: a step code or a z case has moved the point's x or z half to a bound.
inline void mark_bound(Ptr<Record800E8008> self) { self->flags_66() |= 1; }

/// What the table placement and the placing cases store into +0x66.
inline constexpr u8 placed = 3;

}  // namespace stage_e::scratch_point_routines
