// The bits of the halfword at 0x800ECF54 that the attached and linked records test: the two masks that their side byte
// chooses between, and the fixed bits.
#pragma once

#include "game/input.h"

/// The two fixed bits that those records test one by one, and the mask 0xF0.
inline constexpr u16 button_bit_10 = Pad::up, button_bit_40 = Pad::down, button_bits_F0 = Pad::directions;
/// The same, as stage D's attached actors call them: the flag bits 0x10 and 0x40 of flag_halfword, and its mask 0xF0.
inline constexpr u16 flag_bit_10 = button_bit_10, flag_bit_40 = button_bit_40, flag_bits_F0 = button_bits_F0;

/// Whether a bit of the mask is set in the bits. The bits are read before the mask.
inline bool any_bit_set(Cell<u16> bits, Cell<u16> mask) {
    const u16 read = bits;
    return read & s16(mask);
}
/// The same for bits that were read already.
inline bool matches(u16 bits, Cell<u16> mask) { return bits & s16(mask); }
