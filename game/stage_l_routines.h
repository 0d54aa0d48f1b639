// Routines and globals of stage L that more than one of its folders names.
#pragma once

#include "game/game.h"
#include "game/stage_set_up.h"

namespace stage_l {

/// (controller, list number): spawns one spawn list; list 0 lists none of its actors in the controller.
inline constexpr Routine spawn_stage_list{0x8010BD38};
/// (request): resets (0) or advances (1) the stage's palette animation.
inline constexpr Routine animate_stage_palette{0x8010BEB0};
/// (): fills the ring table of sixteen points.
inline constexpr Routine build_ring_table{0x8011382C};
/// (record, actor to follow, angle offset): eases the follow point toward a point behind the actor.
inline constexpr Routine ease_behind_actor{0x8010B568};
/// (emitting record, side 0 or 1): creates one child actor of that side, or answers 0.
inline constexpr Routine emit_side_child{0x80117F2C};

/// The stage's boundary record, 0 when there is none: its s16 +0x2C is the x limit of the boundary tests, and the
/// follow point sequence takes its target point from +0x2C, +0x2E and +0x30.
inline constexpr Cell<u32> boundary_record_ptr{0x1F800260};

}  // namespace stage_l
