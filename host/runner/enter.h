// A smoke test of the module interface, the same on every platform.
#pragma once

#include <filesystem>

namespace runner {

/// Loads every module of a folder and runs the first block of each export. Throws if there is no module, or if an
/// export doesn't start at its own address.
void enter_all(const std::filesystem::path& folder);

}  // namespace runner
