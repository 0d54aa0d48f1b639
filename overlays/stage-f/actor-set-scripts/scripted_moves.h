// What the scripted sequences of the actor set share: how they give the actor back to the dispatchers, their turn and
// ballistic steps, and their landing cue.
#pragma once

#include "game/actor_set.h"

namespace stage_f_actor_set {

/// The hand-over: main state 4, state 0x24, sub-state 0.
inline void hand_back(Ptr<ActorSetActor> self) {
    self->main_state() = ActorSetMode::main_state_4;
    self->state() = ActorSetState::state_36;
    self->sub_state() = 0;
}

inline constexpr s32 scripted_turn_step = 0x100, about_face = 0x800;

/// A ballistic move's vertical speed grows by this a frame, up to the top speed.
inline constexpr s16 ballistic_speed_step = 0x360, ballistic_top_speed = 0x3000;

/// resident_80074590's a0 as a ballistic move or a run comes down on a surface: the landing cue (3, 0, 0).
inline constexpr int landing_cue = 3;

/// On to the sequence's next step.
inline void advance(Ptr<ActorSetActor> actor) { actor->sub_state() = actor->sub_state() + 1; }

}  // namespace stage_f_actor_set
