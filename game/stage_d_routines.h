// Routines of stage D that objects in several of its folders call, each under one name.
#pragma once

#include "game/game.h"

// ---- contacts of an acting record with an object's part records ----

/// (acting record, obstacle, its part, mode): 0 when apart, 1 pushed aside, 2 or 3 set against the part's low-y or
/// high-y end; contact_angle holds the direction. Mode bit 0 tests one step of the record's own motion ahead.
inline constexpr Routine meet_part{0x80111620};
/// (acting record, object it stands on, that object's part 1): keeps the acting record on the turned and tilted part.
inline constexpr Routine ride_part{0x80111B34};
/// (acting record, platform, one of its parts): 0 apart, 1 pushed aside, 2 set against the part's low-y end (where
/// focus_object_ptr may note the platform), 3 against its high-y end.
inline constexpr Routine meet_support_part{0x80111E18};
/// (record): pairs it with the first object of the primary chain that the resident contact test accepts, and marks
/// its event byte with 2 or 4; the byte stays as it was when no object is accepted.
inline constexpr Routine touch_primary_chain{0x801141C8};
