// The record of stage M's actor state machine, as its routines see it.
#pragma once

#include "game/actor.h"

namespace stage_m {

struct MachineActor : Actor {
    FIELD(u8, frame_flag, 0x01)   // nonzero: the closing resident calls of the frame are left out
    FIELD(s16, path_index, 0x6A)  // the next entry of the recorded path; -1 once it has ended
    FIELD(s8, wait_count, 0x70)
    FIELD(s16, chosen_point, 0x72)  // the area point last chosen; -1 while none is
};

}  // namespace stage_m
