// Routines and globals of stage N that its folders call, store in one another's records or share.
#pragma once

#include "game/actor.h"
#include "game/game.h"
#include "runtime/values.h"

namespace stage_n {

using psx::Routine;

/// (path actor): 1 once its current path element lies beyond element 832, the end of the run.
inline constexpr Routine path_end_reached{0x8010E820};
/// The two-choice prompt, once a frame until it answers 1 or 2 for the choice made; 0 meanwhile.
inline constexpr Routine two_choice_prompt{0x80111688};

// Stage N's bytes of progress_flags.
inline constexpr Cell<s8> run_request = scene_lock;         // 1 aborts the run; 2 and above: no run control
inline constexpr Cell<u8> run_finished = main_actor_ready;  // 1 once the path's end is reached
inline constexpr Cell<u16> last_run_time{0x800BF9B6};       // the run clock at the finish
inline constexpr Cell<u16> best_run_time{0x800BF9B8};       // in ticks of 1/30 s; 0 until a run has been timed
inline constexpr Cell<s16> threshold_time{0x800BF9F6};      // in ticks; the status gauge runs down over it
inline constexpr Cell<u8> touched_marker_bits{0x800BF9F8};  // bit i: path marker i has been touched
inline constexpr Cell<u8> run_result = far_exit_stage;      // 4: the run beat the threshold time; 3: it did not

// The main actor's heading and its +0x58, which the frame driver copies beside ref_position at every frame end.
inline constexpr Cell<u16> ref_heading_copy{0x1F800168};
inline constexpr Cell<u16> ref_roll_copy{0x1F80016A};

}  // namespace stage_n
