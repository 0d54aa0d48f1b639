// Stage F's data tables and routines that several of its folders use.
#pragma once

#include "game/actor.h"

/// The object data that the state tables of stage F's sequence actors are run with.
inline constexpr Address stage_f_object_data{0x8014005C};
