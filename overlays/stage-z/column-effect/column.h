// The column effect: a model drawn four times round its position at quarter-turn steps, a climbing helix of points
// and up to twelve bars along the y axis.
#pragma once

#include "game/actor.h"

namespace column_effect {

/// Values of the main state.
enum MainState : u8 { set_up = 0, growing = 1, shrinking = 2, ending = 3 };
/// Values of the sub-state in main state 1.
enum SubState : u8 { seeding = 0, waiting = 1, flash_countdown = 2 };

inline constexpr s32 bar_count = 12;

/// Its `short_position`, `draw_bias` and `rotation` are the effect record's.
struct ColumnEffect : EffectActor {
    FIELD(u8, sub_state_05, 0x05)  // the sub-state
    // `rotation`: three angles and a fourth half, cleared a word at a time; the second angle is the spin.
    FIELD(u32, rotation_48, 0x48)
    FIELD(u32, rotation_4C, 0x4C)
    FIELD(u16, spin, 0x4A)
    FIELD(u8, flash_timer, 0x50)
    FIELD(s8, column_level, 0x51)
    FIELD(s16, column_fade, 0x52)
    FIELD(u8, flash_tint, 0x54)
    FIELD(s8, flash_level, 0x55)
    FIELD(s16, flash_fade, 0x56)
    FIELD(u16, helix_angle, 0x58)
    TABLE(s16, bar_heights, 0x5C)
};

}  // namespace column_effect
