// What the springy object's routines share: its states, the strengths of a contact, and the stages of a sway and a hop.
#pragma once

#include "game/game.h"
#include "game/springy.h"

namespace springy {

enum State { at_rest = 0, oscillating = 3, held_down = 4 };
enum Strength { press, release, hard_rebound };
enum HopMode { hop_none, hop_forward, hop_backward };

/// Frames at rest before it starts to pulse.
inline constexpr int pulse_delay = 20;

}  // namespace springy
