// Stage O's ballistic object: it moves along the scratchpad angle at 0x1F8001A0, rises and falls, its vertical speed
// growing by 45 a frame, and spins, and at its burst spawns a flyer unless its no-spawn byte is set or four flyers
// live.
#pragma once

#include "game/actor.h"

namespace stage_o {

/// Its direction angle follows the scratchpad angle at 0x1F8001A0; `facing_flag` negates its horizontal speed at
/// set-up.
struct BallisticObject : Actor {
    FIELD(u8, flight_phase, 0x05)  // 0 the first phase, 1 the second; any other value only spins
    FIELD(u8, touch_down, 0x29)    // the touch-down answer's low byte; once nonzero, it is no longer asked
    FIELD(s16, horizontal_speed, 0x4E)
    FIELD(s16, vertical_speed_50,
          0x50)  // the vertical speed: y grows by it << 12, then it grows by gravity
    FIELD(u16, spin_angle, 0x58)
    FIELD(u8, no_spawn, 0x5E)    // nonzero: its burst makes no flyer; the variant at first
    FIELD(s16, direction, 0x60)  // the direction angle of the horizontal motion
    FIELD(s16, half_62, 0x62)
    FIELD(u16, half_64, 0x64)       // 300 from the set-up; neither of its routines reads it again, nor the two pointers
    FIELD(u32, data_address, 0x78)  // an address in the overlay's data
    FIELD(u32, image_address, 0x7C)  // an address in the overlay image
    FIELD(u8, facing_flag, 0xBE)     // the facing flag, read at set-up
    FIELD(u8, byte_BE, 0xBE)         // the same, where the spawner copies it from its parent and gives it no role
    FIELD(u8, byte_BF, 0xBF)         // cleared at set-up

    /// The gravity: what each frame of its flight adds to its vertical speed.
    static constexpr s16 gravity = 45;
};

}  // namespace stage_o
