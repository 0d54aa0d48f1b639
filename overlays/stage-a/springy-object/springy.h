// What the springy object's routines share: its states and the delay before it pulses.
#pragma once

#include "game/game.h"
#include "game/springy.h"

namespace springy {

enum State { at_rest = 0, oscillating = 3, held = 4 };
/// The main state +0x04; stage B calls state 2 the finish.
enum MainState { set_up = 0, active = 1, ending = 2, finish = 2, ended = 3 };

/// Frames at rest before it starts to pulse.
inline constexpr int pulse_delay = 20;

}  // namespace springy
