// Stage Q's routines and data tables that several of its folders use, each under one name.
#pragma once

#include "runtime/values.h"

using namespace psx;

/// The first state table, the one that the table-dispatched object's contact-started sequence installs, and the
/// result step's.
inline constexpr Address contact_state_table = 0x8010E3B0;
