// Stage L's quad sheet: the object whose x is the stage's boundary, its particle pool, and the drawing, which reads the
// sheet and then runs the pool.
#pragma once

#include "game/actor.h"
#include "game/vector.h"
#include "runtime/values.h"

namespace stage_l {

/// The sheet keeps its place in three halfwords, not in the 16.16 position of other actors; while the stage's
/// boundary record points to it, its x is the boundary. Its angles are 4096 to the turn.
struct SheetObject : Actor {
    FIELD(u8, run_step, 0x05)  // 0 to 4 in the run state; the set-up leaves it
    NESTED(ShortVector, place, 0x2C)
    FIELD(s16, place_x, 0x2C)
    FIELD(s16, place_y, 0x2E)
    FIELD(s16, place_z, 0x30)
    NESTED(ShortVector, angles, 0x48)
    FIELD(s16, angle_x, 0x48)
    FIELD(s16, angle_y, 0x4A)
    FIELD(s16, angle_z, 0x4C)
};

/// The sheet's particle pool, one entry of each table per slot: the position and the velocity of each particle, and its
/// draw word, which each draw call replaces; 0 is a free slot.
inline constexpr s32 particle_slot_count = 200;
inline constexpr Array<ShortVector> particle_pos_table{0x80125BEC}, particle_vel_table{0x8012622C};
inline constexpr Table<u32> particle_slot_table{0x8012686C};

/// (sheet object): moves, draws and ends the live particles and starts new ones.
inline constexpr Routine run_particle_pool{0x801104D0};

}  // namespace stage_l
