// What the runner plays: stand-ins for the game's data and for what the resident program does between frames.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/memory.h"

namespace runner {

struct Scenario {
    std::vector<std::string> modules;
    host::Address start;
    /// The resident routine that `start` calls once a frame, if it never returns; without one it is run for each frame.
    std::optional<host::Address> frame_end;
    host::Address goal;  // the play has failed unless this is called
    u32 frames;
    /// Called before each frame, with its number from 1.
    void (*prepare_frame)(host::Memory&, u32 frame);
    /// What each frame has left, for the trace.
    std::string (*describe)(const host::Memory&);
    /// For the trace.
    std::map<host::Address, std::string> names;
};

/// From the flow controller's top routine into the entry routine of stage overlay Z, and through its menu.
Scenario enter_stage();
/// That overlay's own frames: the main actor walks into a block, while a loose block slides against a fixed one.
Scenario meet_blocks();

}  // namespace runner
