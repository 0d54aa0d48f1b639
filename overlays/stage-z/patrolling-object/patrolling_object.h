// The record of the class whose objects idle at a fixed place, or shuttle between two points when the x of
// ref_position enters a band, walking each leg with the mover.
#pragma once

#include "game/game.h"
#include "game/maths.h"
#include "game/stage-z/routines.h"

namespace stage_z::patrolling_object {

struct PatrollingObject : Actor {
    FIELD(u8, kind_byte, 0x03)          // the kind plus 50 until the set-up
    FIELD(u16, frame_counter_40, 0x40)  // the frame counter: a wait's countdown, or the frames spent out of the band
    FIELD(u8, turn_goal, 0x46)          // in 1/256 turns
    FIELD(u8, turn_step, 0x47)
    FIELD(u16, hop_acceleration, 0x50)  // added to vertical_speed each frame of a hop
    FIELD(s16, x_step, 0x48)            // per unit of speed
    FIELD(s16, z_step, 0x4C)            // per unit of speed
    FIELD(s16, goal_heading, 0x60)
};

/// Where each kind starts, and the y that the hops of kinds 0 to 2 end on.
struct StartPosition : Record {
    static constexpr u32 size = 6;
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
};
inline constexpr Array<StartPosition> start_positions{0x8013F4B4};

/// The selectors that the class hands to resident_80077C40 with table_80142108: the mover passes 0 to 3, and kinds 0
/// to 2 pass 3 when a hop starts and 4 for their waits, turns and landings; the driver's set-up passes 4.
enum Selector80077C40 { selector_0, selector_1, selector_2, selector_3, selector_4 };

inline Call call_80077C40(Ptr<Record> self, Selector80077C40 selector) {
    return resident_80077C40(self, table_80142108, selector);
}

inline constexpr int hop_call = 138, walk_call = 137, call_a2 = -20, hop_acceleration = 896;

/// (record, target x, target z, flags): 1 once the leg is walked and the record has turned to face ref_position.
inline constexpr Routine mover{0x80132DE4};

/// Flags of the mover.
struct Leg {
    enum : u32 {
        arrive_at_or_below = 0x01,  // the arrival side: arrived when at or below the target, else at or above it
        along_z = 0x02,             // the arrival is judged on z, else on x
        no_hop = 0x80,              // no opening hop, and no draw for one
    };
};

}  // namespace stage_z::patrolling_object
