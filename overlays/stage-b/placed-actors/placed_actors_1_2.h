// Placed actors 1 and 2: set up, put next to the main actor by an event step, then falling and landing. Placed actor
// 1 stands at one of two places and leaps from the first to the second.
#pragma once

#include "game/stage_objects.h"
#include "overlays/stage-b/placed-actors/placed_actor.h"

namespace stage_b::placed {

/// The record of placed actor 1 or 2, as its outer handler and its inner routines use it.
struct PlacedActor1Or2 : PlacedActor {
    FIELD(u8, step_06, 0x06)        // the step within a sub-state
    FIELD(u8, sequence_step, 0x07)  // the fall-and-land routines': the sequence step within their step 2
    FIELD(s16, vertical_acceleration, 0x50)
    FIELD(u8, byte_BE, 0xBE)
};

/// Bits of progress_800BF929.
enum PlacedActorBit { bit_0x04 = 0x04, second_place_bit = 0x08, actor_1_landed_bit = 0x10, actor_2_landed_bit = 0x40 };

/// Placed actor 1's sub-states while it runs.
enum FirstActorSubState { at_first_place, at_second_place, fall_and_land };

enum PlacedMotion { motion_21 = 21, motion_25 = 25, leap_motion = 108, landing_motion = 195, motion_226 = 226 };

constexpr int first_place_heading = 3072, second_place_heading = quarter_turn;

// By bit 0x10 of progress_800BFE56.
inline void choose_landing_call_bit_clear() { a0 = 138, a1 = 11, a2 = -50; }
inline void choose_landing_call_bit_set() { a0 = 3, a1 = 0, a2 = 0; }
inline Call play_chosen_sound() { return resident_80074590(a0, a1, a2); }

}  // namespace stage_b::placed
