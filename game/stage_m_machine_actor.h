// The record of stage M's actor state machine. It is of stage H's state actor's family and keeps its names:
// `running_state` is the state, `sub_state` its step, `state_count` the cleared third byte, `timer` the hold timer,
// `base_direction` the axis heading, `pattern_value` the action kind, `animation_done` the event byte and `side`
// the side flag.
#pragma once

#include "game/stage_h_state_actor.h"
#include "game/stage_m_routines.h"

namespace stage_m {

struct MachineActor : stage_h::state_actor::StateActor {};

}  // namespace stage_m
