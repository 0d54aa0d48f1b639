// The actor of stage N that rides a chain of path elements, with a lean, a speed and a camera that follows it.
#pragma once

#include "game/actor.h"
#include "game/vector.h"

namespace stage_n {

using namespace psx;

/// An element's orientation, each row stored back to front: m02 m01 m00, m12 m11 m10, m22 m21 m20.
struct ElementOrientation : Record {
    FIELD(s16, m02, 0)
    FIELD(s16, m00, 4)
    FIELD(s16, m12, 6)
    FIELD(s16, m10, 10)
    FIELD(s16, m22, 12)
    FIELD(s16, m20, 16)
};

/// One element of the path in the overlay's data. Each carries, for two lanes, the length of the stretch to the next
/// one; a lane ends at the first element whose marker for it is 0.
struct PathElement : Record {
    static constexpr u32 size = 48;
    static constexpr u16 marked = 0x8000;  // in flags

    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
    FIELD(u16, flags, 6)
    FIELD(s16, lane_b_angle, 10)
    NESTED(ElementOrientation, orientation, 16)
    FIELD(u32, lane_a_marker, 36)
    FIELD(s16, lane_a_length, 38)
    FIELD(u32, lane_b_marker, 40)
    FIELD(s16, lane_b_length, 42)
};
inline constexpr Array<PathElement> path_element_table{0x80111B48};

/// Bits of PathActor::path_flags.
struct PathFlag {
    enum : u8 {
        on_lane_a = 0x01,      // clear: on lane B
        positive_lean = 0x02,  // the side of an excessive lean this run; both are raised by the action
        negative_lean = 0x04,
        action = 0x08,  // an action button is held this run
    };
};

/// A point that the path walks leave: x, y, z and the distance that remains in its stretch.
struct PathPoint : Record {
    static constexpr u32 size = 8;
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
    FIELD(s16, remaining, 6)
};

struct PathActor : Actor {
    FIELD(u16, frame_count, 0x40)
    FIELD(s16, release_delay, 0x42)         // runs still to wait before the steering returns toward 0
    FIELD(s16, vertical_step, 0x4A)         // on lane A the last change of y; on lane B the fall speed, in sixteenths
    FIELD(Ptr<PathElement>, element, 0x60)  // whose stretch it is on; 0: the first
    NESTED(PathPoint, lane_a_point, 0x64)
    FIELD(s16, distance, 0x6A)    // covered inside the element's stretch
    FIELD(s16, path_speed, 0x6C)  // distance grows by it >> 4 a run
    FIELD(s16, lean, 0x6E)
    FIELD(s16, lean_rate, 0x70)      // lean grows by it >> 4 a run
    FIELD(u8, path_flags, 0x72)      // PathFlag
    FIELD(u8, last_direction, 0x73)  // Steer
    FIELD(u16, path_heading, 0x74)
    FIELD(s16, steering, 0x76)       // -7..7
    FIELD(s16, run_distance, 0x78)   // counts toward the next running sound
    FIELD(s16, skid_distance, 0x7A)  // the same while the lean is excessive
    FIELD(s16, pivot_offset, 0x8A)   // along the second column of the transform
    NESTED(Matrix, transform, 0x98)
};

}  // namespace stage_n
