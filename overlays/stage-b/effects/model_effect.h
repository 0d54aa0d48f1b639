// The record that the shade-cycling and falling effect actors and the drawers of a record's own model work on.
#pragma once

#include "game/effects.h"

namespace stage_b_effects {

using namespace effects;

/// What the behaviours keep a register on.
struct FieldsFrom50 : Record {
    FIELD(u32, shade_word, 0)  // a byte each, from the lowest; its address is the drawers' set-up vector
    FIELD(s16, fade_level, 4)
    FIELD(s16, half_54, 4)  // cleared by the falling effect; the own-model drawers store it at 0x1F800090
    FIELD(s16, animation_counter, 6)
    FIELD(s32, shade_source, 8)  // bits 8 to 23 are read; another party sets it
};

struct ModelEffect : EffectActor {
    FIELD(u8, run_phase, 0x05)  // the falling effect's
    FIELD(u8, cycle_counter, 0x29)
    FIELD(u8, byte_29, 0x29)  // where its role is not known
    FIELD(u8, byte_fade_level, 0x2B)
    FIELD(u32, model, 0x3C)
    FIELD(u32, animation_word, 0x3C)  // the falling effect's: taken from its table each run frame
    FIELD(u32, word_3C, 0x3C)         // where its role is not known
    FIELD(u16, half_44, 0x44)
    FIELD(s16, half_4A, 0x4A)
    FIELD(u16, copy_angle, 0x4E)  // stepped by 0x200 for each copy of the drawer that repeats the model
    NESTED(FieldsFrom50, from_50, 0x50)
};

constexpr u32 packed_bytes(u32 first, u32 second, u32 third) { return first | second << 8 | third << 16; }

/// 204 a frame, a twentieth of 4096.
inline constexpr s32 fade_level_step = fixed_one / 20;

/// The set-up call of the model drawers; one of them calls resident_800318A0 in its place.
inline constexpr Routine model_set_up = resident_80031D24;

/// The game's code clears the far colour from t0, t1 and t2 and stores the parameter word from v0, with the
/// scratchpad's base in v1; the set-up call finds them so.
inline void set_parameter_word(s32 word) {
    v1 = scratchpad;
    t0 = t1 = t2 = 0;
    set_far_colour_black();
    v0 = word;
    drawing_word_90 = word;
}

}  // namespace stage_b_effects
