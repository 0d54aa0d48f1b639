// The four-routine actor: an actor that stands in one of four places by the progress of play. Each routine
// places it, waits for its trigger, plays its sequences and turns back; the first three hand it on to the next.
#pragma once

#include "game/main_actor.h"
#include "game/progress.h"
#include "game/resources.h"
#include "game/scratchpad.h"
#include "game/stage-f/support.h"

namespace stage_f_four_routine {

using namespace stage_f;

struct FourRoutineActor : Actor {
    FIELD(u8, phase, 0x05)              // Phase
    FIELD(u8, sequence_part, 0x06)      // which part of the triggered sequence runs
    FIELD(u8, sequence_step, 0x07)      // the step within some parts
    FIELD(u8, model_part_number, 0x09)  // the link word, counted from 1, whose model the set-up chooses
    FIELD(s16, wait_count, 0x40)        // the third routine's count, which nothing in the kind starts
    FIELD(u8, routine, 0x5E)            // RoutineIndex
};

struct RoutineIndex {
    enum : u8 { first, second, third, last };
};

struct Phase {
    enum : u8 { placing, waiting, sequence };
};

/// The routines of the kind, entered from the dispatcher by address.
inline constexpr psx::Routine first_routine{0x80128E34}, second_routine{0x80129170}, third_routine{0x801294A4},
    last_routine{0x801296AC};
/// (): the query that the last routine tests for zero before it picks its code.
inline constexpr psx::Routine last_routine_query{0x80128E04};

inline constexpr u8 trigger_event = 3, sequence_started = 2, sequence_ended = 0xFF, ready_mark = 9, busy_mark = 3;
inline constexpr s32 turn_step = 256;
inline constexpr s16 front_heading = 1024, back_heading = 0, floor_height = -3924;
/// The place of the first and the last routine.
inline constexpr s16 place_x = 4100, place_z = 11104;

/// The first and the second sequence of the first, second and last routines.
inline constexpr Address coded_table = 0x80135764;

/// The entry byte at which the first and the last routine wait for their trigger.
inline constexpr u8 awaited_entry_byte = 10;

}  // namespace stage_f_four_routine
