// The values of sequence_phase, the progress byte by which stage F's trigger sequences hand over to other code and
// wait for it: a sequence writes 1 at its step 0 and 3 at its step 3 and waits at steps 2 and 4 for 2 and 4, which
// other code writes (the area director waits for 1 and 3 and writes 2 and 4); 5 at step 0 and 6 at step 3 leave the
// main actor running.
#pragma once

#include "game/progress.h"

namespace stage_f {

struct SequencePhase {
    enum : u8 {
        at_step_0 = 1,      // written at step 0
        for_step_2,         // what step 2 waits for
        at_step_3,          // written at step 3
        for_step_4,         // what step 4 waits for
        running_at_step_0,  // found at step 0: the main actor is not halted
        running_at_step_3,  // found at step 3: the main actor is not halted
    };
};

}  // namespace stage_f
