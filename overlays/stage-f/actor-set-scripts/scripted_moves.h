// What the scripted sequences of the actor set share: how they give the actor back to the dispatchers.
#pragma once

#include "game/actor_set.h"

namespace stage_f_actor_set {

/// The sequence is over: the second dispatcher takes the actor up in the state after a script.
inline void hand_back(Ptr<ActorSetActor> self) {
    self->main_state() = ActorSetMode::held;
    self->state() = ActorSetState::after_script;
    self->sub_state() = 0;
}

inline constexpr s32 scripted_turn_step = 0x100, about_face = 0x800;

}  // namespace stage_f_actor_set
