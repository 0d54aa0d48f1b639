// Stage G's segmented objects and their segments: segment records that the resident program hands out, one for each
// entry of the object's segment list, whose addresses the object keeps in its words from +0xC0.
#pragma once

#include "game/actor.h"
#include "game/part.h"

/// A segment. Its type picks, through a segment-type table, the contact handler that the segment walks run on it; its
/// model index picks its model in the variant's model block, and a follower receives the moving segment's angle.
struct SegmentRecord : Part {
    FIELD(u16, angle, 0x0A)        // the segment's angle; a follower receives the moving segment's
    FIELD(u16, saved_angle, 0x0E)  // the angle, copied here by the swing state machine's first body
    FIELD(u16, model_index, 0x38)  // in the variant's model block
    FIELD(u8, segment_type, 0x3E)
    FIELD(u32, model_pointer, 0x40)  // the segment's model, as the segmented objects call Part::mesh; 0 hides it
};

/// One slot of a segmented object's segment pointers: a Cursor steps through them from the object's address.
struct SegmentSlot : Record {
    static constexpr u32 size = 4;
    FIELD(Ptr<SegmentRecord>, segment, 0xC0)
};

/// A segmented object: it keeps the addresses of its segments' records in its words from +0xC0.
struct SegmentedObject : Actor {
    FIELD(u8, swing_state, 0x05)
    FIELD(u8, visibility_step, 0x06)
    FIELD(u8, segment_count, 0x08)  // Actor::part_count
    FIELD(u8, segment_count_copy, 0x09)
    FIELD(u16, half_40, 0x40)         // 12 once a swing out has reached its limit; nothing of the class reads it
    FIELD(u8, swing_direction, 0x46)  // 0: the offset grows, 1: it shrinks, else the segment does not swing
    FIELD(s16, swing_offset, 0x50)    // from 0 to 1024 or -1024
    FIELD(s16, rest_angle, 0x5A)
    TABLE(u16, half_88, 0x88)  // three, cleared by the set-up body that calls resident_80077C40
    FIELD(u8, byte_BF, 0xBF)
    TABLE(Ptr<SegmentRecord>, segment, 0xC0)  // the running routines move segments from +0xC4 on
};
