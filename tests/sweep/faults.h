// What the sweep finds, and the list of what it lets pass.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "tests/sweep/exports.h"

namespace sweep {

enum class Check {
    crash,
    endless,
    entry,
    foreign,
    blocks,
    fetch,
    bad_entry,
    return_address,
    resume,
    poison,
    frame,
    stores
};

std::string_view name_of(Check);

struct Fault {
    Check check;
    std::string detail;
};

/// The checks that are waived for true quirks. A line that names a routine also covers its cuts and stubs.
class Quirks {
public:
    Quirks() = default;
    /// Reads every *.txt of the folder. Throws host::Error at a malformed line.
    explicit Quirks(const std::filesystem::path& folder);

    bool waive(const Row&, Check) const;

private:
    std::set<std::tuple<std::string, std::string, std::string>> waived_;  // overlay, export, check
};

}  // namespace sweep
