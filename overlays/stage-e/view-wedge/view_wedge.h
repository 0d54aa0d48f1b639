// Stage E's list of the map cells inside the view wedge: which of them are listed also goes by a grid of visibility
// bytes and a mask, none while progress byte 0x800BF871 is below 15, else the one that main_actor's +0x2A picks.
#pragma once

#include "game/cell_list.h"
#include "game/game.h"

namespace stage_e::view_wedge {

/// One byte a cell, in rows of `visibility_row` bytes; a cell is listed when its byte shares a bit with the mask.
inline constexpr Cell<u32> cell_visibility_grid_ptr{0x80138FFC};
inline constexpr Cell<u8> cell_visibility_mask{0x80139000};  // 0: every cell that is not empty is listed
inline constexpr s32 visibility_row = 52;

}  // namespace stage_e::view_wedge
