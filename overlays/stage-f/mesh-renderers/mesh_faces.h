// What the stage mesh's two pairs of renderers share: the registers that carry a list and the depth's last steps.
#pragma once

#include "game/draw.h"

namespace stage_f::mesh_renderers {

inline constexpr Int ordering_table{a1}, remaining{a2}, staged{t4}, link_length{a0};

/// Counts down, and leaves the count as it was in v0 for the loop's test.
inline void count_down() {
    v0 = remaining;
    remaining = remaining - 1;
}

/// Points a cursor at `address` and leaves its follower alone: a list of none leaves that register as it was.
template <class R, class V>
void point_at(Cursor<R> cursor, const V& address) {
    const Ref<R>& head = cursor;
    head = address;
}

/// Sets the follower from where its cursor stands, once the list is known not to be empty.
template <class R>
void start_follower(Cursor<R> cursor) {
    cursor = word(cursor);
}

/// Squeezes the depth in `depth` into a slot; false when it has none. Blocks 11, 1, 4; last at 0x30.
inline Answer depth_slot(Cell<s32> depth) {
    SECTION(0) {
        JOIN(0x00, 11);
        RUN(0x2C, 0x30, section::depth_to_slot(depth));
        return done(passed());
    }
}

}  // namespace stage_f::mesh_renderers
