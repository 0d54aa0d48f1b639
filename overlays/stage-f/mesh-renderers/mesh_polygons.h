// What the stage mesh's two pairs of renderers share: the registers that carry a list.
#pragma once

#include "game/draw.h"

namespace stage_f::mesh_renderers {

inline constexpr Int ordering_table{a1}, remaining{a2}, staged{t4}, link_length{a0};

}  // namespace stage_f::mesh_renderers
