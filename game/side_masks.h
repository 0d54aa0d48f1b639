// The bits of the halfword at 0x800ECF54 that the attached and linked records test: the two masks that their byte
// +0x147 chooses between (stage D's side, stage H's side byte or side selector, stage J's mask selector, stage O's
// selector; stage E gives it no name), and the fixed bits.
#pragma once

#include "game/input.h"

/// The two fixed button bits that stage O's button step tests one by one when neither mask matches.
inline constexpr u16 button_bit_10 = 0x10, button_bit_40 = 0x40;
/// The same bits, as stage D's attached actors call them: the flag bits 0x10 and 0x40 of flag_halfword, and its mask
/// 0xF0.
inline constexpr u16 flag_bit_10 = 0x10, flag_bit_40 = 0x40, flag_bits_F0 = 0xF0;

/// Whether a bit of the mask is set in the bits. The bits are read before the mask.
inline bool any_bit_set(Cell<u16> bits, Cell<u16> mask) {
    const u16 read = bits;
    return read & s16(mask);
}
/// The same for bits that were read already.
inline bool matches(u16 bits, Cell<u16> mask) { return bits & s16(mask); }
