// The routines that the stage controller calls by address.
#pragma once

#include "game/game.h"

namespace stage_q::stage_controller {

/// (owner, list number): spawns the entries of one spawn list; a nonzero list number also lists at most 15 of the new
/// actors in the owner.
inline constexpr Routine spawn_stage_list{0x80109EAC};
/// (PaletteRequest): restarts or steps the stage's nine palette channels.
inline constexpr Routine animate_stage_palettes{0x8010A060};

}  // namespace stage_q::stage_controller
