// Placed actor 3: a character that, given the item it asks for, lifts off with it, circles the main actor and flies
// away.
#pragma once

#include "game/game.h"
#include "overlays/stage-b/placed-actors/placed_actor.h"

namespace stage_b::placed {

struct PlacedActor3 : Character {
    FIELD(Ptr<Actor>, attached, 0x14)
    FIELD(u8, prop_shown, 0x47)
    FIELD(s16, climb_speed, 0x50)  // 8.8, until it is aloft
    FIELD(s16, bob_phase, 0x50)    // from then on
    FIELD(s16, orbit_angle, 0x64)  // these three about ref_position
    FIELD(s16, orbit_radius, 0x66)
    FIELD(s16, orbit_end, 0x68)
    FIELD(u32, motions, 0x7C)
    NESTED(Matrix, matrix, 0x98)
    FIELD(u16, world_x, 0xAC)  // the low halves of its translation
    FIELD(u16, world_y, 0xB0)
    FIELD(u16, world_z, 0xB4)
    FIELD(Ptr<Part>, hand, 0xDC)
    FIELD(Ptr<Part>, prop, 0xFC)  // a sixteenth part, which hangs on the hand
};

/// Values of sequence_stage.
enum PlacedActor3Stage { not_met = 0, met = 1, prop_used = 4, prop_answered = 5, flown_away = 6 };

constexpr int hover_y = -7100;

inline void carry_attached(Ptr<PlacedActor3> actor_3) {
    constexpr int offset = 17;

    const Ptr<Actor> attached = actor_3->attached();
    attached->x() = actor_3->x() + offset;
    attached->y() = actor_3->y() + offset;
    attached->z() = actor_3->z() + offset;
    attached->heading() = actor_3->heading();
    attached->rotation_z() = actor_3->rotation_z();
}

}  // namespace stage_b::placed
