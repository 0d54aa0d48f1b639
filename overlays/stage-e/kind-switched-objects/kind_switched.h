// What the routines of the kind-switched object share: its behaviour routine and the allocator's arguments for it.
#pragma once

#include "game/game.h"

namespace stage_e_kind_switched {

inline constexpr Routine behaviour_routine{0x80112100};

/// Most spawners take the record from this pool.
inline constexpr int object_pool = 1, object_category = 5, object_kind = 3;

/// Values of Actor::variant that pick the object's work in its behaviour routine.
enum ObjectKind : u8 { plain = 0, second = 2, placed = 6, placed_odd = 7, first_event = 131, second_event = 132 };

}  // namespace stage_e_kind_switched
