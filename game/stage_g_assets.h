// Data of stage G's overlay that objects of several kinds take their looks from.
#pragma once

#include "runtime/values.h"

using namespace psx;

/// The sprites of stage G, by number, for attach_sprite.
inline constexpr Address stage_g_sprite_table = 0x80139100;
