// Routines and globals of stage N that its folders call, store in one another's records or share.
#pragma once

#include "game/actor.h"
#include "game/game.h"
#include "runtime/values.h"

namespace stage_n {

using psx::Routine;

// The path actor's.
/// (start element or 0, signed distance, 8-byte point, 32-byte transform): the element whose lane A segment holds
/// the point; writes the point and the transform's translation, and its rotation unless the next element is marked.
inline constexpr Routine walk_lane_a{0x8010C060};
/// The same along lane B.
inline constexpr Routine walk_lane_b{0x8010C36C};
/// (path actor): its update of one frame, from the behaviour routine.
inline constexpr Routine update_path_actor{0x8010E160};
/// (path actor): places the camera that follows it.
inline constexpr Routine place_path_camera{0x8010C948};
/// (record of the path actor's layout): its set-up: its parts, its path block at the first element, and for the lead
/// path actor also path_actor_ptr, the path phase and the following camera's ring.
inline constexpr Routine set_up_path_actor{0x8010BDEC};
/// (path actor): the pad steering of its running state.
inline constexpr Routine steer_path_actor{0x8010CF6C};
/// (path actor): the two motion workers; the late one runs once both model switch tasks are done.
inline constexpr Routine move_path_actor{0x8010D1F4}, move_path_actor_late{0x8010D988};

/// The lead path actor, the one that carries the main actor.
inline constexpr Cell<Ptr<Actor>> path_actor_ptr{0x1F800208};
/// The low three bits are the path phase; the routines that set it leave the other bits alone.
inline constexpr Cell<u32> path_phase_word{0x1F80020C};
inline constexpr u32 path_phase_bits = 7;

// Stage N's bytes of progress_flags.
inline constexpr Cell<u16> best_run_time{0x800BF9B8};      // in ticks of 1/30 s; 0 until a run has been timed
inline constexpr Cell<s16> threshold_time{0x800BF9F6};     // in ticks; the status gauge runs down over it
inline constexpr Cell<u8> touched_marker_bits{0x800BF9F8};  // bit i: path marker i has been touched

}  // namespace stage_n
