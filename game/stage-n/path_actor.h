// Stage N's path actor: it travels along the chain of path elements in the overlay's data, by either of their two
// timings, and is the main actor's parent, whose transform the main actor's follows. The routines of its update, camera
// and motion call it the path follower, which rides with a lean, a speed and a camera that follows it, and call its
// elements path nodes and the two timings lanes A and B. Its departing copy (the follower copy) and the parent of an
// attachment share the layout.
#pragma once

#include "game/actor.h"
#include "game/part.h"
#include "game/vector.h"
#include "runtime/values.h"

namespace stage_n {

/// Bits of PathActor::path_flags.
struct PathFlag {
    enum : u8 {
        on_lane_a = 0x01,     // clear: on lane B
        first_timing = 0x01,  // the path actor's routines' name: clear, it walks by the second timing
        bit_0x01 = 0x01,
        positive_lean = 0x02,  // the side of an excessive lean this run; both are raised by the action
        negative_lean = 0x04,
        action = 0x08,      // an action button is held this run
        frame_bits = 0x0E,  // the three above, cleared at the start of each run
    };
};

/// An element's rotation named as the path walks hand it on to a transform: they swap the first and third columns,
/// so the stored rows read m02 m01 m00, m12 m11 m10, m22 m21 m20. PathElement::rotation(row, column) is the same
/// halves as stored; this view serves the routines that hold the rotation's address rather than the element's.
struct ElementOrientation : Record {
    FIELD(s16, m02, 0)
    FIELD(s16, m00, 4)
    FIELD(s16, m12, 6)
    FIELD(s16, m10, 10)
    FIELD(s16, m22, 12)
    FIELD(s16, m20, 16)
};
/// The follower's routines call it the node orientation.
using NodeOrientation = ElementOrientation;

/// One 48-byte element of the path: a point with its rotation. Each carries, per timing, the duration of the interval
/// to the next element; a timing ends at the first element whose end word for it is 0. The follower's routines call
/// the timings lanes, their end words markers and their durations lengths.
struct PathElement : Record {
    static constexpr u32 size = 48;
    FIELD(s16, x, 0x00)
    FIELD(s16, y, 0x02)
    FIELD(s16, z, 0x04)
    FIELD(u16, flags, 0x06)  // bit 15: no_orientation
    FIELD(s16, lane_b_angle, 0x0A)
    /// R[row][column] as stored, 4096 = 1.0; ElementOrientation names the same halves as the walks hand them on.
    Cell<s16> rotation(int row, int column) const {
        return Cell<s16>{address + 0x10 + 6 * row + 2 * column, base_mask};
    }
    NESTED(ElementOrientation, orientation, 0x10)
    FIELD(u32, first_end_word, 0x24)
    FIELD(u32, lane_a_marker, 0x24)  // the follower's name
    FIELD(s16, first_duration, 0x26)
    FIELD(s16, lane_a_length, 0x26)  // the follower's name
    FIELD(u32, second_end_word, 0x28)
    FIELD(u32, lane_b_marker, 0x28)  // the follower's name
    FIELD(s16, second_duration, 0x2A)
    FIELD(s16, lane_b_length, 0x2A)  // the follower's name
};
/// The follower's routines call an element a path node.
using PathNode = PathElement;

// The path actor's routines call the table of elements path_element_table, the follower's path_node_table.
inline constexpr Array<PathElement> path_element_table{0x80111B48};
inline constexpr Array<PathNode> path_node_table{0x80111B48};

/// A point that the path walks leave: x, y, z and the distance that remains in its segment.
struct PathPoint : Record {
    static constexpr u32 size = 8;
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
    FIELD(s16, remaining, 6)
    FIELD(s16, time_left, 6)  // the path query: the time left over inside the interval
};
/// In PathElement::flags: the element carries no orientation, so a walk toward it keeps the caller's rotation. The
/// follower's routines read the same bit as the node's mark.
inline constexpr u16 no_orientation = 0x8000;
inline constexpr u16 node_mark = no_orientation;
inline constexpr u16 bit_0x8000 = no_orientation;

/// An actor record that rides the element chain, with a path block from +0x60 and a transform from +0x98. Not
/// game's ::PathActor, which follows the ground's paths and keeps other words at +0x60.
struct PathActor : Actor {
    FIELD(u8, outcome, 0x07)  // of the one-shot lean and lane test: 0 lean too large, 1 flagged lane A
    FIELD(u16, frame_count, 0x40)
    FIELD(s16, release_delay, 0x42)  // frames still to wait before the steering returns toward 0
    FIELD(s16, half_42, 0x42)        // where a routine gives it no role of its own
    FIELD(s16, vertical_step, 0x4A)  // of the last frame
    FIELD(s16, half_4A, 0x4A)        // where a routine gives it no role of its own

