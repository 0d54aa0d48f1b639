// The pass-through object: it rises out of the ground, and whoever touches it is drawn through along x.
#pragma once

#include "game/game.h"

namespace rising_passage {

struct PassThroughObject : Actor {
    FIELD(u8, gate_flag, 0x46)  // nonzero: the release wait ends by clearing object_gate_byte
    FIELD(s16, steady_y, 0x60)  // where it is while it rises, without the shudder
    FIELD(s16, steady_x, 0x62)
    FIELD(s16, cloud_count, 0x64)
};

inline constexpr int model_bank = 12, sunken_model = 57, risen_model = 58;
inline constexpr int sunken_y = -6496, risen_y = -6912, half_width = 320;
inline constexpr int ready = 2, in_use = 3;  // rising_object_stage
inline constexpr int ready_draw_mode = 30;

}  // namespace rising_passage
