// What the staged object's sequences share: the trigger value.
#pragma once

#include "game/game.h"

namespace stage_z::staged_object {

/// The value of byte +0x2B that triggers a sequence.
inline constexpr u8 triggered = 3;

}  // namespace stage_z::staged_object
