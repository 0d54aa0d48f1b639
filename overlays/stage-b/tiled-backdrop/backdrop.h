// A backdrop of 16 by 16 tiles that wraps at all four edges and scrolls as the view turns.
#pragma once

#include "game/game.h"
#include "game/stage_b_assets.h"

namespace tiled_backdrop {

inline constexpr s32 tile_size = 16;

struct Backdrop : Record {
    FIELD(u8, state, 0x00)
    FIELD(u8, ready, 0x03)
    TABLE(u16, header, 0x04)  // six halves from its data, of which the drawer reads these two:
    FIELD(u16, page, 0x04)
    FIELD(u16, first_palette, 0x06)
    FIELD(u8, columns, 0x10)
    FIELD(u8, rows, 0x11)
    FIELD(u32, tile_map, 0x14)  // a halfword for each tile, row by row
    FIELD(u32, first_section, 0x18)
    FIELD(u32, last_section, 0x1C)
    FIELD(u16, scroll_x, 0x28)
    FIELD(u16, scroll_y, 0x2A)
    FIELD(u16, span_x, 0x2C)  // the pixels that a full turn of the view scrolls by
    FIELD(u16, span_y, 0x2E)
    FIELD(u16, wrap_width, 0x30)
    FIELD(u16, wrap_height, 0x32)
    FIELD(u32, last_section_cursor, 0x34)
    FIELD(s8, countdown, 0x38)
};

}  // namespace tiled_backdrop
