// Routines of stage R that objects in several of its folders call, each under one name.
#pragma once

#include "runtime/blocks.h"

namespace stage_r {

/// The behaviour routine of the four-variant actor; spawners install it with the variant.
inline constexpr psx::Routine four_variant_actor_behaviour{0x8010CA1C};

}  // namespace stage_r
