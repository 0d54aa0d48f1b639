// The bits of the halfword at 0x800ECF54 that the attached and linked records test: the two masks that their side byte
// chooses between, and the fixed bits.
#pragma once

#include "game/input.h"

/// The two fixed bits that those records test one by one, and the mask 0xF0.
inline constexpr u16 button_bit_10 = Pad::up, button_bit_40 = Pad::down, button_bits_F0 = Pad::directions;

/// Whether a bit of the mask is set in the bits. The bits are read before the mask.
inline bool any_bit_set(Cell<u16> bits, Cell<u16> mask) {
    const u16 read = bits;
    return read & s16(mask);
}
/// The same for bits that were read already.
inline bool matches(u16 bits, Cell<u16> mask) { return bits & s16(mask); }
