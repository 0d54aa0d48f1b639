// Stage N's path actor: it rides a chain of path elements in the overlay's data, along either of two lanes, with a
// lean, a speed and a camera that follows it. Its departing copy and the parent of an attachment share the layout.
#pragma once

#include "game/actor.h"
#include "game/vector.h"
#include "runtime/values.h"

namespace stage_n {

/// Bits of PathActor::path_flags.
struct PathFlag {
    enum : u8 {
        on_lane_a = 0x01,  // clear: lane B
    };
};

/// One element of the path.
struct PathElement : Record {
    static constexpr u32 size = 48;
    FIELD(u16, flags, 0x06)  // bit 15 marks the element
};

inline constexpr Address path_element_table = 0x80111B48;
inline constexpr u16 marked_element = 0x8000;  // in PathElement::flags

/// An actor record with a path block from +0x60 and a transform from +0x98.
struct PathActor : Actor {
    FIELD(s16, vertical_step, 0x4A)  // of the last frame
    FIELD(u32, element, 0x60)        // the path element whose segment it is on; 0: the first
    FIELD(u8, path_flags, 0x72)      // PathFlag
    FIELD(s16, steering, 0x76)       // -7..7
};

}  // namespace stage_n
