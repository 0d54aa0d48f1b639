// Of an item that lies about as an actor: whether a contact has ended it.
#pragma once

#include "game/game.h"

namespace items {

/// Of an item in Life::state_2: the contact that sent it there has picked it up.
inline bool was_collected(Ptr<Actor> item) {
    const u8 state = item->state();
    return state == 2 || state == 3;
}

}  // namespace items
