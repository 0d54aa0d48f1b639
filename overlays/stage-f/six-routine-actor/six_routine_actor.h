// The six-routine actor of stage F: one record that plays six routines one after the other as the game's progress
// advances. Each routine is a small state machine on its phase byte, and each hands the actor to the next one.
#pragma once

#include "game/actor.h"
#include "game/progress.h"
#include "game/resources.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage_f_support.h"

namespace stage_f_six_routine_actor {

struct SixRoutineActor : Actor {
    FIELD(u8, phase, 0x05)          // the current routine's state
    FIELD(u8, phase_step, 0x06)     // the step inside a phase
    FIELD(u32, walk_area, 0x14)     // the last routine's area record
    FIELD(u8, saved_heading, 0x47)  // the last routine: the heading that it turns back to, in 16-unit steps
    FIELD(u8, routine, 0x5E)        // which of the six routines runs
    FIELD(u8, walk_axes, 0x5F)      // the last routine: the axes that the area walk keeps to
};

/// The routine that a newly set-up actor starts with; each hand-over records the next one here.
inline constexpr Cell<u8> reached_routine{0x800BFA2E};

/// Bit 0x80 of freed_areas chooses the second form of the actor's set-up values and sequences.
inline constexpr u16 second_form = 0x80;

// The overlay's own routines that the kind calls.
using stage_f::area_walk, stage_f::stage_f_state_table, stage_f::begin_gated_scene, stage_f::gate_query,
    stage_f::settle_on_ground, stage_f::take_trigger;

/// The data that the set-up gives the actor, and that the second routine gives it again when it comes to rest.
inline constexpr Cell<u32> actor_images = resource_ptr_table[14];

// Sequences that several routines play.
inline constexpr Address early_reply_script{0x8013F780};

inline constexpr u8 trigger_code = 3;       // the value of the event byte that the routines answer
inline constexpr u8 idle_motion = 23;       // each routine's set-up motion
inline constexpr s32 turn_step = 256;       // turning back after a reply
inline constexpr u8 seen = 3, at_rest = 9;  // values of the flags byte

}  // namespace stage_f_six_routine_actor
