// Routines of stage Z that objects in several of its folders call or install, each under one name.
#pragma once

#include "game/game.h"

/// (record, variant): unless a saved flag forbids it, a record that runs one of the stage's behaviours, or 0.
inline constexpr Routine spawn_flagged_actor{0x80127168};
/// Unless the area has changed, sets up two passes of sixteen rows each.
inline constexpr Routine set_up_row_passes{0x801350B4};
/// In the greyed-out area, sets up the seven entries of a table in the stage's data.
inline constexpr Routine set_up_grey_entries{0x80136434};
/// (actor): puts it on the stack of actors to be kept apart this frame; the new count, or 0 when the stack is full.
inline constexpr Routine push_contact_actor{0x8010E5C4};
/// (actor): pushes it as push_contact_actor does if its zone suits the scene's; nonzero if it did.
inline constexpr Routine push_if_zone_suits{0x8012B118};
