// What the springy object's routines share: its states and the delay before it pulses.
#pragma once

#include "game/game.h"
#include "game/springy.h"

namespace springy {

enum State { at_rest = 0, oscillating = 3, held = 4 };

/// Frames at rest before it starts to pulse.
inline constexpr int pulse_delay = 20;

}  // namespace springy
