// The items of the area's tasks that lie about to be picked up. An item's variant says which it is.
#pragma once

#include "game/game.h"

namespace stage_a_items {

struct Item : Actor {
    FIELD(u8, flying, 0x05)
    FIELD(u8, flight_phase, 0x06)
    FIELD(s16, steps_left, 0x40)  // of the flight
    FIELD(u16, bob_angle, 0x40)   // while it bobs
    FIELD(u8, flip, 0x47)
    FIELD(s16, arc, 0x50)  // added to y on each step of the flight
    FIELD(s16, spin, 0x5A)
    FIELD(u16, palette, 0x5C)
    FIELD(s16, rest_y, 0x60)
    FIELD(s16, number, 0x68)  // in the player's inventory
};

/// The numbers that the progress watch hands resident_8004D650 and resident_8004D4F4; two items take theirs from it.
enum ItemNumber { number_160 = 160, number_161, number_162, number_163, number_164 };

enum Shape { sprite_shape, model_shape };

inline constexpr Frame item_frame{24, 16, s0, ra};
inline constexpr Ref<Item> self{s0};

}  // namespace stage_a_items
