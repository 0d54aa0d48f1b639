// Stage L's own globals, where the stage gives a shared cell a role of its own.
#pragma once

#include "game/game.h"

/// The stage's boundary record, 0 when there is none: its s16 +0x2C is the x limit that records are held at or
/// above, plus their reach.
inline constexpr Cell<u32> boundary_record_ptr{0x1F800260};

/// The opponent actor's behaviour routines, which install each other in its behaviour word: the state machine
/// driver, and the scripted entry sequence that it runs first.
inline constexpr Routine opponent_driver{0x8010F9B4}, opponent_entry_sequence{0x8010FE74};
/// (opponent): the preparation of the entry sequence, one step a call; its last step starts the path playback.
inline constexpr Routine entry_preparation{0x8010ECA8};
