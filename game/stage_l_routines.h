// Stage L's own globals, where the stage gives a shared cell a role of its own.
#pragma once

#include "game/game.h"

/// The stage's boundary record, 0 when there is none: its s16 +0x2C is the x limit that records are held at or
/// above, plus their reach.
inline constexpr Cell<u32> boundary_record_ptr{0x1F800260};

namespace stage_l {

/// (actor): 1 when the opponent actor touches the main actor.
inline constexpr Routine touches_main_actor{0x8010C4AC};
/// (actor): picks the opponent actor's next attack kind and step, and restarts its sub-state.
inline constexpr Routine choose_next_step{0x8010C598};
/// (record, side): makes a kind 0xD2 object at the record's part, with the side in its +0xBE; the new record, or 0.
inline constexpr Routine emit_side_object{0x80117F2C};

}  // namespace stage_l
