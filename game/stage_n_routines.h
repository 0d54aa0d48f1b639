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
/// (actor): the companion path actor's behaviour routine.
inline constexpr Routine companion_behaviour{0x8010E590};
/// (actor): parts, path block and, for the lead actor, its registration; keeps the caller's s registers.
inline constexpr Routine set_up_path_actor{0x8010BDEC};
/// (actor): a path actor's step: steering, motion along the path, and the camera.
inline constexpr Routine update_path_actor{0x8010E160};
/// (actor): brings the transforms of an actor's parts up to date from its own.
inline constexpr Routine update_part_transforms{0x80109870};

inline constexpr Cell<u32> path_actor_ptr{0x1F800208};  // the lead path actor
/// Its low three bits are the path phase (0 to 5, 7 from the companion's start); the rest belong to others.
inline constexpr Cell<u32> path_phase_word{0x1F80020C};
inline constexpr u32 path_phase_mask = 7;

/// The camera's height above the path actor; the lead actor's set-up starts it.
inline constexpr Cell<s32> camera_height_offset{0x8011BAE8};

/// 128 slots of two words, of which the camera keeps the path actor's last positions in the first eight.
inline constexpr u32 follow_history = 0x8011BCD8;
inline constexpr s32 follow_history_slots = 128;
inline constexpr Cell<u32> follow_history_index{0x8011C0D8};
inline constexpr Cell<s32> target_lift{0x8011C0DC};  // the camera target's smoothed lift

/// Bit i set: path marker i is not placed. The finish merges the main actor's touched bits into it.
inline constexpr Cell<u8> touched_marker_bits{0x800BF9F8};

}  // namespace stage_n
