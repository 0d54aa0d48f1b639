// The main actor as stage N runs it: a timed run in which a small hop-and-pose machine follows the linked path actor,
// and the finish sequence after it.
#pragma once

#include "game/main_actor.h"
#include "game/stage-n/path_actor.h"

namespace stage_n {

struct RunningActor : MainActor {
    FIELD(u8, byte_05, 0x05)                  // running: 1 while the clock runs
    FIELD(u8, step_index, 0x05)               // finishing: the step of the sequence
    FIELD(u8, hop_sub_state, 0x06)            // the frame driver's HopSubState
    FIELD(Ptr<Actor>, finish_record, 0x14)    // what resident_8007E038 returned at the finish; 0: none
    FIELD(u8, touched_markers, 0x2B)          // bit i: path marker i was touched on this run
    FIELD(u16, run_clock, 0x40)               // frames, compared as s16
    FIELD(u16, finish_countdown, 0x42)        // of the finish sequence's timed steps
    FIELD(s16, hop_speed, 0x4A)               // 1/256 of a height unit a frame
    FIELD(s16, hop_height, 0x84)              // along its own second axis, its rotation's second column
    NESTED(ShortVector, offset_vector, 0x88)  // handed to resident_80084470 with the transform
    NESTED(Matrix, transform, 0x98)
};

}  // namespace stage_n