    // The path block.
    FIELD(Ptr<PathElement>, path_cursor, 0x60)  // the element whose interval it is in; 0: the first
    FIELD(Ptr<PathNode>, current_node, 0x60)    // the follower's name: the node whose segment it is on
    NESTED(PathPoint, path_point, 0x64)         // the point on the path that the lane A walk gives back
    FIELD(s16, half_64, 0x64)                   // where a routine gives it no role of its own
    FIELD(s16, half_66, 0x66)
    FIELD(s16, half_68, 0x68)
    FIELD(s16, segment_distance, 0x6A)  // already covered within the current element's segment
    FIELD(s16, reference_offset, 0x6A)  // the markers' name: it moves their reference point back
    FIELD(s16, path_speed, 0x6C)        // the distance grows by path_speed >> 4 a frame
    FIELD(s16, readout_value, 0x6C)     // the status display's name: the value of its readout
    FIELD(s16, half_6C, 0x6C)           // where a routine gives it no role of its own
    FIELD(s16, lean, 0x6E)
    FIELD(s16, half_6E, 0x6E)  // where a routine gives it no role of its own
    FIELD(s16, lean_rate, 0x70)
    FIELD(s16, half_70, 0x70)        // where a routine gives it no role of its own
    FIELD(u8, path_flags, 0x72)      // PathFlag
    FIELD(u8, last_direction, 0x73)  // of the steering input
    FIELD(u8, byte_73, 0x73)         // where a routine gives it no role of its own
    FIELD(u16, path_heading, 0x74)
    FIELD(s16, steering, 0x76)                // -7..7, the lean value that the frame driver reads
    FIELD(s16, lean_value, 0x76)              // the frame driver's name
    FIELD(s16, distance_accumulator_a, 0x78)  // rolls over at 2251
    FIELD(s16, half_78, 0x78)                 // where a routine gives it no role of its own
    FIELD(s16, distance_accumulator_b, 0x7A)  // rolls over at 1251; counts only while the lean is excessive
    FIELD(s16, half_7A, 0x7A)                 // where a routine gives it no role of its own
    FIELD(s16, further_offset, 0x8A)          // of the pivot offset, along the transform's second column
    FIELD(s16, half_8A, 0x8A)                 // where a routine gives it no role of its own
    FIELD(s16, second_column_offset, 0x8A)    // the follower's name: the offset along the second column

    NESTED(Matrix, transform, 0x98)  // translation as plain integers at +0xAC, +0xB0, +0xB4
    FIELD(u16, translation_x, 0xAC)  // the low halves of the translation words
    FIELD(u16, translation_y, 0xB0)
    FIELD(u16, translation_z, 0xB4)
};

/// The follower's routines call the path actor the path follower.
using PathFollower = PathActor;
/// The follower's main state 1 (+4), the value that its update, motion workers, steering and side spawn test.
inline constexpr u8 main_state_1 = 1;

/// Where the path block starts in a path actor; some routines hold its address and reach the words from there.
inline constexpr u32 path_block_offset = 0x60;

/// The speed that the follower's reset gives it, and the least speed after a motion worker.
inline constexpr s16 reset_speed = 2256;
inline constexpr u8 path_actor_parts = 5;

/// The one-shot lean and lane test, which the update also makes inline: a lean beyond this either way (a sixth of a
/// turn) decides 0, and the lane A point that it looks at lies this far behind the actor.
inline constexpr s32 lean_test_limit = 682;
inline constexpr s32 lean_test_lookback = -1000;

/// What set-up copies into part i of a path actor; the pivot offset takes its pivot from part 1's.
struct PathPartTemplate : PartPlacement {
    static constexpr u32 size = 14;
    FIELD(s16, half_08, 8)
    FIELD(s16, half_0A, 10)
    FIELD(s16, half_0C, 12)
};

inline constexpr Array<PathPartTemplate> part_template_table{0x8011BAEC};

/// Eight of its 128 slots are the ring of the actor's past positions that its camera starts from.
struct FollowSlot : Record {
    static constexpr u32 size = 8;
    FIELD(u16, x, 0)
    FIELD(u16, y, 2)
    FIELD(u16, z, 4)
};
inline constexpr Array<FollowSlot> follow_history{0x8011BCD8};  // 1024 bytes, cleared by the set-up
inline constexpr Array<FollowSlot> ring_8011BCD8{0x8011BCD8};   // the set-up's name: the overlay's ring
inline constexpr s32 follow_history_slots = 128;
inline constexpr s32 ring_entries = 128;
inline constexpr Cell<u32> follow_history_index{0x8011C0D8};  // the ring slot of this run, 0..7
inline constexpr Cell<u32> word_8011C0D8{0x8011C0D8};         // where a routine gives it no role of its own
inline constexpr Cell<s32> target_lift{0x8011C0DC};           // smoothed height added to the camera target
inline constexpr Cell<s32> word_8011C0DC{0x8011C0DC};         // where a routine gives it no role of its own
inline constexpr Cell<s32> camera_height_offset{0x8011BAE8};  // of the camera over the ring's positions
inline constexpr Cell<s32> word_8011BAE8{0x8011BAE8};         // where a routine gives it no role of its own

}  // namespace stage_n
