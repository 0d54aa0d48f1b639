// A glinting item that floats in the air until the main actor takes it.
#pragma once

#include "game/stage_objects.h"

namespace drifting_items {

/// Values of Item::selector.
enum Manner : u8 {
    rising,    // one of five, on its way up until all are released
    placed,    // one of the same five, at its place
    drifting,  // stirred up from the ground; one at a time, and not for long
    attached,  // held out by another actor, and handed over after a while
};

struct Item : Actor {
    FIELD(u8, index, 0x03)  // its bit of item_bits
    FIELD(s16, sway, 0x44)  // scales motion_x and motion_z
    FIELD(u8, drifts_back, 0x46)
    FIELD(s16, sway_phase, 0x4E)
    FIELD(s16, bob_phase, 0x50)
    NESTED(ShortVector, hold_offset, 0x60)
    FIELD(u32, glint_frame, 0x78)
    FIELD(Routine, drawer, 0x7C)
};

// Bits of item_bits.
inline constexpr u8 all_taken = 0x1F, all_released = 0x80;

}  // namespace drifting_items
