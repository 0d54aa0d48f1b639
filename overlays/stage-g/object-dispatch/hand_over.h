// The sub-state hand-over, which the hand-over routine and both per-type dispatchers run: the parent is marked on the
// first call, and once object_gate_byte is 0 the state bytes are reset to type 0 with the lockout byte set.
#pragma once

#include "game/actor_set.h"

namespace stage_g::object_dispatch {

/// Sub-states of the hand-over.
enum HandOverStep : u8 { marking_parent, waiting_on_gate };

/// For the lockout byte: while it is not 0 the action request check accepts nothing.
inline constexpr u8 lockout_value = 20;
inline constexpr u8 parent_mark = 1;                // in the parent's +0x2B
inline constexpr u8 kind_active_3 = 3;              // in the kind/active byte, with the state resets
inline constexpr s32 state_2 = 2, change_a2_6 = 6;  // resident_object_change_state's a1 and a2

/// The first call of the hand-over: the parent is marked, and the sub-state advances.
inline void mark_parent(Ptr<ActorSetActor> self, Ptr<Actor> parent) {
    parent->byte_2B() = parent_mark;
    self->sub_state() = self->sub_state() + 1;
}

/// The state resets: +4..+7 to 1, 0, 0, 0, with the lockout byte set.
inline void reset_state_bytes(Ptr<ActorSetActor> self, bool kind_active_first = false) {
    self->lockout() = lockout_value;
    if (kind_active_first) self->kind_active_byte() = kind_active_3;
    self->main_state() = ActorSetMode::main_state_1;
    self->type() = 0;
    self->sub_state() = 0;
    self->byte_07() = 0;
}

}  // namespace stage_g::object_dispatch
