// Of an actor in Life::state_2: whether its byte +0x05 is 2 or 3.
#pragma once

#include "game/game.h"

/// Of an actor in Life::state_2: its byte +0x05 (Actor::state; the hopping actor's motion phase, the kind-207 actor's
/// run state) is 2 or 3.
inline bool in_state_2_or_3(Ptr<Actor> actor) {
    const u8 state = actor->state();
    return state == 2 || state == 3;
}
