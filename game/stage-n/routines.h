// Routines and globals of stage N that its folders call, store in one another's records or share.
#pragma once

#include "game/actor.h"
#include "game/game.h"
#include "runtime/values.h"

namespace stage_n {

using psx::Routine;

// ---- the path actor ----

/// (actor): the lead path actor's behaviour routine, which the set-up recognises the lead actor by.
inline constexpr Routine path_actor_behaviour{0x8010B37C};
/// (actor): the behaviour routine of the follower copy, the path actor's companion.
inline constexpr Routine follower_copy_behaviour{0x8010E590};
/// (actor): parts, path block and, for the lead actor, its registration; keeps the caller's s registers.
inline constexpr Routine set_up_path_actor{0x8010BDEC};
/// (follower): the path follower's update of one frame, from its behaviour routine: steering, motion along the path,
/// and the camera.
inline constexpr Routine update_follower{0x8010E160};
/// (follower): places the camera that follows it.
inline constexpr Routine place_follower_camera{0x8010C948};
/// (follower): the pad steering of its main state 1.
inline constexpr Routine steer_follower{0x8010CF6C};
/// (follower): the two motion workers; the second runs while progress bytes 0x800BF907 and 0x800BF908 both hold
/// 255.
inline constexpr Routine move_follower{0x8010D1F4}, move_follower_second{0x8010D988};

/// (start element or 0, signed time offset, four s16 out: x, y, z and the time left over, 32-byte transform): the
/// element whose interval of the first timing holds the time; writes the four halves and the transform's translation,
/// and its rotation unless the later element's flag forbids it. The follower's routines call it the lane A path walk.
inline constexpr Routine query_path_first_timing{0x8010C060};
/// The same by the second timing: the follower's lane B path walk.
inline constexpr Routine query_path_second_timing{0x8010C36C};

inline constexpr Cell<u32> path_actor_ptr{0x1F800208};  // the lead path actor, which its set-up registers here
/// Its low three bits are the path phase (0 to 5, 7 from the companion's start); the routines that set it leave the
/// other bits alone. The status display takes the same bits as its message selector (0: no message).
inline constexpr Cell<u32> path_phase_word{0x1F80020C};
/// The follower sequence and the departing follower copy write the same bits as a zone code.
inline constexpr Cell<u32> zone_code_word{0x1F80020C};  // stage N's follower sequence and departing copy
inline constexpr u32 zone_code_mask = 7;
inline constexpr u32 path_phase_mask = 7;

// Stage N's bytes of progress_flags.
inline constexpr Cell<u16> best_run_time{0x800BF9B8};   // in ticks of 1/30 s; 0 until a run has been timed
inline constexpr Cell<s16> threshold_time{0x800BF9F6};  // in ticks; the status gauge runs down over it
/// Bit i set: path marker i has been touched in an earlier run and is not placed again. The finish merges the main
/// actor's touched bits into it; the status display lights icon i (0 to 4) by bit i.
inline constexpr Cell<u8> touched_marker_bits{0x800BF9F8};

/// Draws the chunks that a draw list names; the display pass hands it the overlay's own list.
inline constexpr Routine draw_terrain{0x801109D4};
inline constexpr psx::Address terrain_draw_list{0x800F2418};

/// (path follower): 1 when its current node lies beyond node 832 of the path table, compared as addresses. The frame
/// driver reads the answer as the path's end reached.
inline constexpr Routine beyond_node_832{0x8010E820};
/// The two-choice prompt, stage Z's two-choice box at stage N's address: once a frame until it answers 1 or 2 for
/// the choice made; 0 meanwhile.
inline constexpr Routine two_choice_box{0x80111688};

// In stage N, progress_800BF80D is the run request, run_request (1 aborts the run; 2 and above: no run control), which
// its path follower reads as one_shot_test; progress_800BF80E, the finish flag, is 1 once the path's end is reached,
// and result_byte is the run's result (4: below the threshold time; 3: not below it, whenever both rule selectors are
// 0xFF, at the prompt's second choice and at the overlay entry's third).
inline constexpr Cell<u16> last_run_time{0x800BF9B6};  // the run clock at the finish

// The main actor's heading and its +0x58, which the frame driver copies beside ref_position at every frame end.
inline constexpr Cell<u16> ref_heading_copy{0x1F800168};
inline constexpr Cell<u16> ref_58_copy{0x1F80016A};
/// (path actor, transform, angle): moves the transform's translation by turning the pivot point by the angle.
inline constexpr Routine apply_pivot_offset{0x8010BBB8};

/// (): draws the status display.
inline constexpr Routine draw_status_display{0x80109EEC};
/// (actor): the actor's transform from its parent's, then the world transforms of its parts.
inline constexpr Routine follow_parent{0x80109870};

}  // namespace stage_n
