// Stage G's counters in overlay data that its objects step each frame.
#pragma once

#include "runtime/blocks.h"

using namespace psx;

/// (step): advances the scroll counter by a signed step.
inline constexpr Routine advance_scroll_counter{0x801255A4};
/// (step): moves the stage's two phase counters on.
inline constexpr Routine advance_phase_counters{0x801255C0};
