// The quarter-turn cluster: the fixed model block, then four copies of a selected one, each a quarter turn on. Its
// behaviour counts down and moves its selection along a sequence that the drawer reads.
#pragma once

#include "game/game.h"

namespace cluster {

struct Cluster : EffectActor {
    FIELD(u8, prepared, 0x05)
    FIELD(u8, byte_06, 0x06)
    FIELD(u8, countdown, 0x07)
    FIELD(u32, selection, 0x3C)             // the address of the current selection byte, or 0
    FIELD(u32, next_selection, 0x40)        // 0 after the last byte
    FIELD(u16, rotation_fourth_half, 0x4E)  // the fourth halfword of rotation
    FIELD(u32, level_word, 0x50)
    FIELD(u32, models, 0x54)   // model blocks by selection value
    FIELD(u32, word_5C, 0x5C)  // copied to draw_param
};

/// The low seven bits choose a model; the top bit marks the sequence's last byte.
inline constexpr u32 last_selection_bit = 0x80, selection_mask = 0x7F;

}  // namespace cluster
