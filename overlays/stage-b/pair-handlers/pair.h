// What the pair handlers share. Each takes the actor that moves in a0 and the object that it may have met in a1.
#pragma once

#include "game/main_actor_contact.h"

namespace stage_b_pairs {

inline constexpr Frame pair_frame{32, 16, s0, s1, ra}, mover_frame{24, 16, s0, ra};

/// What the contact test that has just returned says.
inline constexpr Int contact{v0};

/// `frame` has the layout of `pair_frame`, for a handler that saves its registers in another order.
template <class Mover>
void open_pair(Ref<Mover> mover, Ref<Actor> object, const Frame& frame = pair_frame) {
    frame.open();
    mover = a0;
    object = a1;
}

/// For a handler that only hands the object on, as it stands in a1.
template <class Mover>
void open_mover(Ref<Mover> mover) {
    mover_frame.open();
    mover = a0;
}

/// The walk that called the handler looks at no further object. The game reaches the cursor through the scratchpad
/// base in v0, and leaves it there.
inline void end_walk() {
    v0 = scratchpad;
    object_pass_cursor = 0;
}

inline void set_state(Ptr<Actor> actor, s32 state) {
    actor->state() = state;
    actor->sub_state() = 0;
    actor->step() = 0;
}

}  // namespace stage_b_pairs
