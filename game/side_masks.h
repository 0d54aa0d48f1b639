// The flag bits that the attached and linked records test: the two masks that their side byte chooses between, and the
// fixed bits.
#pragma once

#include "game/input.h"

/// The two fixed bits that those records test one by one, and the mask 0xF0.
inline constexpr u16 button_bit_10 = Pad::up, button_bit_40 = Pad::down, button_bits_F0 = Pad::directions;

/// Whether a bit of the mask is set in input_bits. input_bits is read before the mask.
inline bool input_bits_match(Cell<u16> mask) {
    const u16 buttons = input_bits;
    return buttons & s16(mask);
}
/// The same for bits that were read already.
inline bool matches(u16 buttons, Cell<u16> mask) { return buttons & s16(mask); }
