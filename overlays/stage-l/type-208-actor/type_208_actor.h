// The type-208 actor of stage L: the record that its behaviour, its single steps and its spawner share. The moving
// sub-kind travels along its angle, falls and is pushed on slopes, and drops pulsing records at its position; the
// pulsing sub-kind swells and shrinks where it was dropped.
#pragma once

#include "game/actor.h"

namespace stage_l::type_208 {

using namespace psx;

inline constexpr u8 type_number = 208;

/// Byte +3: 0 moves; the spawner writes 1, and any value but 0 pulses.
struct SubKind {
    enum : u8 { moving, pulsing };
};

/// Byte +4: 0 set-up, 1 active, 2 and 3 ended. A set-up that resident_8004766C refuses goes straight to `ended_3`; in
/// both ended states the record is handed to resident_8007A624.
enum State : u8 { set_up, active, ended, ended_3 };

/// `speed` is the horizontal speed along the movement angle, and `probe_distance` what resident_800468AC is given.
/// The size halves +0x84 and +0x86: +0x86 - +0x84 is what the ground query is handed; the pulsing sub-kind sets both
/// from its pulse curve.
struct Type208Actor : Actor {
    FIELD(u8, sub_kind, 0x03)
    FIELD(u8, ground_code_29, 0x29)
    FIELD(u16, pulse_phase, 0x5A)   // read signed
    FIELD(u8, obstacle_flag, 0x5F)  // 0 while the way is free
    FIELD(s16, movement_angle, 0x60)
    FIELD(s16, slope_angle, 0x62)
    FIELD(s16, life_timer, 0x64)
    FIELD(s16, call_timer, 0x66)      // of the code-139 call
    FIELD(Routine, routine_7C, 0x7C)  // func_80111FD8 for a pulsing record
    FIELD(s16, size_half_84, 0x84)    // kept at size_half_86 + 20 while pulsing
    FIELD(s16, size_half_86, 0x86)    // the pulse curve's value while pulsing
    FIELD(u8, obstacle_bits, 0xBE)    // what the obstacle flag takes, with bit 0 set
    FIELD(u8, byte_BF, 0xBF)          // cleared at set-up
};

}  // namespace stage_l::type_208
