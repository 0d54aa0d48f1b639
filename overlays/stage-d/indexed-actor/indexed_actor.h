// The indexed actor: one kind of actor that a multi-part actor spawns by index. Its index picks its place, its form
// and its progress bit; it cycles through its idle table at rest, changes its form by the parent's link angle,
// oscillates on a trigger and sways on a sway request.
#pragma once

#include "game/maths.h"
#include "game/springy.h"
#include "game/stage-d/multi_part_actor.h"
#include "game/stage-d/routines.h"

namespace stage_d::indexed_actor {

using multi_part_actor::MultiPartActor;
using springy::DrawnPart;

struct IndexedActor : springy::Springy {
    FIELD(Ptr<MultiPartActor>, index_parent, 0x10)  // the multi-part actor that spawned it
    FIELD(u16, parent_holding, 0x68)                // its parent's hold is set
    FIELD(u16, crossing_marker, 0x6A)               // of the 0xE00 threshold: 1 after the downward crossing
};

/// Run states, in +0x05.
enum RunState { idle, unused_state, approaching, oscillating, trigger_wait };

/// The forms' rest scales in 4.12: full size, and small.
inline constexpr s32 full_width = 0x1000, full_height = 0x1000, small_width = 0xC00, small_height = 0x999;

/// The behaviour routine that the spawner installs.
inline constexpr Routine run_behave{0x8013259C};

}  // namespace stage_d::indexed_actor
