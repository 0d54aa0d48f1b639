// The opponent actor of stage L: the record that its state machine runs, and the cells and states that its driver and
// steps share.
#pragma once

#include "game/stage-h/state_actor.h"
#include "game/stage-m/machine_actor.h"

namespace stage_l {

/// The opponent actor's record is read as stage H's state actor's: its steps 1 to 3 run the code of stage H's state
/// routines. Stage L names some of its cells apart; those names stand beside stage H's in that record, and stage L's
/// code uses them: `tail_enable` (stage H's `frame_flag`), `step_selector` (the set-up step during set-up;
/// `running_state`), `step_counter` (`state_count`; the spin-hop step's `hop_counter`), `ground_contact`
/// (`floor_flag`), `hold_counter` (`skip_countdown`), `wall_marker` (`wall_flag`), `base_axis_angle`
/// (`base_direction`), `attack_kind` (`pattern_value`), `pattern_counter` (`pattern_cursor`) and `side_flag` (`side`),
/// and Actor's `main_state` (`lifecycle`); `reach`, `vertical_extent` and `upper_bound_term` are the horizontal reach,
/// the vertical extent and the upper bound term of the contact test; `record_38` is a record whose `half_02` the
/// launch waits on to read 18; `step_timer` is the driver's step timer, which the projectile step calls `timer`. The
/// spin-hop step names +0x40 `emitter_timer_a` and `end_of_step_timer`, +0x42 `emitter_timer_b` and +0x44, the sideways
/// speed of a hop, `sideways_speed`.
struct OpponentActor : stage_h::state_actor::StateActor {
    FIELD(s16, spin_speed, 0x50)  // heading units a frame, while the spin-hop step spins
    FIELD(u8, spin_flag, 0xBF)    // cleared at set-up; 1 from the end of the spin-up to the last landing
};

/// To the opponent actor, scratchpad `projectile_active_flag` says whether its projectile is out: the launcher sets it
/// to 1 and the projectile clears it as it ends, and the projectile step's sub-state 0, which chooses the side, skips
/// to the launch wait while it is nonzero.

// Values of `main_state` are Actor's `Life` values: `Life::set_up`, `Life::running`, and two states that other
// routines handle, `Life::state_2` (func_8010DD90's, with the main actor) and `Life::state_3` (resident_8007A624's).

/// The set-up steps, in `step_selector` while `main_state` is `Life::set_up`: set-up steps 1 and 2.
using stage_h::state_actor::SetUpStep;

/// The steps in `step_selector` while `main_state` is `Life::running`, in the order of the driver's table: steps 1 to 3
/// run routines whose code stage H holds too, step 4 is the pause step's random wait; the last runs no step.
struct OpponentStep {
    enum : u8 { idle, step_1, step_2, step_3, pause, projectile, spin_hop, none };
};
inline constexpr u32 opponent_step_count = 8;

/// The body sizes, written at set-up and on every running frame; the contact test reads the first, third and fourth.
inline constexpr s16 opponent_reach = 95, opponent_half_82 = 190, opponent_vertical_extent = 190,
                     opponent_upper_bound_term = 340;

}  // namespace stage_l
