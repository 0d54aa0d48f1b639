// The upload actor: it rewrites blocks of video memory on timers, counters and two progress bytes, and it turns
// the second of its two parts while it is in view.
#pragma once

#include "game/part.h"
#include "game/progress.h"
#include "game/stage-d/routines.h"

namespace stage_d::upload_actor {

struct UploadActor : Actor {
    FIELD(u16, entry_time_left, 0x40)  // runs of the worker that the current entry still holds
    FIELD(s16, entry_index, 0x42)
    FIELD(s16, early_cycle, 0x48)  // the counters of the three upload cycles
    FIELD(s16, middle_cycle, 0x4A)
    FIELD(s16, final_cycle, 0x4C)
    TABLE(Ptr<Part>, parts, 0xC0)
    FIELD(Ptr<Part>, first_part, 0xC0)
    FIELD(Ptr<Part>, second_part, 0xC4)
};

/// The handler's run steps, in +0x05.
enum RunStep { choosing, uploading, finished };
/// The worker's phase, in +0x06.
enum WorkerPhase { unarmed, active };

// Once progress_800BF8B8 is done the final cycle is picked, and a run that begins with it makes no timed uploads.

/// The value of script_progress at which the timed uploads end.
inline constexpr u8 uploads_end = 17;
/// script_progress below this takes the early cycle, from it on the middle one.
inline constexpr u8 middle_cycle_from = 7;

}  // namespace stage_d::upload_actor
