// The spawn list walk, which the stage controller makes at its set-up on one of its two lists.
#pragma once

#include "game/game.h"

namespace stage_i::stage_controller {

/// (owner, list number): spawns every entry of the list whose condition holds.
inline constexpr Routine spawn_list{0x80110AFC};

}  // namespace stage_i::stage_controller
