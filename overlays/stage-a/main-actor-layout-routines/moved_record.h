// What the large routines of stage overlay A share, on their moved records.
#pragma once

#include "game/game.h"
#include "game/maths.h"

namespace stage_a_large_routines {

struct MovedRecord : MainActor {
    FIELD(u8, behaviour_number, 0x05)            // the surface contact switch's word for the state
    FIELD(u8, vertical_state, 0x07)              // of the vertical motion
    FIELD(s16, direction_y, 0x4A)                // of the direction vector, between direction_x and direction_z
    FIELD(s16, speed_x, 0x48)                    // the fifteen-state routine's speed vector x
    FIELD(s16, speed_y, 0x4A)                    // the fifteen-state routine's speed vector y
    FIELD(s16, speed_z, 0x4C)                    // the fifteen-state routine's speed vector z
    FIELD(s16, second_angle, 0x58)               // the placement's, in mode B
    FIELD(s16, length_along_second_angle, 0x64)  // the placement's, in mode B; mode A adds it to y
    FIELD(s16, reach_addition, 0x80)             // added to the reach in the placement's mode A
};

/// Values of `motion_hold`.
struct MotionHold {
    enum : u8 { none, suspended, state_change };
};

/// Values of the moved record's `state`.
enum RecordState {
    state_0 = 0,
    state_10 = 10,
    state_11 = 11,
    state_23 = 23,
    state_29 = 29,
    plain_start_state = 36,
    state_42 = 42,
    state_43 = 43,
    flag_181_start_state = 44,
};

/// The object states that the routines ask `resident_object_change_state` for, as its a1.
enum ObjectState {
    object_state_2 = 2,
    object_state_4 = 4,
    object_state_18 = 18,
    object_state_22 = 22,
    object_state_23 = 23,
    object_state_38 = 38,
    object_state_64 = 64,
    object_state_65 = 65,
    object_state_99 = 99,
    object_state_100 = 100,
    object_state_101 = 101,
    object_state_103 = 103,
    object_state_113 = 113,
    object_state_219 = 219,
    object_state_220 = 220,
    object_state_221 = 221,
};

/// Of `surface_flags`.
struct Surface {
    enum : u16 {
        bit_0x10 = 0x0010,
        side_0 = 0x0020,          // the fourteen-state routine's side flag is 0 on it
        to_sub_state_6 = 0x0040,  // the fourteen-state routine starts at its sub-state 6 on it
        kind_mask = 0x0F00,
        kind_1 = 0x0100,
        kind_2 = 0x0200,
        bit_0x8000 = 0x8000,
    };
};

/// 3: written to the flags, and the mask that they are ANDed with.
inline constexpr u8 bits_0x01_and_0x02 = ActorFlag::bit_0x01 | ActorFlag::flag_0x02;
inline constexpr int hand_over_172 = 30;
inline constexpr int flag_bit_1 = 2;  // bit 1 of flags_14A and of flags_149

inline constexpr Frame small_frame{24, 16, ra}, medium_frame{32, 16, s0, s1, ra};

inline void set_state(Ptr<Actor> self, s32 state, s32 sub_state) {
    self->state() = state;
    self->sub_state() = sub_state;
}

// ---- the effect point ----

enum EffectNumber { effect_8 = 8, effect_2307 = 2307, effect_2313 = 2313, effect_2314 = 2314 };

/// `effect` is an EffectNumber, or the number that another overlay's copy uses in its place.
inline Call call_effect_point(s32 effect, Ptr<Position> where) {
    return resident_800312D4(effect, where, effect == effect_8 ? -80 : -10);
}

}  // namespace stage_a_large_routines
