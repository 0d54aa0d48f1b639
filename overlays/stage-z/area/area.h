// What the routines of this area ask about it.
#pragma once

#include "game/game.h"
#include "game/maths.h"

namespace stage_z_area {

/// Values of progress_800BF871. Values 1 to 3 block the trigger step and give the view its window and y bound; at
/// 6 the view_point is preset at point A.
struct Progress871 {
    enum : u8 { value_0, value_1, value_2, value_3, value_4, value_6 = 6 };
};

/// Bit 0x20 of progress_800BFE56, which the trigger step, the main actor pass and the record chain passes test.
inline bool progress_800BFE56_bit_0x20() { return progress_800BFE56 & 0x20; }
inline bool progress_871_is_1_to_3() {
    return is_between(progress_800BF871, Progress871::value_1, Progress871::value_3);
}

struct Point {
    s16 x, y, z;
};

inline void set_position(Ptr<Position> position, Point point) {
    position->x() = point.x;
    position->y() = point.y;
    position->z() = point.z;
}

/// Point B: the view_point that the entry byte 2 presets.
constexpr Point point_b{16411, -12556, 14874};

// A case hands the callback routine and its case code to resident_80044BD4, with byte 0x1F80019C at 3 around the
// call.
constexpr int set_around_call = 3;

}  // namespace stage_z_area
