// Stage I's steered actor as its support and state routines see it.
#pragma once

#include "game/actor_set.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/stage-i/routines.h"

namespace stage_i::actor_support {

struct SteeredActor : ActorSetActor {};

}  // namespace stage_i::actor_support
