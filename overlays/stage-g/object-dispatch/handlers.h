// The type handlers of stage G's object set, which its two per-type dispatchers run, each by its address.
#pragma once

#include "game/actor_set.h"

namespace stage_g::object_dispatch {

inline constexpr Routine stand{0x8010D288}, move{0x8010D6B4}, push_parent{0x8010DBE4}, spawn_and_wait{0x8010DA78},
    leap{0x8010E1F4}, move_at_fixed_spot{0x8010E3D8}, slide_backward{0x8010EA30}, progress_flag_state{0x8010EBA8},
    ground_wait_and_hold{0x8010B8B8}, timed_walk_handler{0x8010BABC}, partner_approach{0x8010BEBC},
    turn_to_angle{0x8010BD80}, face_partner{0x8010C6E4}, timed_move{0x8010C510};

// The handles carry the names of the bodies they run. In this stage's own words: ground_wait_and_hold and
// timed_walk_handler are the two timed type handlers, the second also steering and walking the object along its
// heading; move_at_fixed_spot is the fixed-spot vertical move; partner_approach, timed_move and progress_flag_state are
// each the step of one object type; face_partner turns the object to face its parent record.

/// The number of types that the dispatchers' tables cover.
inline constexpr u32 type_count = 59;

/// Values of the type byte +5 that the dispatchers store or test.
inline constexpr u8 type_0 = 0, type_2 = 2, type_30 = 30, type_32 = 32;

/// The types that the second dispatcher tests the object for after stand and push_parent.
inline constexpr u8 type_after_stand = type_0, type_after_push = type_2;

}  // namespace stage_g::object_dispatch
