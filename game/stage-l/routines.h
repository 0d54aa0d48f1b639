// Routines and globals of stage L that its folders call, store in one another's records or share.
#pragma once

#include "game/actor.h"
#include "game/game.h"
#include "game/stage_set_up.h"
#include "runtime/values.h"

namespace stage_l {

using psx::Routine;

// The handlers that the stage object pass calls.
/// (record, solid object): pushes the record out of a kind-72 object that it overlaps.
inline constexpr Routine push_out_of_solid_object{0x80109870};
/// (main actor): the main actor against the objects of the first list.
inline constexpr Routine main_actor_contact_pass{0x80109DB8};
/// The two passes over the primary chain, the boundary pass of the kind-105 objects and the pass over object pairs.
inline constexpr Routine pair_chain_with_list_zero{0x80109F44}, chain_against_second_list{0x8010A0C0},
    hold_at_boundary{0x80109CEC}, pair_first_list_with_second{0x80109B30};
/// (main actor): holds it at the stage's boundary and takes its pending event.
inline constexpr Routine hold_at_boundary_and_react{0x8010967C};

/// (controller, list number): stage H's spawn table routine, which stage L calls the spawner: spawns one spawn list;
/// list 0 lists none of its actors in the controller.
inline constexpr Routine spawn_table{0x8010BD38};
/// (request): the palette animation step: resets it (0) or steps it (nonzero); its body is stage A's colour stream
/// step.
inline constexpr Routine step_colour_stream{0x8010BEB0};
/// (): stage A's circle point table builder, which stage L calls the ring table builder: fills the ring table of
/// sixteen points.
inline constexpr Routine build_circle_point_table{0x8011382C};
/// (record, actor to follow, angle offset): stage H's follow point routine, which stage L calls the follow routine:
/// eases the follow point toward a point behind the actor.
inline constexpr Routine move_follow_point{0x8010B568};
/// (record, direction byte): makes a type-210 record (kind 0xD2) at the record's part_record 1, with the direction
/// byte in its +0xBE; the new record, or 0. The twin spawn timers and the opponent's spin-hop call it.
inline constexpr Routine spawn_type_210_actor{0x80117F2C};
/// (actor): 1 when the opponent actor touches the main actor: stage H's proximity test, which stage L calls the
/// contact test against the main actor.
inline constexpr Routine proximity_test{0x8010C4AC};
/// (actor): stage H's state chooser, which stage L calls the step chooser: picks the opponent actor's next attack kind
/// and step, and restarts its sub-state.
inline constexpr Routine choose_state{0x8010C598};

/// The stage's boundary record, or 0. Its point is where the follow point sequence aims; the point's x is also the
/// least x (plus a record's reach) that the boundary tests allow.
struct BoundaryRecord : Record {
    FIELD(s16, x, 0x2C)
    FIELD(s16, x_limit, 0x2C)  // the same, as the boundary tests call it
    FIELD(s16, y, 0x2E)
    FIELD(s16, z, 0x30)
};
/// The trail's position history, one entry a frame, and the colours and sizes that go with its entries; the routine
/// at 0x801139B4 hands the three tables to resident_80029664.
inline constexpr Address trail_history = 0x80126C0C, trail_colours = 0x80126E0C, trail_sizes = 0x80126F0C;
/// The ground marker that stage L shares with other stages reads this word as `keep_other_markers` (stage H's
/// companion records): while a boundary record is set, markers stay whatever their parent.
inline constexpr Cell<Ptr<BoundaryRecord>> boundary_record_ptr{keep_other_markers.address};

/// The opponent actor's behaviour routines, which install each other in its behaviour word: the state machine
/// driver, and the scripted entry sequence that the driver hands the record to at its first set-up.
inline constexpr Routine opponent_driver{0x8010F9B4}, run_entry_sequence{0x8010FE74};
/// (opponent): the preparation of the entry sequence, one step a call; its last step starts the path playback.
inline constexpr Routine entry_preparation{0x8010ECA8};

/// (actor): the steps of the opponent actor that lie in routines of their own, steps 1 to 3 and 5 and 6 of its step
/// selector. Steps 1, 2 and 3 are stage H's state actor's routines and go by their names there, so stage L's step 3
/// is stage H's pause routine and not the driver's own pause step, which is step 4.
inline constexpr Routine warp{0x8010CD54}, aim_and_run{0x8010D3E8}, pause_state_routine{0x8010DC4C},
    projectile_step{0x8010EFA0}, spin_hop{0x8010F1EC};
/// (actor, main actor): the handler of the opponent actor's main state 2; its body is stage J's reaction routine.
inline constexpr Routine reaction_dispatch{0x8010DD90};
/// (companion record): the behaviour routine of the opponent actor's companion record, whose code is stage H's
/// ground marker.
inline constexpr Routine ground_marker{0x8010EA94};
/// (parent, sub-kind, direction flag): makes a type-208 record (kind 0xD0); sub-kind 0, which the opponent actor's
/// projectile step launches as its projectile, starts at the parent's part_record 9 and sets `projectile_active_flag`
/// to 1. The new record, or 0.
inline constexpr Routine spawn_type_208_actor{0x80117960};

/// (): projects the eight points of the point field and draws those that project cleanly; the gradient ends with it.
inline constexpr Routine draw_point_field{0x80111E14};

}  // namespace stage_l
