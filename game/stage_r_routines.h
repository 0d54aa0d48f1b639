// Routines of stage R that code in several of its folders names, each under one name.
#pragma once

#include "runtime/blocks.h"

namespace stage_r {

/// The behaviour routine of the four-variant actor, which its spawners store at +0x1C with the variant at +3.
inline constexpr Routine four_variant_actor_behaviour{0x8010CA1C};

}  // namespace stage_r
