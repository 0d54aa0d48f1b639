// Data of stage G's overlay that objects of several classes hand to resident routines, and the behaviour routine that
// several of them install in records they create.
#pragma once

#include "runtime/values.h"

using namespace psx;

/// The table in overlay data that the set-ups hand to resident_80077B38 with an entry
/// number.
inline constexpr Address stage_g_table_80139100 = 0x80139100;

/// The class table in overlay data that stage G's class drivers hand to resident_object_set_state_table.
inline constexpr Address stage_g_class_table = 0x80139240;

/// The driver of the route object class: the behaviour routine that several of stage G's objects store at +0x1C of the
/// records they create.
inline constexpr Address stage_g_route_object_behaviour = 0x80123470;
