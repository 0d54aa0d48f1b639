// The resident routines, for the files that take them through this header: every caller names them by address, and
// game/resident.h gives each one's arguments and result beside it.
#pragma once

#include "game/resident.h"

using namespace psx;
