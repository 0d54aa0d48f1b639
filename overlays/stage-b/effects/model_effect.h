// The record of an effect that is drawn as its own model.
#pragma once

#include "game/effects.h"

namespace stage_b_effects {

using namespace effects;

/// What the behaviours keep a register on.
struct Look : Record {
    FIELD(u32, scale, 0)  // a byte each for x, y and z, from the lowest
    FIELD(s16, fade, 4)   // 4096 is black
    FIELD(s16, animation_step, 6)
    FIELD(s32, wanted_size, 8)  // in 256ths; another actor sets it
};

struct ModelEffect : EffectActor {
    FIELD(u8, texture_phase, 0x29)
    FIELD(u8, thickness, 0x2B)
    FIELD(u32, model, 0x3C)
    FIELD(u16, palette_step, 0x44)
    FIELD(s16, heading, 0x4A)
    FIELD(u16, spin, 0x4E)  // a fourth angle, for the drawer that repeats the model
    NESTED(Look, look, 0x50)
};

constexpr u32 packed_scale(u32 x, u32 y, u32 z) { return x | y << 8 | z << 16; }

/// Takes a twenty-first frame to reach black.
inline constexpr s32 slow_fade = fixed_one / 20;

/// Like place_effect, but the rotation has a fourth angle.
inline constexpr Routine place_spun_effect = resident_80031D24;

/// The game's code clears the far colour from t0, t1 and t2 and stores the level from v0, with the scratchpad's base
/// in v1; the set-up call finds them so.
inline void set_fade(s32 level) {
    v1 = scratchpad;
    t0 = t1 = t2 = 0;
    fade_toward_black();
    v0 = level;
    draw_param = level;
}

}  // namespace stage_b_effects
