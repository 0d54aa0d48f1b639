// The stage's weather: snow that drifts in calms and gusts, and the other effects that belong to no actor.
#pragma once

#include "game/effects.h"
#include "game/stage-b/assets.h"

namespace stage_b::weather {

/// A brightness that rises and falls.
struct Pulse : Record {
    static constexpr u32 size = 4;
    FIELD(s16, phase, 0)
    FIELD(s16, level, 2)  // for draw_param
};

struct Wind : Record {
    FIELD(s16, time_left, 0x00)  // of this calm or gust
    FIELD(s16, last_flake, 0x02)
    FIELD(s16, speed, 0x04)  // along z
    FIELD(s16, scroll, 0x06)
    FIELD(s16, veil_fade, 0x08)  // from 4096 on the veils cannot be seen
    FIELD(u32, veil_scale, 0x0C)
    ARRAY(Pulse, glow, 0x10)
};

struct Weather : EffectActor {
    FIELD(u8, gusting, 0x05)
    NESTED(ShortVector, drift, 0x2C)
    NESTED(Wind, wind, 0x50)
};

/// No snow falls in the last zones.
inline bool is_sheltered() { return main_actor->zone() >= 44; }

}  // namespace stage_b::weather
