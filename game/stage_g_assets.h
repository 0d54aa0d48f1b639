// Data of stage G's overlay that objects of several kinds take their looks from.
#pragma once

#include "runtime/values.h"

using namespace psx;

/// The sprites of stage G, by number, for attach_sprite.
inline constexpr Address stage_g_sprite_table = 0x80139100;

/// The state table that stage G's object classes install at set-up, with a sequence of their own.
inline constexpr Address stage_g_object_class_table = 0x80139240;
