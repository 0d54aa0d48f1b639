// Stage L's quad sheet: the object whose x is the stage's boundary, its particle pool, and the drawing that reads both.
#pragma once

#include "game/actor.h"
#include "runtime/values.h"

namespace stage_l {

/// The sheet keeps its place in three halfwords, not in the 16.16 position of other actors; while the stage's
/// boundary record points to it, its x is the boundary.
struct SheetObject : Actor {
    FIELD(s16, place_x, 0x2C)
    FIELD(s16, place_y, 0x2E)
    FIELD(s16, place_z, 0x30)
    FIELD(s16, angle_x, 0x48)
    FIELD(s16, angle_y, 0x4A)
    FIELD(s16, angle_z, 0x4C)
};

/// One word for each particle of the sheet's pool; 0 is a free slot.
inline constexpr Table<u32> particle_slot_table{0x8012686C};
inline constexpr s32 particle_slot_count = 200;

}  // namespace stage_l
