// The main actor as stage N's frame driver runs it: a timed run on the back of the linked path actor, with a small hop
// of its own, and the finish sequence after it.
#pragma once

#include "game/main_actor.h"
#include "game/stage_n_path_actor.h"
#include "game/stage_n_routines.h"

namespace stage_n::frame_driver {

/// Values of RunningActor::main_state.
enum RunState : u8 { setting_up, running, finishing };
/// Values of RunningActor::hop_state while it runs.
enum HopState : u8 { riding, hop_start, rising, falling, landed };

struct RunningActor : MainActor {
    FIELD(u8, phase, 0x05)                  // running: 1 while the clock runs; finishing: the step of the sequence
    FIELD(u8, hop_state, 0x06)              // HopState
    FIELD(Ptr<PathActor>, linked, 0x10)     // the path actor that carries it
    FIELD(Ptr<Actor>, finish_record, 0x14)  // what request_linked_record handed out at the finish; 0: none
    FIELD(u8, touched_markers, 0x2B)        // bit i: path marker i was touched on this run
    FIELD(u16, run_clock, 0x40)             // frames, compared as s16
    FIELD(u16, countdown, 0x42)             // of the finish sequence's timed steps
    FIELD(s16, hop_speed, 0x4A)             // 1/256 of a height unit a frame
    FIELD(s16, hop_height, 0x84)
};

/// The overlay's table of poses, which the resident pose routines read.
inline constexpr Address pose_table = 0x8011C0E8;

}  // namespace stage_n::frame_driver
