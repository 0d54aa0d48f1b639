// The record of stage Z's launched object, which its spawner fills and its behaviour routine and workers run on.
#pragma once

#include "game/game.h"

namespace stage_z_launched {

struct LaunchedObject : Actor {
    FIELD(u8, lifecycle, 0x04)
    FIELD(u8, worker_selector, 0x05)  // in state 2: 0, 1 or 2 chooses the worker
    FIELD(u8, motion_countdown, 0x06)
    FIELD(Routine, word_18, 0x18)
    FIELD(s16, velocity_x, 0x4E)  // in 1/256 of a position unit a call
    FIELD(s16, velocity_y, 0x50)
    FIELD(s16, velocity_z, 0x52)
    FIELD(u16, launch_angle, 0x58)  // set by the spawner; the second worker turns it half about around one call
    FIELD(u8, byte_5F, 0x5F)        // nonzero in state 1 switches it to state 2 before the countdown
    FIELD(u32, word_60, 0x60)       // the word at +0x64, or table_8013F60C when that word is 0
    FIELD(u32, word_64, 0x64)
    FIELD(u32, word_68, 0x68)
};

}  // namespace stage_z_launched
