// The machine actor of stage M: the record that its state machine runs and the states that its driver and state
// routines hand it between.
#pragma once

#include "game/stage-h/objects.h"
#include "game/stage-h/state_actor.h"

namespace stage_m {

/// The machine actor is of stage H's state actor's family. Stage M names some of its cells apart; those names
/// stand beside stage H's in that record, and the state routines of stage M use them: `work_byte` (stage H's
/// `state_count`), `direction_contact_byte` (`wall_flag`), `axis_heading` (`base_direction`), `action_kind`
/// (`pattern_value`), `event_byte` (`finish_byte`), `side_flag` (`side`), `x_step_factor` and `z_step_factor`
/// (`step_factor_x`, `step_factor_z`), `hold_counter` (`skip_countdown`), `span_contact_byte` (+0x29), `tail_flag`
/// (`frame_flag`), `dash_pitch` (`aimed_pitch`) and `machine_mode` (`lifecycle`); the state is Actor's `state`. Stage
/// H's names that stage M's driver still reads, through the helpers that it shares with stage H: `frame_flag` is the
/// tail flag, `lifecycle` the mode, `running_state` the state (the set-up step during set-up), `state_count` the work
/// byte, `skip_countdown` the hold counter, `pattern_value` the action kind, `pattern_cursor` the action pattern index,
/// `counter_6E` the level counter that picks the pattern row, `side` the side flag and `wall_flag` the direction
/// contact byte. `reach` is the horizontal contact radius, `half_82` the extent (`extent` in the driver's own code),
/// `lower_vertical_extent` and `upper_vertical_extent` the lower and upper vertical extents
/// (`vertical_offset` and `height` in the helpers shared with stage H), `timer` the frame timer; +0x47 is `cleared_47`.
struct MachineActor : stage_h::state_actor::StateActor {
    FIELD(s16, hold_timer, 0x40)  // Actor::timer; state 6's hold timer: 40, then 30
    FIELD(u8, flag_5E, 0x5E)      // Actor::byte_5E; one of the two per-frame flag bytes, with +0x5F
    FIELD(s16, extent, 0x82)      // Actor::half_82; the driver's extent, between the radius and the vertical ones
};

/// The recorded path's points: the set-up of the path sequence puts the machine actor on the first.
inline constexpr Array<stage_h::state_actor::PathPoint> path_point_table{0x801197E0};

/// Values of `machine_mode`, the mode: set-up, the state machine, mode 2 (func_8010E22C) and mode 3 (resident_8007A624
/// only).
using stage_h::state_actor::Lifecycle;
/// The same values in the driver's own words: set-up, the state machine, mode 2 and mode 3.
struct MachineMode {
    enum : u8 { set_up, state_machine, mode_2, mode_3 };
};
/// The set-up steps, in the state byte +5 while the mode is `MachineMode::set_up`.
using stage_h::state_actor::SetUpStep;

/// The states in the state byte +5 while the mode is `MachineMode::state_machine`, by number: the driver's table
/// picks what each runs. The driver runs state 0 (choose the next action) and state 4 (a pause of random length)
/// itself; states 1 and 3 run routines whose code stage H holds too.
struct MachineState {
    enum : u8 { state_0, state_1, state_2, state_3, state_4, state_5, state_6 };
};
inline constexpr u32 machine_state_count = 7;

/// The extents that the driver writes at set-up and on every running frame: the contact test reads the radius and the
/// lower extent, the probes of the dash and the retreat the radius and both vertical extents.
inline constexpr s16 contact_radius = 90, extent_82 = 180, lower_extent = 170, upper_extent = 270;

}  // namespace stage_m
