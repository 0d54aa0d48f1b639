// Routines of stage O that several of its folders call, by their addresses.
#pragma once

#include "game/game.h"

namespace stage_o {

/// (record, listed record, link) → 1 when the record's hand point is on or near the listed record; it then ends
/// the list pass and leaves the link in held_part_ptr.
inline constexpr Routine test_support_contact{0x8010A870};
/// (record, slab, link) → 1 when the record's second point is at an end of the tilted slab, which it then takes.
inline constexpr Routine test_slab_end_grip{0x8010A55C};

/// The multi-phase object's routines, which its driver and its turn-and-fire moves call: the move chooser and the
/// test whether the main actor has come near (1 when it has).
inline constexpr Routine choose_next_state{0x8010DD0C}, touches_main_actor{0x8010DC20};
/// The behaviour routines that hand the multi-phase object to each other through its behaviour word: its driver and
/// the path playback.
inline constexpr Routine multi_phase_driver{0x80110FE8}, path_playback{0x801114C4};

}  // namespace stage_o
