// The typed actor, whose byte +3 holds its type: its driver sets it up, keeps it active, runs one of its two
// finishing routines in state 2 and ends it; the follow-up routine spawns or counts by type on its way to state 3.
#pragma once

#include "game/stage-b/assets.h"
#include "game/stage_objects.h"

namespace stage_b_typed_actor {

using namespace stage_b_assets;
using namespace stage_objects;

/// Values of the type byte +3, Actor::type_03.
enum Type {
    type_0,
    type_1,
    type_2,
    type_3,
    type_4,
    type_5,
    type_6,
    type_7,
    type_8,
};

/// Values of Actor::main_state.
enum MainState { set_up_state, active, finishing, final_state };

inline constexpr u8 type_6_bit = 0x01;  // in progress_800BF9B4

inline constexpr Routine float_behaviour{0x80138140};

/// Values of the child's byte +3, the kind that its spawners write.
enum ChildKind { child_kind_0, child_kind_1, child_kind_2 };

inline Call allocate_child() { return resident_actor_alloc(0, 2, 2, 48); }

inline void start_child(Ptr<Actor> child, Ptr<Actor> parent, ChildKind kind) {
    child->behaviour() = float_behaviour;
    child->kind_byte_03() = kind;
    child->parent() = parent;
}

}  // namespace stage_b_typed_actor
