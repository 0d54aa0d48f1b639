// What stage G's textured model drawers share: the registers that carry a list, and the scroll of the u bytes that a
// polygon's flags ask for.
#pragma once

#include "game/draw.h"
#include "game/stage-g/scroll_counters.h"

namespace stage_g::textured_models {

/// The model's source records: its `tri_source` and `quad_source` records.
using TriSource = TriangleRecord;
using QuadSource = QuadRecord;

/// The flags that pick a scroll: 0x10 (uv_scroll_c) overrides the other two, 0x08 (uv_scroll_b) overrides 0x04.
inline constexpr u32 scrolled_by_a = 0x04, scrolled_by_b = 0x08, scrolled_by_c = 0x10;

inline constexpr Int remaining{a2}, staged{t4}, packed{t1};
/// The base of the three scroll counters, which the list drawers and the advances keep in registers.
inline constexpr Address scroll_counter_base = 0x80130000;

/// Adds the counter, loaded afresh, to a vertex's U byte.
template <class Vertex>
void scroll_u(Ptr<Vertex> vertex, Cell<u16> counter) {
    vertex->u() += counter >> 4;
}

}  // namespace stage_g::textured_models
