// What the pair handlers share. Each takes the first record of the pair in a0 and the second in a1.
#pragma once

#include "game/main_actor_contact.h"

namespace stage_b_pairs {

inline constexpr Frame pair_frame{32, 16, s0, s1, ra}, first_only_frame{24, 16, s0, ra};

/// What the contact test that has just returned says.
inline constexpr Int contact{v0};

/// `frame` has the layout of `pair_frame`, for a handler that saves its registers in another order.
template <class First>
void open_pair(Ref<First> first, Ref<Actor> second, const Frame& frame = pair_frame) {
    frame.open();
    first = a0;
    second = a1;
}

/// For a handler that only hands the second record on, as it stands in a1.
template <class First>
void open_first(Ref<First> first) {
    first_only_frame.open();
    first = a0;
}

/// The walk that called the handler looks at no further entry. The game reaches the cursor through the scratchpad
/// base in v0, and leaves it there.
inline void end_walk() {
    v0 = scratchpad;
    object_pass_cursor = 0;
}

inline void set_state(Ptr<Actor> actor, s32 state) {
    actor->state() = state;
    actor->sub_state() = 0;
    actor->byte_07() = 0;
}

}  // namespace stage_b_pairs
