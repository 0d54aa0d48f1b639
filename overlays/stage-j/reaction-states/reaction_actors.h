// What the reaction blocks of the state machine actor share: the two records in their registers, and the cells and
// values that more than one reaction uses.
#pragma once

#include "game/main_actor.h"
#include "game/progress.h"
#include "game/stage-h/objects.h"
#include "game/stage-j/routines.h"

namespace stage_j::state_machine {

/// The main actor as the reactions see it: the capture reads its main state and state bytes as one halfword.
struct ReactionMainActor : MainActor {
    FIELD(u16, main_state_and_state, 0x04)
};

/// The actor (the state machine actor) in s2 and the main actor in s3, as the reaction routine keeps them.
inline constexpr Ref<StateMachineActor> actor{s2};
inline constexpr Ref<ReactionMainActor> main{s3};

/// The reactions' three tint bytes, 128 normal; a frame_update_flag of 2 skips the frame tail's calls.
inline constexpr u8 full_tint = 128, tail_calls_skipped = 2;
/// Bit of `flags_0D` set when a fall starts.
inline constexpr u8 falling_mark = 2;
/// What the reactions give back to main state 1: the actor's kind/active byte, main state and state.
inline constexpr u8 kind_active_given_back = 2, active_main_state = 1, active_state_1 = 1;

/// The reactions' shared ends: the step, rotation_x and rotation_z cleared, then the frame's end; and the sub-state
/// taken from v0 with the step cleared, then the frame's end.
inline constexpr Address clear_step_and_rotations = 0x8010E50C, take_sub_state_from_v0 = 0x8010E538;
inline constexpr Address frame_tail = 0x8010E540;

}  // namespace stage_j::state_machine
