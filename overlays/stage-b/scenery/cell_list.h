// The stage's ground is a grid of cells, of which those in front of the viewer are listed and drawn each frame.
#pragma once

#include "game/draw.h"
#include "game/stage_b_assets.h"
#include "game/stage_b_zones.h"

namespace stage_b_scenery {

/// The cells' entries and their faces follow.
struct GridModel : Record {
    FIELD(u16, columns, 0)
    FIELD(u16, rows, 2)
};

struct CellEntry : Record {
    static constexpr u32 size = 2;
    FIELD(u16, words_into_model, 0)
};

struct CellList : Record {
    FIELD(u8, count, 6)
    FIELD(u8, spare_count, 7)
    FIELD(u16, columns, 8)
    FIELD(u16, rows, 10)
    FIELD(Ptr<GridModel>, model, 12)
    ARRAY(CellEntry, entry, 16)
};

using namespace stage_b_zones;

}  // namespace stage_b_scenery
