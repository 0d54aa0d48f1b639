// The objects that stage G's passes over the object lists take, as those passes see them, and the contact routines of
// the overlay that the passes hand them to.
#pragma once

#include "game/main_actor.h"
#include "game/object_walk.h"
#include "game/stage-g/passes.h"
#include "game/stage-g/target_claim.h"

namespace stage_g::object_passes {

/// The linked point record that an object with a linked point keeps in its +0xC4: its x, y and z halves.
struct LinkedPoint : Record {
    FIELD(s16, x, 0x2C)
    FIELD(s16, y, 0x30)
    FIELD(s16, z, 0x34)
};

/// The value of an object's byte +0x0C that the passes look for.
inline constexpr u8 byte_0C_value_9 = 9;

/// An object of the lists, with the fields that the passes read beyond those of PartnerRecord.
struct PassedObject : PartnerRecord {
    static constexpr u8 short_path = 2;  // in byte_03: the object gets only the resident call

    FIELD(u8, segment_count, 0x08)
    FIELD(u8, has_linked_point, 0x47)
    TABLE(Ptr<SegmentRecord>, segment, 0xC0)
    FIELD(Ptr<LinkedPoint>, linked_point, 0xC4)
};

// The overlay's contact workers, (record, object) unless said.
inline constexpr Routine push_out_then_post_request{0x8010FE90}, set_gate_on_contact{0x8011053C},
    post_side_request{0x8010FFF4};
inline constexpr Routine post_request_ahead{0x801101D4};  // (record, object, how many of its reaches)
inline constexpr Routine push_out_around_linked_point{0x801114B0};

}  // namespace stage_g::object_passes
