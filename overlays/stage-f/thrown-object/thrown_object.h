// The thrown object: a record that an actor creates and then carries, swings and throws at its target points, where
// it lands, bounces and rests.
#pragma once

#include "game/game.h"

namespace stage_f::thrown_object {

/// The record linked at +0xC0, whose angle the object turns while it is carried or flies.
struct LinkedRecord : Record {
    FIELD(u16, angle, 0x0C)
};

/// The parent record (+0x10), as the object reads it: its state at +0x05 is 0 while the swing waits, 1 while the
/// object swings, 2 and more once it is thrown.
struct Parent : Actor {
    FIELD(u8, target_index, 0x03)                     // the target point of a throw
    FIELD(Ptr<LinkedRecord>, linked_record_C4, 0xC4)  // its linked record, whose angle turns the swing's arm
};

struct ThrownObject : Actor {
    FIELD(Ptr<Parent>, parent, 0x10)
    FIELD(u8, flight_state, 0x05)
    FIELD(u8, flight_sub_state, 0x06)
    FIELD(s16, direction_x, 0x48)
    FIELD(s16, direction_y, 0x4A)
    FIELD(s16, direction_z, 0x4C)
    FIELD(s16, spin_rate, 0x52)
    FIELD(u8, mode, 0x5E)
    FIELD(s16, vertical_speed_60, 0x60)  // the vertical speed, 1/256 of a unit a frame
    FIELD(s16, vertical_acceleration, 0x62)
    FIELD(s16, swing_radius, 0x64)
    FIELD(s16, swing_centre_offset, 0x86)  // the y offset of the swing's centre from the parent
    FIELD(Ptr<LinkedRecord>, linked_record, 0xC0)
};

enum Mode : u8 { carried_0, resting, thrown, carried_3 };

}  // namespace stage_f::thrown_object
