// The arc flight: an object that flies from its start to its end along a path lifted by an arch, pulsing and
// flickering as it goes.
#pragma once

#include "game/game.h"

namespace arc_flight {

/// An actor record of the effect layout: a whole-unit position at +0x2C (`short_position`).
struct ArcFlight : EffectActor {
    FIELD(u8, arc_hold, 0x03)  // nonzero: the flight stays at its end
    NESTED(ShortVector, arc_start, 0x50)
    FIELD(s16, arc_progress, 0x56)  // 2048 at the end
    NESTED(ShortVector, arc_end, 0x58)
    FIELD(s16, arc_fade, 0x5E)
    FIELD(s16, arc_pulse_phase, 0x60)
    FIELD(s16, arc_size, 0x62)  // the size factor, 256 = unchanged
};

}  // namespace arc_flight
