// Telling names for the resident routines that game logic calls most. Each places the arguments; CALL leaves to it.
#pragma once

#include "game/resident.h"

using namespace psx;

// ---- drawing, loading and feedback ----


// ---- sound, texts, files and showing ----

