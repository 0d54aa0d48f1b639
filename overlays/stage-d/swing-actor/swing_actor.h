// The swing actor: its linked record swings like a pendulum, and while it is attached its swing and height follow
// the main actor between two limits of y.
#pragma once

#include "game/stage-d/routines.h"

namespace stage_d::swing_actor {

/// The linked record: its u16 +0xC is the swing angle, 4096 units to the turn, 0 being the rest position.
struct LinkedRecord : Record {
    FIELD(u16, swing_angle, 0x0C)
};

struct SwingActor : Actor {
    FIELD(Ptr<Actor>, companion_record, 0x10)  // a companion and its asker point at each other through +0x10
    FIELD(u16, push_counter, 0x40)
    FIELD(s16, swing_speed, 0x44)
    FIELD(u8, push_direction, 0x46)  // 0 or not 0
    FIELD(u16, sway_phase, 0x4C)
    FIELD(s16, sway_phase_step, 0x52)
    FIELD(u8, attach_flag, 0x29)
    FIELD(u8, push_request, 0x2B)
    FIELD(s16, vertical_step, 0x50)   // of the attached swing, times 256 on the 16.16 y
    FIELD(u8, vertical_motion, 0x5E)  // 0 none, 1 y decreasing, 2 y increasing
    FIELD(u8, push_heading, 0x5F)     // in units of 16
    FIELD(s16, lower_limit, 0x60)     // of the y integer half
    FIELD(s16, upper_limit, 0x62)     // of the y integer half
    FIELD(Ptr<LinkedRecord>, linked_record, 0xC0)
};

inline constexpr s16 height_lower_limit = -2350, height_upper_limit = -1630, swing_vertical_step = 1920;

}  // namespace stage_d::swing_actor
