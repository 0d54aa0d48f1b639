// Stage L's own globals, where the stage gives a shared cell a role of its own.
#pragma once

#include "game/game.h"

/// The stage's boundary record, 0 when there is none: its s16 +0x2C is the x limit that records are held at or
/// above, plus their reach.
inline constexpr Cell<u32> boundary_record_ptr{0x1F800260};
