// What the stage director and the routines that it calls share.
#pragma once

#include "game/stage-e/routines.h"
#include "game/stage_set_up.h"

namespace stage_e_set_up {

using namespace stage_set_up;

/// From this value of progress_800BF871 on, every walk reads the one fixed table.
inline constexpr int fixed_table_from = 15;
inline constexpr int spawn_table_0 = 0;  // walked at set-up: no child list and no limit
// walked by the set-up's second spawn, while progress_800BF816 is set and progress_800BF817 is 2
inline constexpr int spawn_table_3 = 3;

inline constexpr Routine walk_spawn_table{0x80110D88}, play_palette_scripts{0x801112C0};

}  // namespace stage_e_set_up
