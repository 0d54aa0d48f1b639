// Routines and globals of stage J that more than one of its folders names.
#pragma once

#include "game/game.h"

namespace stage_j {

// The flow control's passes and the contact steps that they hand list records to.
/// (record, object, its part 0): stage B's contact with an object measured at its part.
inline constexpr Routine meet_part_cylinder{0x801097FC};
/// (record, kind-19 object, its part 1): pushes the record off such an object sideways, or sets it on top.
inline constexpr Routine meet_kind_19_object{0x80109C00};

/// (record, reference actor, angle offset): eases the follow point toward a point at a distance from the actor.
inline constexpr Routine ease_behind_actor{0x8010B474};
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
