// Routines of stage K that objects in several of its folders call, each under one name.
#pragma once

#include "game/game.h"

/// (record, set index): empties the record's object list and creates the objects of that set from the stage's set
/// table; a nonzero index lists them in the record.
inline constexpr Routine create_object_set{0x8010A7E0};
