// The upload actor: it uploads blocks to video memory on timers, counters and two progress bytes, and it turns a
// value of the second of its two sub-records whenever resident_800778E4 answers nonzero for its y difference.
#pragma once

#include "game/part.h"
#include "game/progress.h"
#include "game/stage-d/routines.h"

namespace stage_d::upload_actor {

/// A sub-record that resident_8007AAE8 hands out, with the words that the set-up clears.
struct SubRecord : Part {
    FIELD(u32, word_00, 0x00)
    FIELD(u32, word_08, 0x08)
    FIELD(u32, word_0C, 0x0C)
};

struct UploadActor : Actor {
    FIELD(u8, run_sub_state, 0x05)      // RunSubState
    FIELD(u8, phase, 0x06)              // the worker's: WorkerPhase
    FIELD(u8, sub_record_number, 0x08)  // the number of the sub-records linked from +0xC0
    FIELD(u16, entry_countdown, 0x40)   // countdown of the current entry, in worker runs
    FIELD(s16, entry_index, 0x42)
    FIELD(s16, variant_3_counter, 0x48)  // the cycle counters of upload variants 3, 2 and 1
    FIELD(s16, variant_2_counter, 0x4A)
    FIELD(s16, variant_1_counter, 0x4C)
    TABLE(Ptr<SubRecord>, sub_records, 0xC0)
    FIELD(Ptr<SubRecord>, first_sub_record, 0xC0)
    FIELD(Ptr<SubRecord>, second_sub_record, 0xC4)
};

/// The handler's run sub-states, in +0x05: choose, run the worker, only the common tail.
enum RunSubState { choosing, running_worker, tail_only };
/// The worker's phase, in +0x06.
enum WorkerPhase { not_armed, active };

// While progress_800BF8B8 holds 255 upload variant 1 is taken, and the handler's sub-state 0 skips the worker.

/// The value of progress_800BF9E0 at which the timed uploads end.
inline constexpr u8 uploads_end = 17;
/// progress_800BF9E0 below this takes upload variant 3, from it on variant 2.
inline constexpr u8 variant_2_from = 7;

}  // namespace stage_d::upload_actor
