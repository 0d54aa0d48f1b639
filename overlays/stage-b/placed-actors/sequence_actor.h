// The sequence actor: the record that the sequence step routines take in a0, with the fields that they read and
// write.
#pragma once

#include "game/game.h"
#include "overlays/stage-b/placed-actors/placed_actor.h"

namespace stage_b::placed {

struct SequenceStepActor : WithAttachedRecord {
    // the partner arc's counter: the arc step's finish writes 0; the count step adds 1 per call (the approach and
    // climb read the same half as its call counter, Actor's call_counter)
    FIELD(s16, counter_40, 0x40)
    FIELD(s16, angular_speed, 0x44)          // of the orbit
    FIELD(s16, departure_climb_speed, 0x4A)  // 8.8
    FIELD(s16, forward_speed, 0x4C)          // of the departure, along z: 8.8
    FIELD(u8, value_47, 0x47)                // the copy step writes +0x72's value here
    FIELD(s16, climb_speed, 0x50)            // 8.8, while it climbs
    FIELD(s16, bob_phase, 0x50)              // from then on, in the orbit
    FIELD(s16, orbit_angle, 0x64)            // these three about ref_position
    FIELD(s16, orbit_radius, 0x66)
    FIELD(s16, orbit_end, 0x68)
    FIELD(u8, byte_72, 0x72)  // read by the copy step
    NESTED(Matrix, matrix, 0x98)
    FIELD(u16, translation_x, 0xAC)  // the low halves of its translation
    FIELD(u16, translation_y, 0xB0)
    FIELD(u16, translation_z, 0xB4)
    FIELD(Ptr<Part>, centre, 0xDC)         // the centre record of the partner arc
    FIELD(Ptr<Part>, matrix_record, 0xFC)  // the emission step's record M, which holds a matrix at +0x18
};

}  // namespace stage_b::placed
