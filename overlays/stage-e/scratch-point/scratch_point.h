// What the stage's scratch point routines share.
#pragma once

#include "game/game.h"
#include "game/transform.h"

namespace stage_e::scratch_point_routines {

/// The record R that the step routine's caller passes (which record that is, the caller decides).
struct StepRecord : Record {
    FIELD(u8, step_index, 0x03)
    NESTED(Position, triple_08, 0x08)  // a 16.16 x, y, z triple whose upper halves the routines write
    FIELD(s16, half_26, 0x26)
    FIELD(s16, half_4A, 0x4A)  // receives the bound whenever the closing step moves the point's y half
    FIELD(u16, half_52, 0x52)
    FIELD(u8, byte_64, 0x64)
    FIELD(u8, byte_66, 0x66)
    FIELD(u8, byte_72, 0x72)
    FIELD(u8, closing_outcome, 0x74)  // 2 held at the upper end, 8 at the lower end, 0 otherwise
};

/// Bit 0 of +0x66: a step code or a z case has moved the point's x or z half to a bound.
inline void mark_bound(Ptr<StepRecord> self) { self->byte_66() |= 1; }

/// What the table placement and the placing cases store into +0x66.
inline constexpr u8 placed = 3;

}  // namespace stage_e::scratch_point_routines
