// The record of the event actors that this area places at fixed positions, which the fixed-placement actor, the
// scripted event actor and the progress-variant actors share, and the values that their set-ups give it.
#pragma once

#include "overlays/stage-b/placed-actors/placed_actor.h"

namespace stage_b::placed_event_actors {

using namespace placed;

struct PlacedEventActor : PathActor {
    FIELD(u8, request_guard, 0x46)  // a request for a motion is skipped while this holds its number
    FIELD(s16, fall_acceleration, 0x50)
    FIELD(u32, state_table, 0x7C)
};

inline constexpr int resource_slot =
    14;  // of resource_ptr_table: the word at 0x800ECF90 that the set-ups store in +0x3C
inline constexpr int motion_226 = 226;
inline constexpr u8 set_up_flags = 9;  // the kind/active byte that the set-ups store

// The first call of a request: (-1, 0), or (14, 0x80144404).
inline Call first_call_minus_1(Ptr<PlacedEventActor> self) { return resident_800416A8(self, -1, 0); }
inline Call first_call_14(Ptr<PlacedEventActor> self) { return resident_800416A8(self, 14, table_80144404); }

}  // namespace stage_b::placed_event_actors
