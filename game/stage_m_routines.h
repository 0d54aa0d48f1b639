// Routines and globals of stage M that more than one of its folders names.
#pragma once

#include "game/actor.h"
#include "game/game.h"

namespace stage_m {

/// (actor): 1 when the main actor touches the state machine's record, else 0.
inline constexpr Routine touches_main_actor{0x8010C948};
/// (actor): advances the action pattern and writes the next state, sub-state and action kind.
inline constexpr Routine choose_next_action{0x8010CA34};
/// (owner, list index): spawns the entries of one spawn list as the owner's children.
inline constexpr Routine spawn_list{0x8010C310};
/// (controller, followed actor, heading offset): eases the follow record toward its point behind the actor.
inline constexpr Routine ease_follow_behind{0x8010BE80};
/// (parent): spawns a kind-85 child at the parent's side point and counts it in spawned_child_count.
inline constexpr Routine spawn_side_child{0x80117FD8};

/// The children that the overlay's spawners have made, counted up by each.
inline constexpr Cell<u8> spawned_child_count{0x1F80025A};

}  // namespace stage_m
