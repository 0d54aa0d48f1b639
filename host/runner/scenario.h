// What the runner plays: stand-ins for the game's data and for what the resident program does between frames.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/memory.h"

namespace runner {

struct Scenario {
    std::vector<std::string> modules;
    host::Address start;      // a routine that never returns
    host::Address frame_end;  // the resident routine that it calls once a frame
    host::Address goal;       // the play has failed unless this is called
    u32 frames;
    /// Called before each frame, with its number from 1.
    void (*prepare_frame)(host::Memory&, u32 frame);
    /// For the trace.
    std::map<host::Address, std::string> names;
};

/// From the flow controller's top routine into the entry routine of stage overlay Z.
Scenario enter_stage();

}  // namespace runner
