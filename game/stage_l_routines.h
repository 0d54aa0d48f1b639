// Stage L's own globals, where the stage gives a shared cell a role of its own.
#pragma once

#include "game/game.h"

/// The stage's boundary record, 0 when there is none: its s16 +0x2C is the x limit that records are held at or
/// above, plus their reach.
inline constexpr Cell<u32> boundary_record_ptr{0x1F800260};

namespace stage_l {

// The opponent actor and the routines that its state machine hands it to.
/// The opponent actor's two behaviour routines, which hand the record to each other through its +0x1C: the per-frame
/// driver and the entry sequence that plays before it runs the first time.
inline constexpr Routine opponent_driver{0x8010F9B4}, opponent_entry_sequence{0x8010FE74};
/// (actor): 1 when the opponent actor is in contact with the main actor, else 0.
inline constexpr Routine touches_main_actor{0x8010C4AC};
/// (actor): chooses the next step, with a cleared sub-state and the attack kind.
inline constexpr Routine choose_next_step{0x8010C598};
/// (actor): the steps of the opponent actor that lie in routines of their own.
inline constexpr Routine warp_step{0x8010CD54}, aim_and_run_step{0x8010D3E8}, timed_hold_step{0x8010DC4C},
    projectile_step{0x8010EFA0}, spin_step{0x8010F1EC};
/// (actor, main actor): the contact reactions that the opponent actor's main state 2 hands every frame to.
inline constexpr Routine reaction_dispatch{0x8010DD90};
/// (companion record): the behaviour routine of the opponent actor's ground marker.
inline constexpr Routine ground_marker{0x8010EA94};
/// (actor, 0, side): launches the opponent actor's projectile, a kind-0xD0 object, and sets `projectile_active_flag`.
inline constexpr Routine launch_projectile{0x80117960};

}  // namespace stage_l
