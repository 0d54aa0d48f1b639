/*
 * Takes the source and build roots from SOURCE_DIR and BUILD_DIR and derives the other directories
 * from the build root.
 */
#include "tests/support/paths.h"

std::filesystem::path source_dir() { return SOURCE_DIR; }
std::filesystem::path build_dir() { return BUILD_DIR; }
std::filesystem::path module_dir() { return build_dir() / "modules"; }
std::filesystem::path fixture_dir() { return build_dir() / "fixtures"; }
