// Routines and globals of stage J that more than one of its folders names.
#pragma once

#include "game/game.h"

namespace stage_j {

/// The state machine actor's two behaviour routines, which hand the record to each other through its +0x1C: the
/// per-frame driver and the entry sequence that plays before it runs the first time.
inline constexpr Routine state_machine_driver{0x8010F238}, entry_sequence{0x8010F714};

/// (actor): 1 when the actor overlaps the main actor, else 0.
inline constexpr Routine overlaps_main_actor{0x8010BFA8};
/// (actor): writes the next pattern, the state that runs it and a cleared sub-state.
inline constexpr Routine choose_next_pattern{0x8010C094};

/// (actor, main actor): the state machine actor's reactions, which its main state 2 hands every frame to.
inline constexpr Routine reaction_dispatch{0x8010D88C};

/// The state machine actor's states that have routines of their own, each (actor).
inline constexpr Routine warp_state{0x8010C850}, rush_state{0x8010CEE4}, pause_state{0x8010D748},
    state_five{0x8010EA9C}, launch_state{0x8010ECF0};

}  // namespace stage_j
