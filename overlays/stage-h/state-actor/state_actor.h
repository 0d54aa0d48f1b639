// The state actor of stage H: its record, lifecycle and running states, as its driver, first-run sequence and state
// routines share them.
#pragma once

#include "game/actor.h"
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage_h_objects.h"
#include "game/stage_h_routines.h"

namespace stage_h::state_actor {

/// The record that the driver runs, as its routines see it.
struct StateActor : Actor {
    FIELD(u8, frame_flag, 0x01)  // nonzero: the closing resident calls of the frame run
    FIELD(u8, lifecycle, 0x04)
    FIELD(u8, running_state, 0x05)  // during set-up, the set-up step; in the first run, its phase
    FIELD(u8, state_count, 0x07)
    FIELD(u8, first_level, 0x18)  // the three levels, full at set-up; the three-phase step raises them
    FIELD(u8, second_level, 0x19)
    FIELD(u8, third_level, 0x1A)
    FIELD(u8, cleared_1B, 0x1B)  // only cleared, at set-up
    FIELD(u8, floor_flag, 0x29)
    FIELD(u8, skip_countdown, 0x2B)  // while nonzero, a running frame skips the state step
    FIELD(u8, path_end_flag, 0x47)   // 1 once the path walk has taken its last point
    FIELD(u8, wall_flag, 0x5F)
    FIELD(s16, pattern_value, 0x64)
    FIELD(u16, pattern_cursor, 0x66)
    FIELD(s16, cleared_68, 0x68)  // only cleared, with the pattern fields
    FIELD(s16, path_index, 0x6A)  // the next point of the path walk; -1 once it is finished
    FIELD(s16, aimed_pitch, 0x6C)
    FIELD(s16, run_counter, 0x6E)
    FIELD(s8, wait_count, 0x70)
    FIELD(u32, state_table, 0x7C)
    FIELD(u8, side, 0xBE)  // 0 faces along the base direction, 1 the opposite way
    FIELD(Ptr<Record>, part_record, 0xE4)
};

/// Values of `lifecycle`.
enum Lifecycle : u8 { setting_up, running, handing_over, ending };

/// The set-up steps, in `running_state` while the lifecycle is `setting_up`.
enum SetUpStep : u8 { first_set_up_step, second_set_up_step };

/// How many running states the state table holds.
inline constexpr u32 running_state_count = 7;

/// The detection extents that the proximity test reads: reach, width, top and height.
inline constexpr s16 detection_reach = 70, detection_width = 140, detection_top = 140, detection_height = 240;

/// The code of the state actor's part model after set-up.
inline constexpr s16 settled_code = 9;

/// Bit of `circler_met_bits`: the first-run sequence has been played.
inline constexpr u8 first_run_played = 0x20;

/// The routines that hand the record to each other through its behaviour word.
inline constexpr Routine state_actor_driver{0x801123F0}, first_run_sequence{0x8011290C};
/// (actor, other): the hand-over routine of lifecycle 2.
inline constexpr Routine hand_over_step{0x8010FE34};

}  // namespace stage_h::state_actor
