// The pass-through object: it rises, waits to be touched, and carries the main actor through along x.
#pragma once

#include "game/game.h"

namespace pass_through_object {

struct PassThroughObject : Actor {
    FIELD(s16, cue_counter, 0x40)    // the driver's states 2 and 6
    FIELD(s16, release_timer, 0x40)  // the driver's states 4 and 5
    FIELD(s16, delay_counter, 0x40)  // the rising's delay
    FIELD(u8, flag_46, 0x46)         // the flag: nonzero, the release wait ends by clearing object_gate_byte
    FIELD(s16, rise_height, 0x60)    // the saved y while it rises, without the jitter
    FIELD(s16, saved_x, 0x62)
    FIELD(s16, burst_counter, 0x64)
};

inline constexpr int argument_12 = 12, low_argument = 57, raised_argument = 58;
inline constexpr int low_y = -6496, raised_y = -6912, half_width = 320, size_value_640 = 640, size_value_416 = 416;
inline constexpr int raised = 2, touched = 3;         // of object_progress
inline constexpr int while_low = 2, once_raised = 1;  // of the kind/active byte +0x00
inline constexpr int part_byte_30 = 30;  // the first part's byte +0x3F, once raised and after the release wait

}  // namespace pass_through_object
