// The particle group: eleven particles seeded about scratch_point, each with a phase and a base_y that its speed
// advances. Its behaviour seeds and moves them; its drawer works out each one's point from its phase.
#pragma once

#include "game/game.h"

namespace particle_group {

/// A particle: the drawer turns its phase into an angle, shifts the cosine by z_shift and the sine by y_shift, and adds
/// them to base_z and base_y.
struct GroupParticle : Record {
    static constexpr u32 size = 8;
    FIELD(u8, phase, 0)
    FIELD(u8, speed, 1)
    FIELD(u8, z_shift, 2)
    FIELD(u8, y_shift, 3)
    FIELD(s16, base_z, 4)
    FIELD(s16, base_y, 6)
};

inline constexpr s32 particle_count = 11;

struct ParticleGroup : EffectActor {
    FIELD(u8, countdown, 0x07)
    ARRAY(GroupParticle, particles, 0x2C)
};

}  // namespace particle_group
