// The arc flight: an object that flies from its start to its end along a path lifted by an arch, pulsing and
// flickering as it goes.
#pragma once

#include "game/game.h"

namespace arc_flight {

struct ArcFlight : EffectActor {
    FIELD(u8, holds_at_end, 0x03)
    NESTED(ShortVector, start, 0x50)
    FIELD(s16, progress, 0x56)  // 2048 at the end
    NESTED(ShortVector, end, 0x58)
    FIELD(s16, fade, 0x5E)
    FIELD(s16, pulse_phase, 0x60)
    FIELD(s16, size, 0x62)  // 256 is the drawing's own size
};

}  // namespace arc_flight
