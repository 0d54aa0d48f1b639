// The routines that the stage controller calls by address.
#pragma once

#include "game/game.h"

namespace stage_q::stage_controller {

/// (owner, list number): spawns the entries of one spawn list; a nonzero list number also remembers at most 15 of the
/// new actors in the owner.
inline constexpr Routine spawn_stage_list{0x80109EAC};
/// (0 to reset, nonzero to step): the rectangle animation (the name is that of its body, held with stage H's): nine
/// channels, each of which hands a rectangle of 16 by 1 with its frame's data block to resident_80081218.
inline constexpr Routine animate_palettes{0x8010A060};

}  // namespace stage_q::stage_controller
