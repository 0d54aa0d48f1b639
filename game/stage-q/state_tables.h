// Stage Q's state tables in overlay data that more than one of its folders uses. A table that one routine knows
// by its role carries that name beside its neutral one.
#pragma once

#include "runtime/values.h"

using namespace psx;

/// A state table in overlay data, as the state-table step that reports its result hands it on.
inline constexpr Address state_table_8010E3B0 = 0x8010E3B0;
/// The table-dispatched object's first state table, which its contact-started sequence installs.
inline constexpr Address first_state_table = 0x8010E3B0;  // the table-dispatched object
