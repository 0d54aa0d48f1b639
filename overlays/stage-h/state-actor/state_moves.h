// The state actor as its proximity test, next-state chooser and the aim-and-run and pause states see it.
#pragma once

#include "game/game.h"
#include "game/main_actor.h"
#include "game/maths.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/stage_h_objects.h"
#include "game/stage_h_routines.h"

namespace stage_h::state_actor {

/// The record that the state actor's +0x38 names: its u16 at +2 tells how far the current motion has gone.
struct MotionProgress : Record {
    FIELD(u16, status, 0x02)
};

/// Values of the running state +0x05 that these routines write.
struct RunningState {
    enum : u8 { choosing, approach, warp, aim_and_run, pause };
};

struct MovingStateActor : Actor {
    FIELD(u8, floor_flag, 0x29)
    FIELD(Ptr<MotionProgress>, motion_progress, 0x38)
    FIELD(u16, run_timer, 0x40)
    FIELD(s16, pause_timer, 0x40)
    FIELD(u8, wall_flag, 0x5F)  // 0, or 2 + the side that was taken when a wall was met
    FIELD(u16, base_direction, 0x60)
    FIELD(s16, pattern_value, 0x64)
    FIELD(u16, pattern_cursor, 0x66)
    FIELD(s16, aimed_pitch, 0x6C)
    FIELD(s16, pattern_counter, 0x6E)  // the chooser takes its second list once this falls below the limit
    FIELD(u8, side, 0xBE)              // 1: it faces along base_direction + half a turn
};

}  // namespace stage_h::state_actor
