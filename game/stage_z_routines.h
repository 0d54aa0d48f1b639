// Routines of stage Z that objects in several of its folders call or install, each under one name.
#pragma once

#include "game/game.h"

/// Marks the effect that it spawns; a0 is not read.
inline constexpr Routine spawn_marked_effect{0x80139E2C};
/// (object): a travel frame of the three-part floating object.
inline constexpr Routine travel_floating_object{0x8012C978};
/// (object): a frame of the floating object's timed sequence.
inline constexpr Routine time_floating_object{0x8012CA78};
/// (object): a frame of the floating object's sequence once it has been touched.
inline constexpr Routine run_touched_floating_object{0x8012CE34};
/// (parent): spawns the swinging object's companion; 0 when no record is free.
inline constexpr Routine spawn_swinging_companion{0x801339A4};
/// (record): steps a cursor through a data block at the record's position; installed at +0x7C.
inline constexpr Routine step_data_cursor{0x8013A5F0};
