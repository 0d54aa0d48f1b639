// Stage Q's routines and data tables that several of its folders use, each under one name.
#pragma once

#include "runtime/values.h"

using namespace psx;

/// The state table that an object runs through once the scene of the contact task has begun: the table-dispatched
/// object's first and the result step's.
inline constexpr Address scene_state_table = 0x8010E3B0;
