// What the two passes over the chain records share.
#pragma once

#include "game/chain_record.h"
#include "game/object_walk.h"

namespace stage_a_passes {

/// The a3 that resident_8001E860 gets from the chain records' handlers.
inline constexpr int resident_8001E860_a3 = 1024;

}  // namespace stage_a_passes
