// What stage G's part routines share: the multi-part object and its parts as they see them, and the windows that a
// mover must lie in before a part holds, carries or stands it.
#pragma once

#include "game/contact.h"
#include "game/main_actor.h"
#include "game/part.h"

namespace stage_g::part_collision {

/// The `part_record`: one part of a multi-part object, with its x, y and z at +0x2C, +0x30 and +0x34 and its part type
/// at +0x3E.
using PartRecord = Part;

/// A multi-part object whose parts the mover stands on. Along the axis that a part carries the mover, the part's span
/// starts span_start below the part's coordinate and runs span_length on; the mover's standing height is the part's y
/// less surface_height and less its own vertical offset.
struct MultiPartObject : Actor {
    FIELD(s16, span_start, 0x80)
    FIELD(s16, ramp_start, 0x80)  // the ramps: the start offset of the ramp, from which its along distance is measured
    FIELD(s16, span_length, 0x82)
    FIELD(s16, surface_height, 0x84)
    FIELD(Ptr<PartRecord>, top_part, 0xD0)  // part 4: its y is the top level of func_80110E20's ramp
    FIELD(Ptr<PartRecord>, part_10, 0xE8)   // near its x, func_80110AB8 holds the mover on one side only
};

constexpr u8 wide_reach_bit = 0x10;  // in the mover's byte +0x0D: it selects the wide reach
constexpr s32 wide_reach = 90, narrow_reach = 50;
constexpr s32 edge = 140;       // how far a part holds the mover on its cross axis
constexpr s32 carry_step = 10;  // toward minus on the carried axis, each call

// Each of these reads the mover's half first.
inline s32 vertical_lo(Ptr<Actor> mover, Ptr<MultiPartObject> object) {
    const s32 offset = u16(mover->vertical_offset());
    return offset + u16(object->surface_height());
}
inline s32 vertical_span(Ptr<Actor> mover, Ptr<MultiPartObject> object) {
    const s32 extent = mover->vertical_extent_86();
    return extent + object->vertical_extent_86();
}

/// The mover's half less the part's, both unsigned.
inline s32 dx(Ptr<Actor> mover, Ptr<PartRecord> part) {
    const s32 at = u16(mover->x());
    return at - u16(part->x());
}
inline s32 dy(Ptr<Actor> mover, Ptr<PartRecord> part) {
    const s32 at = u16(mover->y());
    return at - u16(part->y());
}
inline s32 dz(Ptr<Actor> mover, Ptr<PartRecord> part) {
    const s32 at = u16(mover->z());
    return at - u16(part->z());
}

// A window W(d, lo, span) reads its d, then its lo, then its span.

/// The vertical window, its lo and its span widened by `lo_extra` and `span_extra`.
inline bool in_vertical_window(Ptr<Actor> mover, Ptr<MultiPartObject> object, Ptr<PartRecord> part, s32 lo_extra = 0,
                               s32 span_extra = 0) {
    const s32 difference = dy(mover, part);
    const s32 lo = lo_extra + vertical_lo(mover, object);
    return in_contact_window(difference, lo, vertical_span(mover, object) + span_extra);
}

/// The window along the object's span, on the axis whose difference `along` gives, widened by `reach` at both ends.
inline bool in_span_window(s32 (*along)(Ptr<Actor>, Ptr<PartRecord>), Ptr<Actor> mover, Ptr<MultiPartObject> object,
                           Ptr<PartRecord> part, s32 reach) {
    const s32 difference = along(mover, part);
    const s32 lo = u16(object->span_start()) + reach;
    return in_contact_window(difference, lo, object->span_length() + 2 * reach);
}

/// The height that the mover stands at on the part, with the part's y as `part_y`.
inline s32 standing_height(Ptr<Actor> mover, Ptr<MultiPartObject> object, s32 part_y) {
    return part_y - object->surface_height() - mover->vertical_offset();
}

}  // namespace stage_g::part_collision
