/*
 * Names the checks and reads the text files that excuse an export from one of them. Each accepted
 * line becomes a triple of overlay, export and check, and a check is waived if such a triple names
 * the export's entry or its routine's origin. Overlay names are normalised on both sides, so
 * either spelling matches.
 */
#include "tests/sweep/faults.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace sweep {
namespace {

// In the order of the enumerators, whose values index it.
constexpr std::string_view check_names[] = {"crash",     "endless",        "entry",  "foreign", "blocks", "fetch",
                                            "bad-entry", "return-address", "resume", "poison",  "frame",  "stores"};

/// An overlay goes by its folder's name (stage-a) as well as by its namespace (stage_a).
std::string plain(std::string overlay) {
    std::ranges::replace(overlay, '-', '_');
    return overlay;
}

}  // namespace

std::string_view name_of(Check check) { return check_names[int(check)]; }

Quirks::Quirks(const std::filesystem::path& folder) {
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
        if (item.path().extension() != ".txt") continue;
        std::ifstream file(item.path());
        for (std::string line; std::getline(file, line);) {
            std::istringstream fields(line);
            std::string overlay, name, check, reason;
            // A blank line fails the extraction and is skipped like a comment line.
            if (!(fields >> overlay) || overlay.starts_with('#')) continue;
            fields >> name >> check >> reason;
            // A crash cannot be waived, nor can a misspelt check pass unnoticed.
            const bool waivable = std::ranges::count(check_names, check) && check != name_of(Check::crash);
            if (!name.starts_with("func_") || !waivable || reason.empty())
                throw host::Error(item.path().string() + ": expected OVERLAY func_ADDRESS CHECK REASON in: " + line);
            waived_.emplace(plain(overlay), name, check);
        }
    }
}

bool Quirks::waive(const Row& row, Check check) const {
    const auto listed = [&](u32 address) {
        return waived_.contains({plain(row.overlay), "func_" + host::hex(address), std::string(name_of(check))});
    };
    return listed(row.entry) || listed(row.origin);
}

}  // namespace sweep
