// Filling in parts from lists in the overlay's data. A `slot` is anything whose -> leads to the part.
#pragma once

#include "game/game.h"
#include "game/maths.h"

namespace part_seeds {

/// The seven values that a part record takes from a list: the placement's four and three more.
struct SevenValues : PartPlacement {
    static constexpr u32 size = 14;
    FIELD(s16, value_5, 8)
    FIELD(s16, value_6, 10)
    FIELD(s16, value_7, 12)
};

/// An entry of an actor's part table, for a Cursor.
struct PartSlot : Record {
    static constexpr u32 size = 4;
    FIELD(Ptr<Part>, part, 0)
};

template <class Slot>
void seed_part(const Slot& slot, Ptr<SevenValues> seed) {
    slot->parent_index() = seed->parent_index();
    slot->offset_x() = seed->offset()->x();
    slot->offset_y() = seed->offset()->y();
    slot->offset_z() = seed->offset()->z();
    slot->angle_08() = seed->value_5();
    slot->angle_0A() = seed->value_6();
    slot->angle_0C() = seed->value_7();
}

/// For a part or an actor.
template <class Slot>
void set_unit_scale(const Slot& slot) {
    slot->scale_x() = fixed_one;
    slot->scale_y() = fixed_one;
    slot->scale_z() = fixed_one;
}

}  // namespace part_seeds
