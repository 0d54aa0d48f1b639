// Routines and globals of stage N that its folders call, store in one another's records or share.
#pragma once

#include "game/actor.h"
#include "game/game.h"
#include "runtime/values.h"

namespace stage_n {

using psx::Routine;

// ---- the display pass ----

/// (): draws the status display.
inline constexpr Routine draw_status_display{0x80109EEC};
/// (terrain record): draws the terrain chunks that the record lists.
inline constexpr Routine draw_terrain{0x801109D4};
/// The record of terrain chunks that the display pass hands to draw_terrain.
inline constexpr Address terrain_record = 0x800F2418;

// ---- transforms and the path ----

/// (actor): the actor's transform from its carrier's, then the world transforms of its parts.
inline constexpr Routine place_on_carrier{0x80109870};
/// (element or 0, time, four s16 out, transform): the point of the path that lies `time` from the element, by the
/// first timing, or by the second. v0: the earlier element of the interval that holds it.
inline constexpr Routine query_path_first_timing{0x8010C060}, query_path_second_timing{0x8010C36C};
/// (path actor, transform, angle): moves the transform's translation by turning the pivot point by the angle.
inline constexpr Routine shift_pivot{0x8010BBB8};

}  // namespace stage_n
