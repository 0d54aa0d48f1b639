// What the short effects of stage E's object set share: the state skeleton, and the record of an effect that plays a
// frame sequence.
#pragma once

#include "game/game.h"

namespace stage_e::effect_behaviours {

/// Values of the effect's main state. Both ending states hand the record back on every run.
enum EffectState : u8 { setting_up, running, ending, released };

/// An effect whose frame pointer follows a frame sequence that resident code steps; 0 ends the sequence.
struct SequencedEffect : EffectActor {
    FIELD(u8, contact, 0x29)
    FIELD(u32, frame, 0x3C)
    FIELD(u32, frame_sequence, 0x40)
    FIELD(u32, appearance, 0x50)
};

}  // namespace stage_e::effect_behaviours
