// The calm and swell actor: a wrapped dot field that drifts in a calm or a swell mode, and the other effects that
// belong to no actor.
#pragma once

#include "game/effects.h"
#include "game/stage-b/assets.h"

namespace stage_b::calm_and_swell {

/// A brightness that rises and falls.
struct Pulse : Record {
    static constexpr u32 size = 4;
    FIELD(s16, phase, 0)
    FIELD(s16, level, 2)  // for draw_param
};

struct DotField : Record {
    FIELD(s16, time_left, 0x00)  // of this calm or swell
    FIELD(s16, last_dot, 0x02)
    FIELD(s16, speed, 0x04)  // along z
    FIELD(s16, element_phase, 0x06)
    FIELD(s16, element_level, 0x08)  // from 4096 on a calm run draws no element group
    FIELD(u32, byte_triple, 0x0C)
    ARRAY(Pulse, glow, 0x10)
};

struct CalmAndSwellActor : EffectActor {
    FIELD(u8, swell_mode, 0x05)
    NESTED(ShortVector, drift, 0x2C)
    NESTED(DotField, dot_field, 0x50)
};

/// The last zones, in which none of it is drawn.
inline bool in_last_zones() { return main_actor->zone() >= 44; }

}  // namespace stage_b::calm_and_swell
