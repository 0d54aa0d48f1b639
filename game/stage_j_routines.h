// Routines and globals of stage J that more than one of its folders names.
#pragma once

#include "game/game.h"

namespace stage_j {

// The flow control's passes and the contact steps that they hand list records to.
/// (record, object, its part 0): stage B's contact with an object measured at its part.
inline constexpr Routine meet_part_cylinder{0x801097FC};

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

/// (actor, kind-19 record, its reference record): the contact with a margined upright cylinder.
inline constexpr Routine meet_margined_cylinder{0x80109C00};
/// (actor, kind-101 record): that kind's contact reaction.
inline constexpr Routine meet_kind_101_record{0x8010944C};
/// (actor): the main actor against the active records of the first list.
inline constexpr Routine first_list_pass{0x8010A0C8};
/// The passes that the phase dispatcher runs on every run, in this order; none takes an argument: the chain against
/// the first list, the chain against the second, the first list against the second.
inline constexpr Routine chain_with_first_list{0x8010A234}, chain_with_second_list{0x8010A3D8},
    first_list_with_second{0x80109F08};
/// (main actor): takes the main actor's pending state request.
inline constexpr Routine take_state_request{0x80109AE0};

/// The four bytes that the model effects' drawers copy into their frames and hand to the placing routine with the
/// position and the angles; the facing model drawer replaces the first two.
inline constexpr Address placing_template = 0x801091C8;

}  // namespace stage_j
