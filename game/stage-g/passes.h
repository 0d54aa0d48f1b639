// What stage G's passes and contact reactions share: the state that the edge probe writes to a record, the number of
// segment types that the handler tables have a word for, and the segments' handlers (the segment record itself is
// game/stage-g/segment_record.h's).
#pragma once

#include "game/actor.h"
#include "game/part.h"
#include "game/stage-g/segment_record.h"

/// The state that the edge probe sends a record into, in its state byte +0x00 and its state +0x05.
inline constexpr u8 edge_state = 7;

/// The segment types that the handler tables have a word for.
inline constexpr u8 segment_types = 9;

/// The segment handlers, (record, object, segment): a nonzero answer of any but the last ends the object's segment
/// walk.
inline constexpr Routine carry_along_x_with_state_switch{0x801108A0}, carry_along_x{0x80110AB8},
    carry_along_z{0x80110C7C}, ramp_along_x_or_block{0x80110E20}, ramp_along_z_or_block{0x80111184};
