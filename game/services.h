// Telling names for the resident routines that game logic calls most. Each places the arguments; CALL leaves to it.
#pragma once

#include "game/resident.h"

using namespace psx;

// ---- drawing, loading and feedback ----

/// (routine, a code such as the area, 0 or 1, 0 to 3): hands the resident program a routine that it may enter later;
/// whether and when it does is its own affair.
template <class Callback>
Call register_callback(const Callback& callback, s32 code, s32 third, s32 fourth) {
    return resident_80044BD4(callback, code, third, fourth);
}
/// register_callback with the 0 and 3 that most callers pass.
template <class Callback>
Call register_callback(const Callback& callback, s32 code) {
    return register_callback(callback, code, 0, 3);
}
/// register_callback with its four arguments already placed.
inline Call register_callback() { return resident_80044BD4(); }
/// (value, text): writes the value's characters into the text and answers their length.
inline constexpr Routine write_number = resident_80079634;
/// (address of a 16.16 position): resident_800315D4, by the name of the callers that make it, with the
/// resident_80074590 call before it, an effect cue (stage A's second group); the other callers use the routine's
/// address. No caller reads its answer.
inline constexpr Routine cue_effect_at = resident_800315D4;

// ---- sound, texts, files and showing ----

/// (texts, count, starts): measures each text and fills the table of starts with one s32 x for each.
inline constexpr Routine measure_text_starts = resident_800793C4;
