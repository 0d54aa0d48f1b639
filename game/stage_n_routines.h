// Routines and globals of stage N that its folders call, store in one another's records or share.
#pragma once

#include "game/actor.h"
#include "game/game.h"
#include "runtime/values.h"

namespace stage_n {

using psx::Routine;

}  // namespace stage_n
