// What the staged object's sequences share: the trigger, and the data that every state table runs over.
#pragma once

#include "game/game.h"

namespace stage_z::staged_object {

/// What a contact leaves in the event byte of the objects that a touch sets off.
inline constexpr u8 touched = 3;

}  // namespace stage_z::staged_object
