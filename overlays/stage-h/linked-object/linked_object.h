// What the linked object's state machine and its reaction to the buttons share: its states, object states, move modes
// and button tests.
#pragma once

#include "game/game.h"
#include "game/hold_buttons.h"
#include "game/main_actor.h"

namespace stage_h::linked_object {

/// Values of `step`, in the order of the routines that the state table leads to.
enum LinkedState : u8 { after_reset, state_1, state_2, waiting, second_wait, direction_held, deciding, linked_states };

/// Counts the wait and reacts to the buttons; it lies at the same distance from the state machine in every copy.
inline constexpr Routine react_to_buttons{0x8010B2F8};

inline constexpr int waiting_object_state = 41, state_blend = 4, even_object_state = 40, odd_object_state = 39,
                     deciding_object_state = 168;
inline constexpr int bit_10_object_state = 52, bit_40_object_state = 61, reset_object_state = 55,
                     no_direction_object_state = 169;
inline constexpr int wait_frames = 90, resumed_count = 8;
enum MoveMode { mode_0, mode_1, mode_3 = 3 };

/// The reset: back to state 0, the halves +0x154 and +0x42 cleared, and bit 0x04 set in the first byte. The
/// flags are read before anything is stored.
inline void reset_object(Ref<MainActor> self) {
    const u8 flags = self->flags();
    self->step() = after_reset;
    self->turn_rate() = 0;
    self->counter() = 0;
    self->flags() = flags | ActorFlag::immovable;
}

}  // namespace stage_h::linked_object
