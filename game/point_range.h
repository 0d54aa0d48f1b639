// The test of an actor against a point, which has no extents of its own: margins widen the actor's instead.
#pragma once

#include "game/contact.h"

struct PointMargins {
    s32 reach;  // added to the actor's reach,
    s32 top;    // to its top
    s32 span;   // and to its height
};

namespace section {

/// Passes when the point, anything with x(), y() and z(), is in range. Leaves the actor's offset from it in dx and dz.
/// Starts with a call; blocks 6 and 12: RUN(first, first + 0x18, ...).
template <class Point>
Answer test_point_in_range(Ptr<Actor> actor, Point point, PointMargins margins, Int dx, Int dz) {
    constexpr Var<u16> distance{v0};

    SECTION(0) {
        dx = s16(actor->x() - point->x());
        dz = s16(actor->z() - point->z());
        CALL(measure_distance(dx, dz), 0x00, 6);
        if (distance > actor->reach() + margins.reach) return done(false);
        BLOCK(0x18, 12);
        return done(
            in_contact_window(actor->y() - point->y(), actor->top() + margins.top, actor->height() + margins.span));
    }
}

}  // namespace section
