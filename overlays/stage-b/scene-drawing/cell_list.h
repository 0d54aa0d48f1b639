// The cells of a grid-partitioned model, of which those in front of the viewer are listed and drawn each frame.
#pragma once

#include "game/cell_list.h"
#include "game/draw.h"
#include "game/stage-b/assets.h"
#include "game/stage-b/zones.h"

namespace stage_b_scene_drawing {

using namespace grid_cells;
using namespace stage_b_zones;

}  // namespace stage_b_scene_drawing
