// Routines of stage J that code in several of its folders calls or stores, each under one name.
#pragma once

#include "game/game.h"

// The state actor's routines, as its states and its driver hand the record between them.
/// (state actor): nonzero when it overlaps the main actor.
inline constexpr Routine state_actor_overlaps_main_actor{0x8010BFA8};
/// (state actor): picks the next pattern and the state that runs it.
inline constexpr Routine choose_next_pattern{0x8010C094};
/// The state actor's behaviour routine in its ordinary life, and while its entry sequence plays.
inline constexpr Routine state_actor_driver{0x8010F238}, state_actor_entry_sequence{0x8010F714};
