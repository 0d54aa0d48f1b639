// Where a test finds the tree and what was built from it.
#pragma once

#include <filesystem>

std::filesystem::path source_dir();
std::filesystem::path build_dir();
/// Holds NAME.so and NAME.exports for each list in modules/.
std::filesystem::path module_dir();
/// The same for each list in tests/fixtures/.
std::filesystem::path fixture_dir();
