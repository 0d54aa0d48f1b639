// The resident routines, for the files that take them through this header: game/resident.h declares each one in
// address order, under its address or the name of its role, with what its callers show of its arguments
// and result, or the wrapper of game/ through which game logic calls it.
#pragma once

#include "game/resident.h"

using namespace psx;
