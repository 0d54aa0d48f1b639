// Items entering and leaving the player's inventory.
#pragma once

#include "game/game.h"

namespace items {

inline Call remove_item(s32 item) { return resident_8004D650(item, 1); }
inline Call remove_item(s32 item, s32 count) { return resident_8004D650(item, count); }
/// (item, count): takes an item from the player to give it to another actor.
inline constexpr Routine take_item = resident_8004D604;
/// Goes before remove_item when a scene uses the item up.
inline Call announce_item(s32 item, s32 style) { return resident_8004ED0C(item, style); }
/// Follows resident_8004D4C4 for an item that lay about as an actor.
inline Call show_collection(Ptr<Actor> item) { return resident_8004B0D8(item); }

/// Of an item in Life::ending: the contact that sent it there has picked it up.
inline bool was_collected(Ptr<Actor> item) {
    const u8 state = item->state();
    return state == 2 || state == 3;
}

}  // namespace items
