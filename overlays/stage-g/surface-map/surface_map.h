// Stage G's surface maps: which of its three maps the queries pick, the work words its queries leave, the height that
// their choices start from, and what two of them answer over a cell without a list.
#pragma once

#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/surface_map.h"

namespace stage_g::surface_map {

/// The surface map while progress_800BF816 is clear, and the two while it is set: progress_800BF817 at
/// `own_map_817_value` has a map of its own, its other values share one.
inline constexpr Address map_816_clear = 0x801385B8, map_816_set = 0x801385C4, map_817_is_7 = 0x801385D0;
inline constexpr u8 own_map_817_value = 7;

/// The edge values of the region last tested, which every query writes, and those of the region that the wall
/// push-out chose in its current pass, which the push-out step reads.
inline constexpr Table<s32> edge_dist_last{0x801390F0};
inline constexpr Table<s32> edge_dist_chosen{0x801390E0};
/// The upper half of both tables' addresses, which the bodies keep in a register.
inline constexpr u32 edge_tables_high = 0x80140000;

/// What the ground height query and the region probe answer over a cell without a list.
inline constexpr s32 no_list_answer = 255;

/// No region whose plane height is greater than this is ever chosen: the queries' best heights start there.
inline constexpr s32 highest_choice = 0;

}  // namespace stage_g::surface_map
