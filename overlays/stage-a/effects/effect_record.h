// The cells of an effect record from +0x29 to +0x54, as the handlers of this folder name them.
#pragma once

#include "game/effects.h"

namespace effect_records {

struct EffectRecord : EffectActor {
    FIELD(u8, byte_29, 0x29)          // the model drawers: a3 of the model call
    FIELD(u8, phase, 0x29)            // the fade effect's
    FIELD(s16, half_4E, 0x4E)         // the step-table effect's: a random halfword at set-up
    FIELD(s16, angle_4E, 0x4E)        // the fourfold drawer's: an angle, advanced a quarter turn after each pass
    FIELD(s16, smoothed_value, 0x4E)  // the main actor follower's: follows half the magnitude of the main actor's +0x44
    FIELD(s16, level, 0x4E)           // the fade effect's
    FIELD(u32, word_50, 0x50)         // the drawers hand its address to the set-up call
    FIELD(u32, size_pair, 0x50)       // the main actor follower's
    FIELD(s32, word_54, 0x54)         // its value goes to drawing_word_90 before the model call
    FIELD(s32, level_54, 0x54)        // the main actor follower's level: 0 to 4096, from the main actor's +0x44
};

}  // namespace effect_records
