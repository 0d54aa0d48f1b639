// What the routines that set the stage up share.
#pragma once

#include "game/stage-b/assets.h"
#include "game/stage_set_up.h"

namespace stage_b_set_up {

using namespace stage_set_up;

/// The value of progress_800BF871 that selects the base list at 0x80140550 and the argument 30 of resident_8004D8D8.
inline constexpr int progress_871_7 = 7;

}  // namespace stage_b_set_up
