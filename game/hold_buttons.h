// The buttons of a record that holds on to another: the masks of the two sides, and the moves along what it holds.
#pragma once

#include "game/input.h"

/// The buttons that send the record along what it holds, and all four directions.
inline constexpr u16 move_forward = Pad::up, move_back = Pad::down, any_move = Pad::directions;

/// Whether a button of the mask is held down. The buttons are read before the mask.
inline bool held(Cell<u16> mask) {
    const u16 buttons = input_bits;
    return buttons & s16(mask);
}
/// The same for buttons that were read already.
inline bool matches(u16 buttons, Cell<u16> mask) { return buttons & s16(mask); }
