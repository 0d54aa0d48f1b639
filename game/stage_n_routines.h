// Routines and globals of stage N that its folders call, store in one another's records or share.
#pragma once

#include "game/actor.h"
#include "game/game.h"
#include "runtime/values.h"

namespace stage_n {

using psx::Routine;

/// (element, distance, point, transform): the element whose stretch of lane A holds the point at the distance from
/// the element, with the point, the distance left and the transform there. Leaf: changes only v0-a1, at, t0-t6.
inline constexpr Routine walk_lane_a{0x8010C060};
/// The same along lane B.
inline constexpr Routine walk_lane_b{0x8010C36C};
/// (path actor, transform, angle): shifts the transform's translation about the actor's lean pivot.
inline constexpr Routine shift_about_pivot{0x8010BBB8};

}  // namespace stage_n
