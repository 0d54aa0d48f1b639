// Stage N's path actor, which carries the main actor along the path element table, and the records of that path.
#pragma once

#include "game/actor.h"
#include "game/part.h"
#include "game/vector.h"

namespace stage_n {

/// A 48-byte record of the path: a point with its rotation. Two timings tell how long the way to the next one takes.
struct PathElement : Record {
    static constexpr u32 size = 48;
    FIELD(s16, x, 0x00)
    FIELD(s16, y, 0x02)
    FIELD(s16, z, 0x04)
    /// R[row][column], 4096 = 1.0.
    Cell<s16> rotation(int row, int column) const {
        return Cell<s16>{address + 0x10 + 6 * row + 2 * column, base_mask};
    }
};

inline constexpr Array<PathElement> path_element_table{0x80111B48};

/// The actor that travels the path, and its companion, which takes over when the run is aborted.
struct PathActor : Actor {
    FIELD(s16, release_delay, 0x42)  // frames still to wait before the steering returns toward 0
    FIELD(s16, vertical_step, 0x4A)

    // The path block.
    FIELD(Ptr<PathElement>, path_cursor, 0x60)  // the element whose stretch it is on
    FIELD(s16, lane_x, 0x64)                    // the point on the path that the lane walk gives back
    FIELD(s16, lane_y, 0x66)
    FIELD(s16, lane_z, 0x68)
    FIELD(s16, segment_distance, 0x6A)  // already covered inside the current element's stretch
    FIELD(s16, path_speed, 0x6C)
    FIELD(s16, lean, 0x6E)
    FIELD(s16, lean_rate, 0x70)
    FIELD(u8, path_flags, 0x72)  // PathFlag
    FIELD(u8, steer_code, 0x73)  // the last direction of the steering input
    FIELD(s16, steering, 0x76)   // -7..7, the lean value that the frame driver reads
    FIELD(s16, distance_run_a, 0x78)
    FIELD(s16, distance_run_b, 0x7A)
    FIELD(s16, column_offset, 0x8A)  // along the transform's second column

    NESTED(Matrix, transform, 0x98)
};

struct PathFlag {
    static constexpr u8 lane_a = 0x01;  // clear: lane B
};

/// What set-up copies into part i of a path actor; the pivot shift takes its pivot from part 1's.
struct PathPartTemplate : PartPlacement {
    static constexpr u32 size = 14;
    FIELD(s16, pitch, 8)
    FIELD(s16, heading, 10)
    FIELD(s16, roll, 12)
};

inline constexpr Array<PathPartTemplate> path_part_templates{0x8011BAEC};

/// Where set-up puts a path actor: the first element, at this speed.
inline constexpr s16 start_path_speed = 2256;
inline constexpr u8 path_actor_parts = 5;

}  // namespace stage_n
