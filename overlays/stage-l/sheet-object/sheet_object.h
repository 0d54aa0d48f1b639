// The quad sheet object: a textured sheet with a strip along its foot, and the pool of particles that it throws off.
// Its behaviour routine keeps the record; the drawer draws it and runs the pool, which the set-up empties.
#pragma once

#include "game/actor.h"
#include "game/vector.h"

namespace stage_l::sheet_object {

/// Its position and angles are whole-unit halves, as an effect's are: x, y, z at +0x2C, +0x2E, +0x30, the angles at
/// +0x48, +0x4A, +0x4C (4096 to the turn).
struct SheetObject : EffectActor {};

/// A particle's place and velocity, one entry per slot.
struct Particle : Record {
    static constexpr u32 size = 8;
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
    FIELD(u32, xy_word, 0)
    FIELD(u32, z_word, 4)
};

inline constexpr s32 particle_count = 200;
inline constexpr Array<Particle> particle_positions{0x80125BEC}, particle_velocities{0x8012622C};
/// 0: a free slot; else the particle's draw word, which each draw call replaces.
inline constexpr Table<u32> particle_slots{0x8012686C};

/// (sheet object): moves, draws and ends the live particles and starts new ones.
inline constexpr Routine run_particle_pool{0x801104D0};
/// (sheet object): draws the sheet and its strip, then runs the pool.
inline constexpr Routine draw_sheet{0x80110CA4};

}  // namespace stage_l::sheet_object
