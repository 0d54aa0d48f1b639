// Routines of stage Z that objects in several of its folders call or install, each under one name.
#pragma once

#include "game/game.h"

/// (any): draws the progress count on the screen.
inline constexpr Routine show_progress_count{0x801124AC};
/// (variant): nonzero when the object of the variant's entry may not be spawned now.
inline constexpr Routine entry_spawn_gate{0x80114838};
/// (variant): the same for the entries that a flag sends to one of two resident tests.
inline constexpr Routine flagged_spawn_gate{0x8011318C};
/// (record, entry): makes the record the object of an entry of the flagged table.
inline constexpr Routine become_flagged_object{0x801131E0};
/// (record, entry): makes the record the object of an entry of the other table.
inline constexpr Routine become_entry_object{0x80114874};
/// (record): re-initialises the record as an object of the phase-driven class.
inline constexpr Routine become_phased_object{0x8011C988};
/// Behaviours that the hand-over of an attached object installs.
inline constexpr Routine pair_class_behaviour{0x801128F0}, carried_class_behaviour{0x8011E870};
