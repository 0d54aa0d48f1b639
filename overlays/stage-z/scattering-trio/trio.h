// The scattering trio: one record that falls apart into three fragments, which fly off under a pull. Its behaviour
// moves them and its drawer draws each with its own model.
#pragma once

#include "game/game.h"

namespace trio {

struct Fragment : Record {
    static constexpr u32 size = 16;
    NESTED(ShortVector, position, 0)
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
    FIELD(s16, speed_x, 8)
    FIELD(s16, speed_y, 10)
    FIELD(s16, speed_z, 12)
};

inline constexpr s32 fragment_count = 3;

struct Trio : EffectActor {
    FIELD(u8, cleared_byte, 0x05)
    FIELD(u8, frames_left, 0x07)
    FIELD(u32, middle_model, 0x34)  // fragment 1's
    FIELD(u32, outer_model, 0x3C)   // fragments 0 and 2
    FIELD(u16, rotation_x, 0x48)
    FIELD(u16, rotation_y, 0x4A)
    ARRAY(Fragment, fragments, 0x50)
};

}  // namespace trio
