// Placed actor 3: its record, which its inner routine and its sequence steps share, and the attached record that
// follows it.
#pragma once

#include "game/game.h"
#include "overlays/stage-b/placed-actors/placed_actor.h"

namespace stage_b::placed {

struct PlacedActor3 : PlacedActor {
    FIELD(u8, marker_08, 0x08)
    FIELD(u8, marker_09, 0x09)
    FIELD(Ptr<Actor>, attached, 0x14)
    FIELD(u8, value_47, 0x47)
    FIELD(s16, climb_speed, 0x50)  // 8.8, while it climbs
    FIELD(s16, bob_phase, 0x50)    // from then on, in the orbit
    FIELD(s16, swing_angle, 0x50)  // the same, in the inner routine
    FIELD(s16, second_angle, 0x58)
    FIELD(s16, orbit_angle, 0x64)  // these three about ref_position
    FIELD(s16, orbit_radius, 0x66)
    FIELD(s16, orbit_end, 0x68)
    FIELD(u32, word_7C, 0x7C)
    NESTED(Matrix, matrix, 0x98)
    FIELD(u16, translation_x, 0xAC)  // the low halves of its translation
    FIELD(u16, translation_y, 0xB0)
    FIELD(u16, translation_z, 0xB4)
    FIELD(Ptr<Part>, centre, 0xDC)            // the centre record of the partner arc
    FIELD(Ptr<Part>, companion_record, 0xFC)  // made at set-up
};

/// Values of sequence_stage.
enum PlacedActor3Stage { stage_0 = 0, stage_1 = 1, stage_4 = 4, stage_5 = 5, stage_6 = 6 };

constexpr int y_7100 = -7100;

inline void carry_attached(Ptr<PlacedActor3> actor_3) {
    constexpr int offset = 17;

    const Ptr<Actor> attached = actor_3->attached();
    attached->x() = actor_3->x() + offset;
    attached->y() = actor_3->y() + offset;
    attached->z() = actor_3->z() + offset;
    attached->heading() = actor_3->heading();
    attached->half_58() = actor_3->second_angle();
}

}  // namespace stage_b::placed
