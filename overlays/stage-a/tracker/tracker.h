// What the tracker's routines share.
#pragma once

#include "game/game.h"
#include "game/transform.h"

namespace stage_a_tracker {

/// T, the tracker record that the driver and its handlers take in a0.
struct TrackerRecord : Record {
    FIELD(u8, handler_state, 0x03)    // 0 first run, 1 running, any other value switches the handlers off
    NESTED(Position, position, 0x08)  // the position vector, handed to the follow call
    FIELD(s16, half_26, 0x26)
    FIELD(s16, half_4A, 0x4A)
    FIELD(s16, half_56, 0x56)
    FIELD(u8, flag_byte, 0x64)
    FIELD(u8, byte_66, 0x66)
    FIELD(u8, byte_72, 0x72)
    FIELD(u8, byte_74, 0x74)
    FIELD(s16, setting_case_value, 0x8C)  // the value of a setting case
};

inline constexpr u8 follow_case_bit = 0x80;  // in its flag_byte: cleared on every run, set by every follow case
inline constexpr int byte_66_value = 3;      // written when a target call answers nonzero, and by the entry cases

inline constexpr Frame tracker_frame{48, 32, s0, s1, ra};
/// V, the target vector on the handler's stack: only its integer halves are written.
inline constexpr LocalRecord<Position> target_vector{16};

inline void place(Ptr<Position> point, s32 x, s32 y, s32 z) {
    point->x() = x;
    point->y() = y;
    point->z() = z;
}

inline void copy_point(Ptr<Position> to, Ptr<Position> from) {
    to->x() = from->x();
    to->y() = from->y();
    to->z() = from->z();
}

inline Call follow_call(Ptr<TrackerRecord> tracker, Ptr<Position> point) { return resident_8006E3F4(tracker, point); }
/// Hands the target vector with the scratch point to the resident routine, which answers zero or nonzero.
inline Call target_call(s32 a2) { return resident_8006CEC4(scratch_point, target_vector, a2); }

}  // namespace stage_a_tracker
