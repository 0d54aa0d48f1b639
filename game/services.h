// Telling names for the resident routines that game logic calls most. Each places the arguments; CALL leaves to it.
#pragma once

#include "game/resident.h"

using namespace psx;

// ---- drawing, loading and feedback ----


// ---- sound, texts, files and showing ----

/// (texts, count, starts): measures each text and fills the table of starts with one s32 x for each.
inline constexpr Routine measure_text_starts = resident_800793C4;
