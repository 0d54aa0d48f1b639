// Two characters are stranded on the heights. The main actor carries each one down, where it lands and says its thanks.
// The first has to leap to a ledge before it can be reached.
#pragma once

#include "game/stage_objects.h"
#include "overlays/stage-b/placed-actors/placed_actor.h"

namespace stage_b::placed {

struct Stranded : Character {
    FIELD(s16, gravity, 0x50)
    FIELD(u8, reversed, 0xBE)
};

/// Bits of progress_800BF929.
enum Rescue { third_rescued = 0x04, leap_begun = 0x08, first_rescued = 0x10, second_rescued = 0x40 };

/// The first one's states while it runs.
enum LeaperState { on_perch, on_ledge, set_down };

enum StrandedMotion {
    carried_motion = 21,
    falling_motion = 25,
    leaping_motion = 108,
    landed_motion = 195,
    waiting_motion = 226
};

constexpr int ledge_heading = quarter_turn;

/// Sets the contact byte once the ground is within reach.

// Until the stage is freed, its ground is soft.
inline void choose_soft_landing_sound() { a0 = 138, a1 = 11, a2 = -50; }
inline void choose_hard_landing_sound() { a0 = 3, a1 = 0, a2 = 0; }
inline Call play_chosen_sound() { return play_sound(a0, a1, a2); }

}  // namespace stage_b::placed
