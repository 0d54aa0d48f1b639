// The records of stage H's short-lived effect actors, as their behaviour routines keep them and the drawers of the
// same kinds read them. Where a drawer reads a cell for something of its own, its name stands beside the behaviour's.
// Stages J, L, M, O and W carry twins of some of these routines.
#pragma once

#include "game/actor.h"

namespace stage_h {

/// The wobble: three accumulators and a data pointer; its vanish step makes one word fall and the other rise. The
/// flare and shell drawer reads its record.
struct Wobble : EffectActor {
    FIELD(u8, lifecycle, 0x04)    // the flare drawer: 1 enables its flare, any other value skips it
    FIELD(u8, vanish_gate, 0x05)  // 0 and 1 let the vanish step run, any other value makes the vanish call do nothing
    FIELD(u8, vanish_counter, 0x06)
    FIELD(u32, data_pointer, 0x34)  // the flare drawer skips its second stage while it is 0
    // +0x38 replaces the default while it is not 0; the flare drawer stores resident_800328BC's result there
    FIELD(u32, replacing_pointer, 0x38)
    TABLE(u16, accumulator, 0x48)
    FIELD(u16, half_4E, 0x4E)       // 240 at the set-up; the wobble does not read it
    FIELD(s16, shell_radius, 0x4E)  // the flare drawer: the shell radius
    FIELD(s32, falling_word, 0x50)
    FIELD(s32, first_scale_factor, 0x50)  // the flare drawer: the scale into 0x1F800084, the shell's parameter base
    FIELD(s32, rising_word, 0x54)
    FIELD(s32, second_scale_factor, 0x54)  // the flare drawer: the scale into 0x1F800088
};

/// One particle of the particle cloud.
struct CloudParticle : Record {
    static constexpr u32 size = 4;
    FIELD(u8, random_0, 0)
    FIELD(u8, random_1, 1)
    FIELD(u8, byte_2, 2)  // 0 at the set-up and never changed afterwards
    FIELD(s8, growth, 3)  // 0 is never advanced, and a spent particle is -1
};

/// The particle cloud: two phase counters, a progress and an accumulator, and ten particles. The pulsing sprites
/// drawer reads its record.
struct ParticleCloud : EffectActor {
    FIELD(u8, lifecycle, 0x04)
    FIELD(u8, phase_a, 0x05)
    FIELD(u8, first_sprite_index, 0x05)  // the pulsing sprites: halved, the index into the first sprite's byte table
    FIELD(u8, phase_b, 0x06)
    FIELD(u8, second_sprite_index, 0x06)  // the pulsing sprites: halved, the second sprite's
    FIELD(u8, life_counter, 0x07)         // the cloud's running state ends when bit 7 comes up
    FIELD(s16, progress, 0x48)
    FIELD(s16, first_pulse_angle, 0x48)  // the pulsing sprites: its sine counts an eighth
    FIELD(u16, accumulator, 0x4E)
    FIELD(s16, second_pulse_angle, 0x4E)  // the pulsing sprites: its sine counts a 256th
    ARRAY(CloudParticle, particle, 0x50)
};

/// The sixteen-call effect: a life counter and two random words. The phase sprites drawer reads its record.
struct SixteenCallEffect : EffectActor {
    FIELD(u8, lifecycle, 0x04)
    FIELD(u8, life_counter, 0x07)
    FIELD(u8, phase, 0x07)            // the phase sprites: below 12 runs the first pass, below 16 the second
    FIELD(u32, random_word_48, 0x48)  // the first resident_rand result of the set-up, whole
    FIELD(u32, random_word_4C, 0x4C)  // the second
    TABLE(u32, words_48, 0x48)  // the phase sprites: the words from +0x48, whose address goes to resident_80031AC4
};

/// The effect that grows and shrinks: an eased value, a ramp, and three accumulators that advance by three rates.
/// The dot cloud drawer reads its record.
struct GrowShrinkEffect : EffectActor {
    FIELD(u8, lifecycle, 0x04)
    FIELD(u8, eased, 0x05)  // the dot cloud: times 64, each part of the vector handed to resident_80084520
    FIELD(u8, ramp, 0x06)   // the dot cloud: shifted right 2, the number of points that it projects
    TABLE(u16, accumulator, 0x48)
    NESTED(ShortVector, vector, 0x48)  // the dot cloud: the record's vector, whose address goes to resident_80085480
    TABLE(s32, rate, 0x54)
};

/// An effect that keeps the state actor's position: the integer halves, unsigned.
struct FollowingEffect : EffectActor {
    FIELD(u8, lifecycle, 0x04)
    FIELD(u16, x, 0x2C)
    FIELD(u16, y, 0x2E)
    FIELD(u16, z, 0x30)
};

/// The trail: the state actor's position and an intensity; its history is the overlay's table. The trail drawer
/// reads its record.
struct Trail : FollowingEffect {
    FIELD(u8, intensity, 0x05)
    FIELD(u8, brightness, 0x05)  // the trail drawer: the trail's brightness
};

}  // namespace stage_h
