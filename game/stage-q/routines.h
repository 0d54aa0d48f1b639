// Stage Q's routines and data tables that several of its folders use, each under one name.
#pragma once

#include "runtime/values.h"

using namespace psx;

/// The first state table, the one that the table-dispatched object's contact-started sequence installs.
inline constexpr Address contact_state_table = 0x8010E3B0;
/// The same table, as the state-table step that reports its result hands it on: a state table in overlay data.
inline constexpr Address state_table_8010E3B0 = 0x8010E3B0;
