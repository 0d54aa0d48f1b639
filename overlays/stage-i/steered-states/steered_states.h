// What the steered actor's states share in stage I: the overlay's services that they call (the walk control, the step
// effects and the action check).
#pragma once

#include "game/actor_set.h"
#include "game/input.h"
#include "game/stage-i/routines.h"

namespace stage_i_steered {

/// Stage I's own services of the actor that its states call, (actor) each: the walk control, the step effects
/// and the action check, stage I's copies of stage F's steering step and contact effect timer and of stage G's action
/// request check (written once, with stage F's hand-over check). The input reading, the ground probe and the move
/// (with a second argument 0) are in game/stage-i/routines.h.
inline constexpr Routine steer_with_turnaround{0x8010B760};  // stage I: "walk control"
inline constexpr Routine time_contact_effect{0x8010BD54};    // stage I: "step effects"
inline constexpr Routine check_hand_over{0x8010BEF8};        // stage I: "action check"

constexpr int object_state_2 = 2, object_state_0x11 = 0x11;
/// The value of the kind byte +0x46 at which the standing state's idle reaction first changes the object state to 2.
constexpr u8 kind_0x11 = 0x11;

}  // namespace stage_i_steered
