// The item actor: one record of four kinds (rising, placed, drifting and attached items) that the item actor driver
// runs.
#pragma once

#include "game/stage_objects.h"

namespace item_actor {

/// Values of Item::kind_byte.
enum Kind : u8 {
    rising,  // becomes a placed item once bit 0x80 of item_bits is set
    placed,
    drifting,  // ends after 151 motions unless its hold byte is set
    attached,  // 60 steps of resident_8004BD64 with its parent record
};

struct Item : Actor {
    FIELD(u8, hold_byte, 0x01)        // while nonzero a drifting item never expires
    FIELD(u8, index, 0x03)            // its bit of item_bits
    FIELD(s16, countdown, 0x40)       // an attached item's
    FIELD(s16, lifetime_count, 0x40)  // a drifting item's
    FIELD(s16, sine_sample, 0x44)     // the latest, which x_factor and z_factor multiply
    FIELD(u8, direction, 0x46)        // of a drifting item: 0 forward, 1 backward
    FIELD(s16, x_factor, 0x48)
    FIELD(s16, vertical_step, 0x4A)  // added to the y integer half in each motion
    FIELD(s16, z_factor, 0x4C)
    FIELD(s16, sway_phase, 0x4E)
    FIELD(s16, bob_phase, 0x50)
    FIELD(u8, kind_byte, 0x5E)  // Kind
    NESTED(ShortVector, attachment_offset, 0x60)
    FIELD(u32, effect_word, 0x78)  // the effect routine's working word
    FIELD(Routine, effect_routine, 0x7C)
};

// Bits of item_bits.
inline constexpr u8 all_five = 0x1F, bit_80 = 0x80;

}  // namespace item_actor
