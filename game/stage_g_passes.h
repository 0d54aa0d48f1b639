// What stage G's object passes and contact reactions share: the state in which the edge probe holds a record, and the
// segmented objects as the passes see them, with the segments that an object keeps, the type that picks each
// segment's contact handler, and the handlers.
#pragma once

#include "game/actor.h"
#include "game/part.h"

/// The state that the edge probe sends a record into, in its flag byte and its state byte. A record in it meets no
/// segment.
inline constexpr u8 edge_state = 7;

/// A segment of a segmented object: its type picks the contact handler.
struct Segment : Part {
    FIELD(u8, segment_type, 0x3E)
};

/// One slot of a segmented object's segment table; a Cursor steps through them from the object's address.
struct SegmentSlot : Record {
    static constexpr u32 size = 4;
    FIELD(Ptr<Segment>, segment, 0xC0)
};

/// The segment types that the handler tables have a word for.
inline constexpr u8 segment_types = 9;

/// The segment handlers, (mover, object, segment): all but the last answer nonzero when they settled the mover.
inline constexpr Routine carry_along_x_with_hand_over{0x801108A0}, carry_along_x{0x80110AB8}, carry_along_z{0x80110C7C},
    ramp_along_x_or_block{0x80110E20}, ramp_along_z_or_block{0x80111184};
