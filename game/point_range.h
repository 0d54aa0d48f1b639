// The test of an actor against a point: only the actor's extents are read, each widened by a margin.
#pragma once

#include "game/contact.h"

struct PointMargins {
    s32 reach;            // added to the actor's reach,
    s32 vertical_offset;  // to its vertical offset
    s32 span;             // and to its height, the vertical extent
};

namespace section {

/// Passes when the point, anything with x(), y() and z(), is in range. Leaves the actor's offset from it in dx and dz.
/// Starts with a call; blocks 6 and 12: RUN(first, first + 0x18, ...).
template <class Point>
Answer test_point_in_range(Ptr<Actor> actor, Point point, PointMargins margins, Int dx, Int dz) {
    constexpr Var<u16> distance{v0};

    SECTION(0) {
        {
            // The actor's half of each difference is read first, and the window's span last.
            const s32 actor_x = actor->x();
            dx = s16(actor_x - point->x());
            const s32 actor_z = actor->z();
            dz = s16(actor_z - point->z());
        }
        CALL(measure_distance(dx, dz), 0x00, 6);
        if (distance > actor->reach() + margins.reach) return done(false);
        BLOCK(0x18, 12);
        const s32 offset = actor->vertical_offset() + margins.vertical_offset;
        const s32 actor_y = actor->y();
        const s32 difference = actor_y - point->y();
        return done(in_contact_window(difference, offset, actor->height() + margins.span));
    }
}

}  // namespace section
