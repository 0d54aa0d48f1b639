// The hopping objects: short-lived actors that fly from an emitter's position and hop until their life runs out. The
// emitter is one of them too, of its own role.
#pragma once

#include "game/game.h"

namespace stage_d::hopping_objects {

/// Values of the role byte +0x5E.
struct Role {
    enum : u8 { emitter, role_1, role_2 };  // an object of role 2 clears its parent's +0x5E when it ends
};

/// The behaviour routine of the emitter and the objects alike.
inline constexpr Routine run_behave{0x8012E478};
inline constexpr s32 object_alloc_a1 = 0, object_alloc_a2 = 3, object_kind = 17;

struct Emitter : Actor {
    FIELD(u8, sub_state_05, 0x05)  // 0 prepare, 1 ready, 2 waiting
    FIELD(s16, left_to_emit, 0x40)
    FIELD(u16, wait, 0x42)
    FIELD(u16, half_48, 0x48)  // copied to each new actor, as +0x4C is
    FIELD(u16, half_4C, 0x4C)
    FIELD(u8, role, 0x5E)
};

struct HoppingObject : Actor {
    FIELD(u16, life_counter, 0x40)
    FIELD(s16, horizontal_speed, 0x44)
    FIELD(s16, x_factor, 0x48)
    FIELD(s16, z_factor, 0x4C)
    FIELD(s16, spin, 0x4E)  // spin per step
    FIELD(s16, vertical_acceleration, 0x50)
    FIELD(u16, spin_angle_54, 0x54)  // the spin angle: plus the spin at each step
    FIELD(u16, half_5A, 0x5A)
    FIELD(u16, half_5C, 0x5C)
    FIELD(u8, role, 0x5E)
    FIELD(s16, speed_floor, 0x60)  // a relaunch comes once the vertical speed has fallen to it
};

/// The main state byte +4 of a hopping object once it is launched.
struct HoppingState {
    enum : u8 { flying = 1 };
};

}  // namespace stage_d::hopping_objects
