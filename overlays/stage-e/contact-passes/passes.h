// What the contact passes of this stage share.
#pragma once

#include "game/contact.h"
#include "game/main_actor.h"
#include "game/main_actor_contact.h"
#include "game/object_walk.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
