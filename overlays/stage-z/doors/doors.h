// The area's doors: nine kinds that one driver sets up and runs, each kind known by its room number.
#pragma once

#include "game/door.h"

namespace stage_z_doors {

using namespace doors;

struct StageZDoor : Door {
    FIELD(s16, wait, 0x40)      // the count-down of the sequences that swing the leaf backward
    FIELD(s16, delay, 0x42)     // the same for the sequences that swing it forward
    FIELD(u8, on_base, 0x46)    // its kind's set-up stands it on the ground
    FIELD(s16, hidden, 0x7C)    // 1 while another room is shown and the door is out of the walks
    FIELD(u16, spare, 0x7E)     // cleared at set-up
    FIELD(s16, home_y, 0x8A)
};

inline constexpr int model_bank = 12;
inline constexpr int leaf_swing = 1024;
inline constexpr int countdown_start = 15;

/// Nonzero while the door's room is the one shown.
inline bool leads_to_shown_room(Ptr<Door> door) { return room_number == door->room(); }

}  // namespace stage_z_doors
