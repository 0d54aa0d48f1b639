// The four-routine actor: an actor with four routines, chosen by progress bytes. Each routine places it at a fixed
// spot, waits for its trigger, starts its tables and runs its sub-phases, which hand it to the next routine index or go
// back to phase 1.
#pragma once

#include "game/main_actor.h"
#include "game/progress.h"
#include "game/resources.h"
#include "game/scratchpad.h"
#include "game/stage-f/support.h"

namespace stage_f_four_routine {

using namespace stage_f;

struct FourRoutineActor : Actor {
    FIELD(u8, dispatcher_state, 0x04)    // State
    FIELD(u8, phase, 0x05)               // Phase
    FIELD(u8, sub_phase, 0x06)           // the sub-phase within phase 2
    FIELD(u8, step, 0x07)                // the step within routine 0's sub-phases 1 and 2
    FIELD(u8, link_word_number, 0x09)    // the link word, counted from 1, that the set-up hands to resident_80051B04
    FIELD(s16, routine_2_counter, 0x40)  // routine 2's counter, which nothing in the kind starts
    FIELD(u8, routine_index, 0x5E)       // RoutineIndex
};

struct RoutineIndex {
    enum : u8 { routine_0, routine_1, routine_2, routine_3 };
};

struct Phase {
    enum : u8 { placing, waiting, sequence };
};

/// The routines of the kind, entered from the dispatcher by address.
inline constexpr psx::Routine routine_0{0x80128E34}, routine_1{0x80129170}, routine_2{0x801294A4},
    routine_3{0x801296AC};
/// (): the query that routine 3 tests for zero before it picks its code.
inline constexpr psx::Routine routine_3_query{0x80128E04};

inline constexpr u8 accepted_trigger = 3, sequence_ended = 0xFF, set_up_kind = 9, triggered_kind = 3;
inline constexpr s32 value_256 = 256;
inline constexpr s16 heading_1024 = 1024, heading_0 = 0;
/// The y of every routine's place.
inline constexpr s16 place_y = -3924;
/// The place of routines 0 and 3.
inline constexpr s16 place_x = 4100, place_z = 11104;

/// The table that routines 1 and 3 start after they write their code byte +0x7A.
inline constexpr Address table_80135764 = 0x80135764;

/// The code that routines 0, 1 and 3 hand to narrow_choice when they accept their trigger.
inline constexpr u8 choice_value_1 = 1;

/// The value of progress_800BF817 at which routines 0 and 3 wait for their trigger.
inline constexpr u8 awaited_817_value = 10;

}  // namespace stage_f_four_routine
