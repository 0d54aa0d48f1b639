// Stage M's parent emitter: an effect record that rides on a parent record. Its behaviour cycles four sub-entries,
// raises level B and takes level A from the parent; its drawing is the spiral column, which climbs the sub-entries up
// the column and sizes itself by the levels.
#pragma once

#include "game/actor.h"

namespace stage_m {

/// One of the four sub-entries. Its phase climbs; once bit 7 of the phase is set an entry at stage 0 moves on to
/// stage 1, and the drawing moves it further; stage 3 or more, or a negative one, sends it round again. The drawing
/// serves it only while its phase is nonzero.
struct EmitterSubEntry : Record {
    static constexpr u32 size = 8;
    FIELD(u8, phase, 0)
    FIELD(u8, stage, 1)  // read both signed and unsigned
    // the handle: what resident_80027A4C last answered the drawing; 0: none yet. Cleared at set-up and by a recycling
    // in the running state
    FIELD(u32, handle, 4)
};

/// Values of EffectActor::main_state.
struct EmitterState {
    enum : u8 { set_up, running, fading, release };
};

struct ParentEmitter : EffectActor {
    FIELD(u8, level_a, 0x05)             // from the parent while running, what the fade counts down; 64 is full size
    FIELD(u8, level_b, 0x06)             // rises while its signed value is not negative; the ribbon's widths and dots
    FIELD(u8, emission_countdown, 0x07)  // the emission comes on the run that finds it at 0
    FIELD(s16, test_argument, 0x32)      // what the drawing's sub-entry tests hand to resident_800317CC
    FIELD(u16, dot_phase, 0x48)
    FIELD(u16, dot_counter, 0x4A)
    FIELD(u16, spin, 0x4E)  // the column's base angle, read signed
    ARRAY(EmitterSubEntry, sub_entry, 0x50)
};

inline constexpr s32 emitter_sub_entry_count = 4;

}  // namespace stage_m
