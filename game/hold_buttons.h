// The buttons of a record that holds on to another: the masks of the two sides, and two of the four direction bits.
#pragma once

#include "game/input.h"

/// The two direction bits that the holding records test one by one, and all four.
inline constexpr u16 direction_bit_10 = Pad::up, direction_bit_40 = Pad::down, any_direction = Pad::directions;

/// Whether a button of the mask is held down. The buttons are read before the mask.
inline bool held(Cell<u16> mask) {
    const u16 buttons = input_bits;
    return buttons & s16(mask);
}
/// The same for buttons that were read already.
inline bool matches(u16 buttons, Cell<u16> mask) { return buttons & s16(mask); }
