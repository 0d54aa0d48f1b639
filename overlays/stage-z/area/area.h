// What the routines of this area ask about it.
#pragma once

#include "game/game.h"
#include "game/maths.h"

namespace stage_z_area {

constexpr int number = 5;

/// Values of progress_800BF871. Sections 1 to 3 block the trigger step and give the view its window and y bound; in
/// section 6 the view is preset at point A; result 3 of the overlay entry exits to section 2.
struct Section {
    enum : u8 { section_0, section_1, section_2, section_3, section_4, section_6 = 6 };
};

/// The values of challenge_state for which the start set-up turns the main actor; result 3 of the overlay entry
/// writes the second. While the overlay entry runs, bit 7 is set.
constexpr int start_turn_first = 1, start_turn_last = 2;

/// The entry byte whose x and z the area limits hold in the area's bounds, and with which the start set-up takes its
/// flagged path.
constexpr int bounded_entry = 2;

inline bool own_area_bit_set() { return area_bits & 1 << number; }
inline bool in_sections_1_to_3() { return is_between(progress_800BF871, Section::section_1, Section::section_3); }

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

// A case hands the callback routine over to the resident program, with its code, with byte 0x1F80019C at 3 around
// the call.
constexpr int set_around_call = 3, bounded_entry_code = 30;

}  // namespace stage_z_area
