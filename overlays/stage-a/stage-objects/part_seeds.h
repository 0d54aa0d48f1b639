// Filling in parts from lists in the overlay's data. A `slot` is anything whose -> leads to the part.
#pragma once

#include "game/game.h"
#include "game/maths.h"

namespace part_seeds {

struct Pose : PartPlacement {
    static constexpr u32 size = 14;
    FIELD(s16, pitch, 8)
    FIELD(s16, heading, 10)
    FIELD(s16, roll, 12)
};

/// An entry of an actor's part table, for a Cursor.
struct PartSlot : Record {
    static constexpr u32 size = 4;
    FIELD(Ptr<Part>, part, 0)
};

template <class Slot>
void pose_part(const Slot& slot, Ptr<Pose> seed) {
    slot->parent_index() = seed->parent_index();
    slot->offset_x() = seed->offset()->x();
    slot->offset_y() = seed->offset()->y();
    slot->offset_z() = seed->offset()->z();
    slot->angle_08() = seed->pitch();
    slot->heading() = seed->heading();
    slot->angle_0C() = seed->roll();
}

/// For a part or an actor.
template <class Slot>
void set_unit_scale(const Slot& slot) {
    slot->scale_x() = fixed_one;
    slot->scale_y() = fixed_one;
    slot->scale_z() = fixed_one;
}

}  // namespace part_seeds
