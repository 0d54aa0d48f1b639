// What the linked object's state machine and its shared decisions use: its states, state changes, the modes of
// resident_80062A30 and the control_bits tests.
#pragma once

#include "game/game.h"
#include "game/main_actor.h"
#include "game/side_masks.h"

namespace stage_h::linked_object {

/// The object record: an actor_record extended beyond +0x160, with the fields of that extended layout.
using ObjectRecord = MainActor;

/// Values of the state byte +0x07, in the order of the routines that the state table leads to.
enum LinkedState : u8 { state_0, state_1, state_2, state_3, state_4, state_5, state_6, linked_states };

/// Counts +0x42 up and makes the shared decisions; it lies at the same distance from the state machine in every copy.
inline constexpr Routine decide{0x8010B2F8};

inline constexpr int change_41 = 41, change_a2 = 4, change_40 = 40, change_39 = 39, change_168 = 168;
inline constexpr int change_52 = 52, change_61 = 61, reset_object_state = 55, change_169 = 169;
inline constexpr int timer_90 = 90, counter_floor = 8;
/// The modes that resident_80062A30 is given.
enum Mode80062A30 { mode_0, mode_1, mode_3 = 3 };
/// The bit of the kind/active byte +0x00 that the reset sets.
inline constexpr u8 bit_0x04 = 0x04;

/// Whether a bit of the mask is set in control_bits, which is read before the mask: the test of any_bit_set(),
/// under a name of its own.
inline bool set_in_control_bits(Cell<u16> mask) {
    const u16 bits = control_bits;
    return bits & s16(mask);
}

/// The reset: back to state 0, the halves +0x154 and +0x42 cleared, and bit 0x04 set in the kind/active byte. That
/// byte is read before anything is stored.
inline void reset_object(Ref<ObjectRecord> self) {
    const u8 kind_active = self->kind_active_byte();
    self->state_byte_07() = state_0;
    self->half_154() = 0;
    self->counter() = 0;
    self->kind_active_byte() = kind_active | bit_0x04;
}

}  // namespace stage_h::linked_object
