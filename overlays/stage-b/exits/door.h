// Stage B's five doors: three into rooms, a sealed gate out of the area and an opening that leads away at a touch.
#pragma once

#include "game/door.h"
#include "game/stage_objects.h"

namespace stage_b_doors {

struct Door : doors::Door {
    FIELD(s16, home_y, 0x7E)
};

/// Values of Door::phase on the gate.
enum GatePhase { gate_sealed, gate_locked, gate_in_use };

enum GateProgress { gate_untouched, seal_breaking, seal_broken, gate_unlocked };

inline bool rumble_is_due() { return run_pass_count % 16 == 0; }
inline Call play_rumble() { return play_sound(13, -29, 0); }

}  // namespace stage_b_doors
