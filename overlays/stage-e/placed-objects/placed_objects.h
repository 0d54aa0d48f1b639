// The placed objects of behaviour set E: two kinds, told apart by their type byte +3, each run by a chain of workers
// that hand the object on to one another by rewriting +0xBF, or end it by writing 3 into its lifecycle byte +4.
#pragma once

#include "game/game.h"
#include "game/stage-e/routines.h"

namespace stage_e::placed_objects {

struct PlacedObject : Actor {
    FIELD(u8, type, 0x03)             // 0 or 3
    FIELD(u8, inner_state, 0x06)      // type 3's second worker: of its state 2
    FIELD(u8, worker_selector, 0xBF)  // which of its type's workers runs it
};

/// The companion record that type 3's set-up has from resident_8006FB0C, and that its second worker turns a quarter
/// turn.
struct SwungCompanion : Actor {
    // the anchor point, where it stands at angle 0
    FIELD(s16, anchor_x, 0x48)
    FIELD(s16, anchor_y, 0x4A)
    FIELD(u16, call_count, 0x4C)     // calls counted in inner steps 2 and 4
    FIELD(u16, angular_speed, 0x4C)  // the same, in inner step 3
    FIELD(s16, angle, 0x58)
    FIELD(s16, half_60, 0x60)  // -128 from the set-up, 0 from the swing's first inner step
    FIELD(u8, byte_BE, 0xBE)
};

/// Values of PlacedObject::type.
enum Type : u8 { type_0 = 0, type_3 = 3 };

// Bits of progress_800BFA01 (P3; bit 1: set when type 0 ends) and progress_800BF9F0 (P6; bit 0: set by the first
// worker's state-1 trigger when it was clear), in game/progress.h.
inline constexpr u8 type_0_ended = 2, p6_bit_0 = 1;

/// The value V of each type's range trigger for scratch_1F800207, also its byte +0x2A from the set-up.
inline constexpr u8 type_0_trigger_value = 16, type_3_trigger_value = 10;

}  // namespace stage_e::placed_objects
