// Drifting objects glide along their heading, tip over, drop and sink. A generator keeps up to five of them in its
// slots.
#pragma once

#include "game/compare_tree.h"
#include "game/game.h"
#include "game/maths.h"
#include "game/stage_objects.h"

namespace drifting_objects {

/// The side byte of a drifting object. Any value but 0 counts as side 1.
enum Side { side_0, side_1 };
/// The generator's variant byte, copied into each child as its side; variant 2 keeps the generator idle.
enum Variant { variant_0, variant_1, idle_variant };

/// Only the head of an actor's record.
struct Generator : Record {
    static constexpr int slot_count = 5;
    FIELD(u8, variant, 0x03)  // 0 or 1: the side of its children; 2 idle
    FIELD(u8, main_state, 0x04)
    FIELD(u8, run_sub_state, 0x05)
    FIELD(s16, timer, 0x08)
    FIELD(s16, pattern_index, 0x0A)
    TABLE(Ptr<Actor>, slot, 0x0C)
};

struct DriftingObject : Actor {
    FIELD(u8, kind_active_byte, 0x00)
    FIELD(u8, side, 0x03)
    FIELD(u8, drift_sub_state, 0x05)            // state 1: the drift sub-state
    FIELD(u8, reaction_kind, 0x05)              // state 2: 1 holds, any other value flies off
    FIELD(u8, hold_call_made, 0x06)             // the hold: 1 once its one-time call is made
    FIELD(u8, flight_phase, 0x06)               // the fly-off: its phase
    FIELD(Ptr<Generator>, parent_record, 0x10)  // its parent; the generator's layout reaches the child slots
    FIELD(u8, angle_in_16ths, 0x2B)             // the flight: an angle in units of 16; cleared at set-up
    FIELD(u8, second_pass, 0x46)                // side 0 until its first sink
    FIELD(u8, fast, 0x47)
    FIELD(s16, direction_x, 0x48)  // the glide direction, cos(heading) >> 4; the flight's horizontal direction
    FIELD(s16, direction_z, 0x4C)  // the same, (-sin(heading)) >> 4
    FIELD(u16, bob_phase, 0x50)
    FIELD(s16, tip_step, 0x52)
    FIELD(s16, slope_direction_copy, 0x60)  // the flight's launch angle
    FIELD(s16, slope_elevation_copy, 0x62)
    FIELD(u8, slot_index, 0x5E)   // the handler: the object's slot in its parent
    FIELD(u8, stage_value, 0x5E)  // the spawner: the low byte of its a1, the stage value for the child
    FIELD(u8, byte_5F, 0x5F)
    FIELD(s16, rest_height, 0x7A)
    FIELD(s16, drop_level, 0x7C)
    FIELD(s16, target_x, 0x7E)
    FIELD(u8, byte_BE, 0xBE)  // 0 on side 0, 1 on side 1; nonzero turns the launch angle by 2048
};

/// Values of the kind/active byte.
inline constexpr int kind_value_1 = 1, kind_value_2 = 2;

inline constexpr int value_12 = 12, value_106 = 106, value_105 = 105;

// The values of the byte 0x1F800207 from which the range test passes for each side (the generator's variant).
inline constexpr int side_0_range_start = 24, side_1_range_start = 11, side_1_single_value = 7;

inline Call call_80051B04(Ptr<DriftingObject> self) {
    return resident_80051B04(self->linked_record_C0(0), value_12, value_105);
}

}  // namespace drifting_objects
