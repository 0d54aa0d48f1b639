// What the linked object's state machine and its reaction to the buttons share: its states, object states, move modes
// and button tests.
#pragma once

#include "game/game.h"
#include "game/hold_buttons.h"
#include "game/main_actor.h"

namespace stage_h::linked_object {

/// Values of `step`, in the order of the routines that the state table leads to.
enum LinkedState : u8 { handed_on, handed_back, starting, waiting, second_wait, moving, choosing, linked_states };

/// Counts the wait and reacts to the buttons; it lies at the same distance from the state machine in every copy.
inline constexpr Routine react_to_buttons{0x8010B2F8};

inline constexpr int waiting_object_state = 41, state_blend = 4, even_object_state = 40, odd_object_state = 39,
                     choosing_object_state = 168;
inline constexpr int forward_object_state = 52, back_object_state = 61, handed_on_object_state = 55,
                     unchosen_object_state = 169;
inline constexpr int wait_frames = 90, resumed_count = 8;
enum MoveMode { forward_move, back_move, still = 3 };

/// Lets go of the link: back to the first state, the hold angle and count cleared, and no longer pushed aside. The
/// flags are read before anything is stored.
inline void hand_on(Ref<MainActor> self) {
    const u8 flags = self->flags();
    self->step() = handed_on;
    self->turn_rate() = 0;
    self->counter() = 0;
    self->flags() = flags | ActorFlag::immovable;
}

}  // namespace stage_h::linked_object
