// The segments of stage G's segmented objects: part records that the resident program hands out, one for each entry
// of the object's segment list, whose addresses the object keeps in its part table.
#pragma once

#include "game/part.h"

/// A segment. Its type picks the contact handler and the part routine that the object passes run on it; the object
/// shows its model through the model index, and a swinging segment hands its angle to the ones that follow it.
struct SegmentRecord : Part {
    FIELD(u16, angle, 0x0A)        // the swinging segment's turn, which its followers copy
    FIELD(u16, saved_angle, 0x0E)  // its angle when the swing machine started
    FIELD(u16, model_index, 0x38)  // in the object's model block
    FIELD(u8, segment_type, 0x3E)
    FIELD(u32, model_pointer, 0x40)  // the segment's model, as the segmented objects call Part::mesh; 0 hides it
};

/// One slot of a segmented object's part table: a Cursor steps through them from the object's address.
struct SegmentSlot : Record {
    static constexpr u32 size = 4;
    FIELD(Ptr<SegmentRecord>, segment, 0xC0)
};
