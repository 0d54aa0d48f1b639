// Routines of stage R that objects in several of its folders call or install, each under one name.
#pragma once

#include "game/game.h"

namespace stage_r {

/// The behaviour routine of the four-variant actor; the spawners and the anchor's set-up store it at +0x1C with the
/// variant at +0x03.
inline constexpr Routine four_variant_actor_behaviour{0x8010CA1C};

}  // namespace stage_r
