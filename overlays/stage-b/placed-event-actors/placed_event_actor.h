// The record of the event actors that stand at fixed positions, and the values that their set-ups give it.
#pragma once

#include "game/compare_tree.h"
#include "game/game.h"
#include "game/stage-b/assets.h"
#include "game/stage-b/routines.h"
#include "game/stage-b/sequence_steps.h"

namespace stage_b::placed_event_actors {

using namespace stage_b_assets;

struct PlacedEventActor : Actor {
    FIELD(u8, event_state, 0x05)
    FIELD(u8, event_step, 0x06)
    FIELD(u8, sub_step, 0x07)        // of the closing sequences
    FIELD(s16, entry_counter, 0x40)  // of event state 2, step 2
    FIELD(u8, request_guard, 0x46)   // a request for N is skipped while this holds N
    FIELD(s16, fall_acceleration, 0x50)
    FIELD(u16, speed_decrement, 0x58)  // of the speed value in step 1 of the five-step event, times 4
    FIELD(s16, speed_increment, 0x62)  // of the speed value in step 2 of the five-step event, times 4
    FIELD(u8, event_variant, 0x7A)
    FIELD(u32, state_table, 0x7C)
    FIELD(u8, byte_BE, 0xBE)  // where its role is not known: 1 at the relocation and at the five-step event's start
};

inline constexpr int resource_slot =
    14;  // of resource_ptr_table: the word at 0x800ECF90 that the set-ups store in +0x3C
inline constexpr int request_226 = 226;
inline constexpr u8 kind_active_9 = 9;  // of the kind/active byte +0: what the set-ups write

// The first call of a request: (-1, 0), or (14, 0x80144404).
inline Call first_call_minus_1(Ptr<PlacedEventActor> self) { return resident_800416A8(self, -1, 0); }
inline Call first_call_14(Ptr<PlacedEventActor> self) { return resident_800416A8(self, 14, table_80144404); }

}  // namespace stage_b::placed_event_actors
