// What the routines that set the stage up share.
#pragma once

#include "game/stage-b/assets.h"
#include "game/stage_set_up.h"

namespace stage_b_set_up {

using namespace stage_set_up;

/// The value of progress_800BF871 that has a base list of its own.
inline constexpr int progress_871_7 = 7;

}  // namespace stage_b_set_up
