// Stage F's support routines that several of its actor kinds call by address: the gate query, which picks between
// two sequences, and the scene lock that goes with it.
#pragma once

#include "game/services.h"

namespace stage_f {

/// (): nonzero when the main actor's flags or the progress flags open the gate, which it then announces.
inline constexpr Routine gate_query{0x80130CF8};
/// (mode): begins the scripted scene that a gated sequence plays in, in the mode that the gate chooses.
inline constexpr Routine begin_gated_scene{0x80130D80};
/// (): as gate_query, on the main actor's flags alone.
inline constexpr Routine main_actor_gate_query{0x80130D44};
/// (mode): as begin_gated_scene, with the gate that main_actor_gate_query opens.
inline constexpr Routine begin_main_actor_gated_scene{0x80130DD8};
/// (actor): 1 when the actor is in view, which also animates it, and no scene holds the objects still; else 0.
inline constexpr Routine ready_for_trigger{0x80130CB0};
/// (actor, mode): spawns the child of the three-variant actor, or answers 0.
inline constexpr Routine spawn_roaming_child{0x8012C104};

/// The object data that the state tables of most of stage F's scripted and sequence actors run with.
inline constexpr Address stage_f_object_data = 0x8014005C;
/// The first sequence of a gated actor when the gate is shut.
inline constexpr Address shut_gate_sequence = 0x8013F730;

/// The progress of the stretch that the scripted actors of stage F play out.
inline constexpr Cell<u8> scripted_stretch{0x800BF9D7};

}  // namespace stage_f
