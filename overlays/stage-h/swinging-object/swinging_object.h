// The swinging object: an actor with four linked model records that moves by a vertical bob on a base height, a carry
// while +0x29 is set and a pendulum swing of its parts after release, drawn with two anchor strips.
#pragma once

#include "game/game.h"
#include "game/main_actor.h"
#include "game/stage-h/objects.h"

namespace stage_h::swinging_object {

struct SwingingObject : Actor {
    FIELD(u8, lifecycle, 0x04)     // Lifecycle
    FIELD(u8, swing_state, 0x05)   // SwingState
    FIELD(u8, carry_flag, 0x29)    // while it is set the object is caught or carried; cleared on a push
    FIELD(u8, pushed, 0x2B)        // the push: in the idle path it starts the swing
    FIELD(s16, idle_angle, 0x42)   // of the cosine that the idle amplitude follows
    FIELD(s16, swing_speed, 0x44)  // of the parts' angle, a frame
    FIELD(u16, bob_base_y, 0x60)
    FIELD(s16, bob_amplitude, 0x62)  // the bob's scale, against a sine of 4096 = 1.0
    FIELD(s16, bob_phase, 0x64)
};

/// A linked model record's two words that the set-up clears.
struct LinkedModelRecord : Part {
    FIELD(u32, word_08, 0x08)
    FIELD(u32, word_0C, 0x0C)
};

/// Values of SwingingObject::swing_state; which case each one runs is the state table's.
enum SwingState : u8 { state_0, state_1, state_2, state_3, state_4, state_5, state_6, state_7, state_8 };

/// By type: the box inside which a carry moves the object.
struct SwingBounds : Record {
    static constexpr u32 size = 8;
    FIELD(s16, least_x, 0)
    FIELD(s16, greatest_x, 2)
    FIELD(s16, least_z, 4)
    FIELD(s16, greatest_z, 6)
};
inline constexpr Array<SwingBounds> swing_bounds_table{0x8012096C};

inline constexpr Routine swing_motion{0x80116E5C};

}  // namespace stage_h::swinging_object
