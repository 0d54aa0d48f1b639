// Stage F's progress-staged actor: progress bytes choose the stage it starts at, and each stage waits for a trigger,
// installs a waypoint record and then the stage's own record, and moves the stage on. Stage 7 counts down and spawns
// a series of children while it waits; stage 9 runs a step machine with a child series and also turns the main actor.
#pragma once

#include "game/actor.h"
#include "game/camera.h"
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/resources.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-f/support.h"
#include "game/stage_objects.h"

namespace stage_f::progress_staged {

struct StagedActor : Actor {
    FIELD(u8, series_done, 0x07)     // completed child series: 0 at series start, plus 1 when the five are out
    FIELD(u16, countdown, 0x40)      // frames before a child series; children still to make during one
    FIELD(u16, next_child_in, 0x42)  // frames to the next child of a series
    FIELD(u8, stage, 0x5E)           // Stage
    FIELD(u8, turn_flag, 0x5F)       // nonzero: at stage 9 the main actor's heading is set every frame
    FIELD(u16, pending_value,
          0x60)                // for resident_8004D4F4: the progress_800BF80B value that the window test saw, or 0xFFFF
    FIELD(u16, flag_62, 0x62)  // set by some stage choices; tested and cleared by a callback
    FIELD(s16, half_72, 0x72)  // copied from the installed waypoint record
    FIELD(u8, phase_marker, 0xBF)  // of the child series: PhaseMarker
};

/// Values of StagedActor::stage that the routines name; the set-up chooses 0 to 7.
struct Stage {
    enum : u8 { stage_4 = 4, stage_7 = 7, stage_8 = 8, stage_9 = 9, count = 10 };
};

/// Values of Actor::state: which of the state routines runs.
enum State : u8 { waiting, state_1, advancing, state_3 };

/// Values of StagedActor::phase_marker.
struct PhaseMarker {
    enum : u8 { phase_0, started, complete, phase_3, phase_4 };
};

/// Values of Actor::sub_state while the series stage waits.
struct SeriesWait {
    enum : u8 { counting_down, child_series, awaiting_zero_count, triggered = 255 };
};

inline constexpr u8 trigger_2 = 2, trigger_3 = 3;  // in Actor::trigger_byte
inline constexpr u8 after_install = 1;             // in Actor::byte_70 right after a record is installed
inline constexpr u8 status_255 = 255;              // in Actor::record_status: what the state routines wait for
inline constexpr u8 children_per_series = 5;
inline constexpr u16 child_interval = 16, none_pending = 0xFFFF;

/// The stage record table: the waypoint record of each stage.
inline constexpr Table<u32> stage_records{0x80136154};

}  // namespace stage_f::progress_staged
