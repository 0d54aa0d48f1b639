// The scattering trio: one record that splits into three fragments, which fly apart under a pull. Its behaviour
// moves them; its drawer draws fragments 0 and 2 with the model block at +0x3C and fragment 1 with the one at +0x34.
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
    FIELD(u32, fragment_1_model_block, 0x34)     // the model block address of fragment 1
    FIELD(u32, fragments_0_2_model_block, 0x3C)  // the model block address of fragments 0 and 2
    FIELD(u16, rotation_0, 0x48)                 // the first two angles of rotation
    FIELD(u16, rotation_1, 0x4A)
    ARRAY(Fragment, fragments, 0x50)
};

}  // namespace trio
