// The indexed actor: one kind of actor that the multi-part actor spawns by index. Its index picks its place,
// its form and its progress bit; in its idle state it cycles through its idle table, changes its form by the parent's
// link angle and oscillates on a trigger; in every run it sways on a sway request.
#pragma once

#include "game/maths.h"
#include "game/springy.h"
#include "game/stage-d/multi_part_actor.h"
#include "game/stage-d/routines.h"

namespace stage_d::indexed_actor {

using multi_part_actor::MultiPartActor;
using springy::FirstPart;

struct IndexedActor : springy::Springy {
    FIELD(u8, index, 0x03)                          // the index that the spawner gives it
    FIELD(u8, run_state, 0x05)                      // RunState: picks the routine that main state 1 calls first
    FIELD(u8, direction, 0x06)                      // Direction: the sub-state of the approach and the oscillation
    FIELD(Ptr<MultiPartActor>, index_parent, 0x10)  // the parent record
    FIELD(u8, trigger_flag_29, 0x29)   // the trigger flag: the run routines read it; the run state clears it after them
    FIELD(u8, sway_request, 0x2B)      // nonzero starts or restarts a sway; bit 7 the strong launch
    FIELD(s16, parent_78_set, 0x68)    // 1 while the parent's +0x78 is nonzero
    FIELD(s16, crossing_marker, 0x6A)  // 0 after the upward crossing of crossing_value, 1 after the downward one
    FIELD(s16, idle_value_0, 0xB8)     // the three values of the current idle table entry
    FIELD(s16, idle_value_1, 0xBA)
    FIELD(s16, idle_value_2, 0xBC)
};

/// Run states, in +0x05.
enum RunState : u8 { idle, state_1, approaching, oscillating, state_4 };

/// Directions of the movement, in +0x06.
enum Direction : u8 { growing, shrinking };

/// Sway sub-states, in +0x76.
enum SwaySubState { sub_state_idle, sub_state_launch, sub_state_sway };

/// Push directions, in +0x78: none, by a positive speed, by a negative speed.
enum PushDirection { no_push, positive_speed, negative_speed };

/// The targets of the linked record's two values for each form flag, in 4.12: form 1, and form 0.
inline constexpr s32 form_1_first = 0x1000, form_1_second = 0x1000, form_0_first = 0xC00, form_0_second = 0x999;

/// The behaviour routine that the spawner installs.
inline constexpr Routine run_behave{0x8013259C};

}  // namespace stage_d::indexed_actor
