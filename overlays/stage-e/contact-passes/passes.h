// What the contact passes of this stage share: the listed objects as the passes see them.
#pragma once

#include "game/contact.h"
#include "game/main_actor.h"
#include "game/main_actor_contact.h"
#include "game/object_walk.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"

namespace stage_e_passes {

/// An entry of the first list as the chain pass sees it.
struct ChainPassEntry : ListedObject {};

}  // namespace stage_e_passes
