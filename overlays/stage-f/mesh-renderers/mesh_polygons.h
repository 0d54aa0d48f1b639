// What the stage mesh's two pairs of renderers share: the registers that carry a list.
#pragma once

#include "game/draw.h"

namespace stage_f::mesh_renderers {

inline constexpr Int ordering_table{a1}, remaining{a2}, staged{t4}, link_length{a0};

/// Counts down, and leaves the count as it was in v0 for the loop's test.
inline void count_down() {
    v0 = remaining;
    remaining = remaining - 1;
}

}  // namespace stage_f::mesh_renderers
