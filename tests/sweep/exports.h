// The exports to sweep, as the build lists them beside every module.
#pragma once

#include <algorithm>
#include <compare>
#include <deque>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "host/module.h"

namespace sweep {

/// A line of NAME.exports. Equal lines in two modules are the same code.
struct Row {
    std::string overlay;
    u32 entry = 0, origin = 0, first = 0, limit = 0;
    bool stub = false;
    std::vector<u32> secondary_entries;
    std::vector<std::pair<u32, u32>> gaps;  // first and limit of each stretch between first and limit that it lacks

    bool spans(u32 address) const {
        return first <= address && address < limit
               && std::ranges::none_of(gaps, [&](auto gap) { return gap.first <= address && address < gap.second; });
    }
    /// Where a stretch or one of its ranges ends.
    bool ends_range_at(u32 address) const {
        return address == limit || std::ranges::any_of(gaps, [&](auto gap) { return gap.first == address; });
    }
    bool same_routine(const Row& other) const { return origin == other.origin && overlay == other.overlay; }
    auto operator<=>(const Row&) const = default;
};

/// The rows of a NAME.exports. Throws host::Error.
std::vector<Row> read_rows(const std::filesystem::path&);

struct Export : Row {
    const host::Module* module = nullptr;
    host::Body body = nullptr;
    std::vector<const Export*> siblings;  // the other bodies of its routine in this module
};

/// Tells each export of one module the other bodies of its routine there.
void link_siblings(std::vector<Export>&);

struct Selection {
    u32 from = 0, to = ~0u;  // entries from `from` up to, but without, `to`
    std::string module;      // a module's name, which also selects NAME-*; empty for all
};

/// Loads the modules of a folder that hold something selected. Throws host::Error.
class Catalogue {
public:
    Catalogue(const std::filesystem::path& folder, const Selection&);

    /// Each under the first module that holds it.
    const std::vector<const Export*>& distinct() const { return distinct_; }

private:
    std::deque<host::Module> modules_;
    std::deque<std::vector<Export>> exports_;
    std::vector<const Export*> distinct_;
};

}  // namespace sweep
