// The record of an effect that is drawn as one model.
#pragma once

#include "game/effects.h"

namespace model_effects {

struct ModelEffect : EffectActor {
    FIELD(u8, phase, 0x29)  // a3 of the model call
    FIELD(u32, model, 0x3C)
    FIELD(s16, spin, 0x4E)            // a fourth angle, for the drawers that repeat the model
    FIELD(s16, smoothed_value, 0x4E)  // the main actor follower's: follows half the main actor's speed
    FIELD(s16, level, 0x4E)           // stage A's effects
    FIELD(u32, size_pair, 0x50)       // two halves, which the drawers hand on to the resident program
    FIELD(s32, fade, 0x54)            // the single-model drawer's parameter_word_90
    FIELD(s32, speed_level, 0x54)     // the main actor follower's: 0 to 4096, from the main actor's speed
};

}  // namespace model_effects
