// Shared libraries, on Windows and on ELF systems.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace host {

/// The library stays loaded for as long as the handle lives. Throws `Error` with the system's reason.
std::shared_ptr<void> open_library(const std::filesystem::path& path);

/// Null if the library has no such export.
void* find_symbol(void* library, const std::string& name);

/// The names in the export table of an open library.
std::vector<std::string> exported_names(void* library);

/// Where a variable of the library's own lies, from its file's symbol table; null where the file has none or lacks it.
void* find_own_symbol(void* library, const std::string& name);

}  // namespace host
