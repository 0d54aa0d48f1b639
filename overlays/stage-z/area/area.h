// What the routines of this area ask about it.
#pragma once

#include "game/game.h"
#include "game/maths.h"

namespace stage_z_area {

constexpr int number = 5;

/// Values of area_section. The challenge runs through sections 1 to 3.
struct Section {
    enum : u8 { first_entrance, challenge_first, challenge_exit, challenge_last, scene_entrance, far_entrance = 6 };
};

/// Values of challenge_state after the challenge. While it runs, bit 7 is set.
constexpr int challenge_ended = 1, challenge_left = 2;

/// The room that keeps the main actor in bounds, and the only one in which a game can start.
constexpr int bounded_room = 2;

/// The value of object_gate_byte while a scene has the stage.
constexpr int scene_gate = 2;

inline bool is_freed() { return freed_areas & 1 << number; }
inline bool in_challenge() { return is_between(area_section, Section::challenge_first, Section::challenge_last); }

struct Point {
    s16 x, y, z;
};

inline void set_position(Ptr<Position> position, Point point) {
    position->x() = point.x;
    position->y() = point.y;
    position->z() = point.z;
}

/// Point B: where the view stands outside the bounded room.
constexpr Point point_b{16411, -12556, 14874};

// A room hands a callback over to the resident program, with its code, while registering_callback is 3.
constexpr int registering = 3, bounded_room_code = 30;

}  // namespace stage_z_area
