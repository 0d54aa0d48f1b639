// What stage H's pair passes include: the object walk, whose paired flags they read and write, and the stage's lists.
#pragma once

#include "game/compare_tree.h"
#include "game/contact_steps.h"
#include "game/object_walk.h"
#include "game/scratchpad.h"
#include "game/stage-h/lists.h"
#include "game/stage-h/objects.h"
#include "game/stage-h/routines.h"
