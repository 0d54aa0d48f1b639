// The stage's ground is a grid of cells, of which those in front of the viewer are listed and drawn each frame.
#pragma once

#include "game/cell_list.h"
#include "game/draw.h"
#include "game/stage_b_assets.h"

namespace stage_b_scenery {

using namespace ground_cells;

/// From this zone on the main actor is in the open, which has a ground model and a backdrop of its own.
inline constexpr int first_open_zone = 44;

/// Nonzero: the plain drawers leave out the faces that are marked for it.
inline constexpr Cell<u32> marked_faces_hidden{0x1F80009C};

}  // namespace stage_b_scenery
