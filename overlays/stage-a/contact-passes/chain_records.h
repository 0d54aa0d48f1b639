// What the two passes over the chain records share.
#pragma once

#include "game/chain_record.h"
#include "game/object_walk.h"

namespace stage_a_passes {

/// The push that contact_response gets for a springy object.
inline constexpr int springy_push = 1024;

}  // namespace stage_a_passes
