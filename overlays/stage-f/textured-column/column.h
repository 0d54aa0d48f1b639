// The textured column actor: one actor record and one part record that holds the column height, drawn as a stack of
// textured quads.
#pragma once

#include "game/game.h"
#include "game/part.h"

namespace stage_f_textured_column {

struct ColumnActor : Actor {
    FIELD(u8, byte_47, 0x47)   // 3 at set-up
    FIELD(u16, half_50, 0x50)  // 512 at set-up
    FIELD(u16, texture_page, 0x60)
    FIELD(u16, palette, 0x62)
    // Four texture coordinate pairs, u in the low byte: corners 0 and 1 of every segment, then corners 0 and 1 of the
    // cap and corners 2 and 3 of every segment.
    TABLE(u16, coordinate_pair, 0x64)
    FIELD(s16, column_width, 0x6C)
    FIELD(u16, half_6E, 0x6E)
    FIELD(u16, half_78, 0x78)       // the part's +2, copied
    TABLE(u16, half_7A, 0x7A)       // three, 0 at set-up
    TABLE(u16, table_values, 0x88)  // three, from the set-up table
    FIELD(u8, byte_BF, 0xBF)
};

/// The part record that holds the column's height.
struct ColumnPart : Part {
    FIELD(u16, half_12, 0x12)
    FIELD(u16, height_copy, 0x16)
    FIELD(u16, column_height, 0x3A)
};

}  // namespace stage_f_textured_column
