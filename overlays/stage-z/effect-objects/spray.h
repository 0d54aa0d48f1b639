// The spray: three particles started near a point, which its behaviour moves and its drawer draws as projected images.
#pragma once

#include "game/game.h"

namespace spray {

struct SprayParticle : Record {
    static constexpr u32 size = 8;
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
    FIELD(s16, point_size, 6)  // a scale: 512 leaves it unchanged
    FIELD(u32, xy_word, 0)
    FIELD(u32, z_word, 4)
};

/// A particle's steps: x, y and z steps, then its angle.
struct SpraySteps : Record {
    static constexpr u32 size = 8;
    FIELD(s16, step_x, 0)
    FIELD(s16, step_y, 2)
    FIELD(s16, step_z, 4)
    FIELD(s16, angle, 6)
};

inline constexpr s32 particle_count = 3;

struct Spray : EffectActor {
    FIELD(u8, life_counter, 0x07)
    FIELD(u32, data_record_plus_4, 0x34)  // the chosen data record's address plus 4
    FIELD(u16, record_first, 0x44)
    FIELD(u16, record_second, 0x46)
    FIELD(u16, rotation_fourth_half, 0x4E)  // the fourth halfword of rotation
    ARRAY(SprayParticle, particles, 0x50)
    ARRAY(SpraySteps, steps, 0x68)
};

/// Values of Spray's +4: set-up, running, and two values of the ended state.
struct SprayLife {
    enum : u8 { set_up, running, ended_2, ended_3 };
};

}  // namespace spray
