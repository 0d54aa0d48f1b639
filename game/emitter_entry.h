// The entry of a fixed emitter: its place, its range, the shift of the distance from ref_position, its level at
// distance 0 and its weight, and the byte and the word that keep it going. Its weighted level comes off the value that
// goes to resident_80075D24.
#pragma once

#include "game/game.h"

namespace emitter_entries {

struct EmitterEntry : Record {
    static constexpr u32 size = 24;
    NESTED(ShortVector, position, 0)
    FIELD(s16, range, 6)           // in range only while the distance value is below it, compared unsigned
    FIELD(s16, distance_shift, 8)  // stage F
    FIELD(s16, shift, 8)           // stage A: the distance is shifted right by its low 5 bits
    FIELD(s16, base_level, 10)     // stage F: the level at distance 0
    FIELD(s16, peak_level, 10)     // stage A
    FIELD(s16, weight, 12)         // (weight x level) >> 7 is subtracted from the value that the routine hands on
    FIELD(u8, run_flag, 14)        // stage A: 0 starts it on this visit, 1 running
    FIELD(u8, voice_state, 14)     // stage F: 0 not started, 1 playing
    FIELD(u8, byte_0F, 15)         // cleared at set-up
    FIELD(u32, handle, 16)         // stage A: the answer of resident_80074590
    FIELD(u32, voice_handle, 16)   // stage F
    FIELD(u8, lowest_active, 20)   // stage A: the lowest and highest main_actor +0x2A values at which it is active
    FIELD(u8, highest_active, 21)
};

enum VoiceState { not_started, playing };       // stage F: voice_state
enum RunFlag { start_on_this_visit, running };  // stage A: run_flag

inline constexpr int top_level = 127, total_start = 0x7FFC;
inline constexpr int shared_level_start = 0x7FFC;  // total_start, as stage F calls its shared level
inline constexpr u32 halving_mask = 0x3FFF3FFF;

}  // namespace emitter_entries
