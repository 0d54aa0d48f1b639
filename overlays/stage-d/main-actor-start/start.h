// What the main actor's start set-ups and the actor reset share.
#pragma once

#include "game/game.h"
#include "game/maths.h"
#include "game/transform.h"

namespace stage_d::main_actor_start {

/// Values of entry_mode.
enum EntryMode : u8 { entry_mode_0, entry_mode_1, entry_mode_2 };

inline constexpr int state_36 = 36, mode_1_a1 = 26, mode_2_a1 = 28;
inline constexpr int byte_1EC_value = 0x80, mode_byte_value = 8;

}  // namespace stage_d::main_actor_start
