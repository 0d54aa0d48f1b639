// Routines and globals of stage N that its folders call, store in one another's records or share.
#pragma once

#include "game/actor.h"
#include "game/game.h"
#include "runtime/values.h"

namespace stage_n {

using psx::Routine;

/// Draws the chunks that a draw list names; the display pass hands it the overlay's own list.
inline constexpr Routine draw_terrain{0x801109D4};
inline constexpr psx::Address terrain_draw_list{0x800F2418};

}  // namespace stage_n
