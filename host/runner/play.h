// Plays a scenario on the stand-in host.
#pragma once

#include <filesystem>

#include "host/runner/scenario.h"

namespace runner {

/// Prints each frame's calls and cycles. Throws if the run ends early or misses its goal.
void play(const Scenario& scenario, const std::filesystem::path& module_folder);

}  // namespace runner
