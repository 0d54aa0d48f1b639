// What stage I's two behaviour dispatchers share: the state routines that their tables lead to, the reset to state 0,
// and the constants of their own short sequences.
#pragma once

#include "game/actor_set.h"
#include "game/input.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/stage-i/routines.h"

namespace stage_i_dispatch {

/// Both tables hold this many states; a state beyond them is not dispatched.
inline constexpr int state_count = 59;

/// The state routines of the overlay that the tables lead to, (actor) each.
inline constexpr Routine stand{0x8010E0F4}, walk{0x8010E3B8}, steered_move{0x8010EB6C}, run_timed_sequence{0x8010C9D8},
    partner_approach{0x8010CD70}, progress_flag_state{0x8010E60C}, travel{0x8010D3C4};
inline constexpr Routine ground_wait_and_hold{0x8010C7D4};  // stage I: one of its two "timed sequences"
inline constexpr Routine turn_to_angle{0x8010CC34};         // stage I: "the turn-to-target state"
inline constexpr Routine face_partner{0x8010D550};          // stage I: "the face-parent state"

/// The state change of the sub-state sequences: state 2, a2 = 6.
inline constexpr int change_state_2 = 2, change_state_2_a2 = 6;
inline constexpr u8 reset_180 = 20;     // what the resets leave in +0x180
inline constexpr u8 byte_2B_value = 1;  // what sub-state 0 writes to the byte +0x2B of the record at +0x10
inline constexpr u32 word_1 = 1;        // the value of the word at 0x1F800184 on which +0x50 and +0x4A are cleared

/// Sub-states of the sequences that the dispatchers run themselves.
enum SubState : u8 { sub_state_0, sub_state_1 };

/// The reset to state 0: +0x180 = 20, main state 1, state 0, sub-state 0 and +7 cleared.
inline void reset_to_state_0(Ptr<ActorSetActor> actor) {
    actor->byte_180() = reset_180;
    actor->main_state() = ActorSetMode::main_state_1;
    actor->state() = ActorSetState::state_0;
    actor->sub_state() = 0;
    actor->byte_07() = 0;
}

/// Sub-state 0 of the sequence on the record at +0x10 (the small dispatcher's parent, the large one's linked record):
/// that record's +0x2B is set to 1 and the sub-state advances.
inline void set_2B_and_advance(Ptr<ActorSetActor> actor, Ptr<Actor> record) {
    record->byte_2B() = byte_2B_value;
    actor->sub_state() = actor->sub_state() + 1;
}

}  // namespace stage_i_dispatch
