// The buttons of a record that holds on to another: the masks of the two sides, and the fixed button bits.
#pragma once

#include "game/input.h"

/// The two fixed button bits that the holding records test one by one, and the mask 0xF0.
inline constexpr u16 button_bit_10 = Pad::up, button_bit_40 = Pad::down, button_bits_F0 = Pad::directions;

/// Whether a button of the mask is held down. The buttons are read before the mask.
inline bool held(Cell<u16> mask) {
    const u16 buttons = input_bits;
    return buttons & s16(mask);
}
/// The same for buttons that were read already.
inline bool matches(u16 buttons, Cell<u16> mask) { return buttons & s16(mask); }
