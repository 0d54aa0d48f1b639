// The resident routines, for the files that take them through this header: game/resident.h declares them in address
// order, under their address or the name of their role, with what their callers show of their arguments and result,
// or the wrapper of game/ through which game logic calls them; after them, apart, the few known only by what they do,
// at stand-in addresses.
#pragma once

#include "game/resident.h"

using namespace psx;
