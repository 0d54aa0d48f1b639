// Stage F's stage grids: which of its two grids is in use, where it keeps its work words, and what its
// queries answer.
#pragma once

#include "game/actor_set.h"
#include "game/progress.h"
#include "game/surface_map.h"

namespace stage_f::grid {

/// Where one overlay keeps its grids and the edge values of the last plane tested.
struct GridLayout {
    Address grid_for_0, grid_otherwise, grid_edge_values;
};
inline constexpr GridLayout stage_f_grids{0x8013F718, 0x8013F724, 0x8013FF58};
/// Stage I holds copies of the queries and the edge push over its own grids.
inline constexpr GridLayout stage_i_grids{0x8011FBF4, 0x8011FC00, 0x8011FC28};

/// Ground query answers.
inline constexpr s32 surface_found = 1, no_surface = 0, over_empty_cell = 255;
/// Surface-flag query answers, beside over_empty_cell.
inline constexpr s32 flagged_surface = 1, unflagged_surface = 0, no_surface_near = -1;

/// How far from the point's y the queries look: the ground query toward less y, the others toward more.
inline constexpr s32 ground_reach = 256, beyond_reach = 128;
/// The surface-flag query tests a point this much less in y than the caller's.
inline constexpr s32 flag_query_y_less = 40;

inline Ptr<StageGridDesc> grid_in_use(const GridLayout& layout) {
    return Ptr<StageGridDesc>{grid_selector == 0 ? layout.grid_for_0 : layout.grid_otherwise};
}

}  // namespace stage_f::grid
