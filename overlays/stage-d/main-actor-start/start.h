// What the main actor's start and its reset share in this area.
#pragma once

#include "game/game.h"
#include "game/maths.h"
#include "game/transform.h"

namespace stage_d::main_actor_start {

inline constexpr Routine start_callback{0x8010DA70}, reset_callback{0x8010C740};

/// Values of entry_mode, the way in.
enum Entry : u8 { plain_entry, first_room_entry, second_room_entry };

inline constexpr int starting_state = 36, first_room_code = 26, second_room_code = 28;
inline constexpr int steered_view = 0x80, on_room_floor = 8;

}  // namespace stage_d::main_actor_start
