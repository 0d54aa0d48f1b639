// What the two kinds that fly away from the current actor and come back share: their record, the overlay's tables
// by variant, and how a point is placed from the current actor's coordinate record.
#pragma once

#include "game/actor.h"
#include "game/resident.h"
#include "game/resources.h"
#include "game/scratchpad.h"
#include "game/stage-h/objects.h"
#include "game/vector.h"

namespace stage_h::flying {

struct FlyingObject : Actor {
    FIELD(s16, counter_40, 0x40)      // the counter
    FIELD(s16, second_counter, 0x42)  // the second counter, set by the spinning object's launch
    FIELD(u8, flag_bits, 0x46)        // bits 1-2 choose the launch pitch; the launch keeps bits 0-2
    FIELD(u16, half_5C, 0x5C)         // cleared by set-up case A
    FIELD(u16, heading_copy, 0x68)
    FIELD(u16, launch_pitch, 0x6A)  // 4096 to the turn
    FIELD(u16, homing_flag, 0x72)
    FIELD(u16, size_half_80, 0x80)  // the size halves, 70, 140, 70, 140
    FIELD(u16, size_half_82, 0x82)
    FIELD(u16, size_half_84, 0x84)
    FIELD(u16, size_half_86, 0x86)
};

/// Overlay data by variant, loaded with the code: where the common set-up goes on and the a2 of resident_80051B70 in
/// set-up case B (variant_half44_table, the launch speed, is with the stage objects' shared tables).
constexpr Table<u32> variant_setup_table{0x80109024};
constexpr u8 variant_setup_count = 6;
constexpr Table<u8> variant_id_table{0x8011A9EC};

/// The launch pitch's choice: bits 1-2 of the flag byte.
inline s32 pitch_choice(s32 flags) { return (flags >> 1) & 3; }
constexpr u8 kept_flag_bits = 7;

}  // namespace stage_h::flying
