// Telling names for the resident routines that game logic calls most. Each places the arguments; CALL leaves to it.
#pragma once

#include "game/resident.h"

using namespace psx;

// ---- drawing, loading and feedback ----

/// (address of a 16.16 position): resident_800315D4, by the name of the callers that make it, with the
/// resident_80074590 call before it, an effect cue (stage A's second group); the other callers use the routine's
/// address. No caller reads its answer.
inline constexpr Routine cue_effect_at = resident_800315D4;

// ---- sound, texts, files and showing ----

/// (texts, count, starts): measures each text and fills the table of starts with one s32 x for each.
inline constexpr Routine measure_text_starts = resident_800793C4;
