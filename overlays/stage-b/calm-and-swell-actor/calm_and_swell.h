// The calm and swell actor: random calm and swell modes, two sine oscillators, and a wrapped dot field that drifts.
#pragma once

#include "game/effects.h"
#include "game/stage-b/assets.h"

namespace stage_b::calm_and_swell {

/// A sine oscillator: its phase runs free, its output lies between 1024 and 3072.
struct Oscillator : Record {
    static constexpr u32 size = 4;
    FIELD(s16, phase, 0)
    FIELD(s16, output, 2)
};

struct ParameterFields : Record {
    FIELD(s16, mode_timer, 0x00)
    FIELD(s16, count, 0x02)    // the number of dots less one
    FIELD(s16, half_54, 0x04)  // added to the drift's z in every gated run
    FIELD(s16, element_phase, 0x06)
    FIELD(s16, element_level, 0x08)  // from 4096 on a calm run draws no element group
    FIELD(u32, byte_triple, 0x0C)
    ARRAY(Oscillator, oscillator, 0x10)
};

enum Mode { calm, swell };

struct CalmAndSwellActor : Actor {
    FIELD(u8, mode, 0x05)  // a Mode, the mode byte
    NESTED(ShortVector, drift, 0x2C)
    NESTED(ParameterFields, parameters, 0x50)
};

/// The gate: main_actor's byte +0x2A at 44 or more stops the mode logic and sends the drawing down the point path;
/// a run below 44 is a gated run.
inline bool main_actor_byte_2A_from_44() { return main_actor->byte_2A() >= 44; }

}  // namespace stage_b::calm_and_swell
