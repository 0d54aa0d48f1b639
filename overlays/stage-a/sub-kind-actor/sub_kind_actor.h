// The sub-kind actor: its sub-kind byte chooses, through three tables, how it is set up, run and finished.
#pragma once

#include "game/game.h"

namespace stage_a_sub_kind {

struct SubKindActor : Actor {
    FIELD(u8, sub_kind, 0x03)
    FIELD(u8, byte_05, 0x05)  // the spawner writes 1; the flight runs while it is 1 and clears it on landing
    FIELD(u8, flight_phase, 0x06)
    FIELD(s16, flight_step_counter, 0x40)
    FIELD(u16, run_angle, 0x40)  // run block 0x80116028's
    FIELD(u8, byte_47, 0x47)
    FIELD(s16, increment_x, 0x48)  // per step of the flight, as the next two
    FIELD(s16, increment_y, 0x4A)
    FIELD(s16, increment_z, 0x4C)
    FIELD(s16, vertical_arc_term, 0x50)  // added to y on each step of the flight
    FIELD(s16, half_5A, 0x5A)
    FIELD(u16, half_5C, 0x5C)
    FIELD(s16, base_height, 0x60)
    FIELD(s16, half_68, 0x68)
};

/// Values of a1 of resident_8004B354 and resident_8004B374.
enum ResidentA1 { a1_0, a1_1 };

inline constexpr Frame sub_kind_frame{24, 16, s0, ra};
inline constexpr Ref<SubKindActor> self{s0};

}  // namespace stage_a_sub_kind
