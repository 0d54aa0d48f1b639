// The main actor as this area's states and contacts see it.
#pragma once

#include "game/contact_steps.h"
#include "game/main_actor_contact.h"

namespace stage_z_player {

using Player = MainActor;

/// Values of main_state.
struct Control {
    enum : u8 { steered = 1, stricken = 2, scripted = 4 };
};

/// Values of state, by the main state that they belong to.
struct Steered {
    enum : u8 {
        standing = 0,
        jumping = 2,
        leaping = 4,
        climbing_up = 7,
        repelled = 19,
        bouncing = 23,
        recovering = 26
    };
};
struct Stricken {
    enum : u8 { knocked_back = 2, on_hazard = 5, exposed = 6 };
};
struct Scripted {
    enum : u8 { handed_back = 32, waiting = 33, released = 36, arriving = 41 };
};

/// Values of contact_code.
struct Hold {
    enum : u8 { none = 0, hanging = 1, code_4 = 4, climbing = 10 };
};

/// Values of hold_mode while it climbs.
struct Grip {
    enum : u8 { on_face = 1, on_edge = 2 };
};

struct Motion {
    enum : u8 { stand = 2, walk = 4 };
};

/// Flags that leave it active, but not to be hit again.
constexpr u8 hit_flags = ActorFlag::active | ActorFlag::dealt_with;

constexpr int colour_fade = 0x08;   // in condition: it enables the colour fade
constexpr int trailing = 0x02;      // in flags_177: keeps its trail alive, and the area from hurting it
constexpr int direction_held = 2;   // in steering and flags_14A
constexpr int on_fixed_ground = 8;  // ground_mode
constexpr int max_fall_speed = 0x3E00;

/// How far below an object's top its hands hold the edge.
constexpr int grip_depth = 40, small_grip_depth = 20;

// A resident routine that only this area's states use; it takes the main actor first.
constexpr Routine find_ceiling = resident_800541F4;

inline bool is_small(Ptr<MainActor> player) { return player->status() < 0; }

/// Adds an 8.8 speed to y.
inline void move_vertically(Ptr<Actor> actor, s32 speed) { actor->fine_y() += speed << 8; }

}  // namespace stage_z_player
