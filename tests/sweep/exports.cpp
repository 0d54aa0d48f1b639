/*
 * Turns the text lists beside the modules into bodies that the sweep can enter. The catalogue
 * parses a module's list, keeps the selected lines that no earlier module had, and loads the
 * module only if some are left. It then finds a body for each line, links those of one routine and
 * hands out pointers into its own storage.
 */
#include "tests/sweep/exports.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "tests/sweep/guest.h"

namespace sweep {

// The first line is skipped as a heading, so a file without one counts as unreadable.
std::vector<Row> read_rows(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::string line;
    if (!std::getline(file, line)) throw host::Error("cannot read " + path.string());
    std::vector<Row> rows;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        Row& row = rows.emplace_back();
        std::string kind, secondary, gaps;
        if (!(fields >> std::hex >> row.entry >> kind >> row.overlay >> row.origin >> row.first >> row.limit
              >> secondary >> gaps))
            throw host::Error(path.string() + ": malformed line: " + line);
        row.stub = kind == "stub";
        std::ranges::replace(secondary, ',', ' ');
        std::istringstream entries(secondary);
        for (u32 entry; entries >> std::hex >> entry;) row.secondary_entries.push_back(entry);
        std::ranges::replace(gaps, ',', ' ');
        std::ranges::replace(gaps, '-', ' ');
        std::istringstream ranges(gaps);
        // By now 80100010-80100020,80100040-80100050 has become four numbers, which pair up as two
        // gaps.
        for (u32 from, to; ranges >> std::hex >> from >> to;) row.gaps.emplace_back(from, to);
    }
    return rows;
}

// Stubs receive siblings but are never one themselves. The pointers lead into the vector, so it
// must not grow afterwards.
void link_siblings(std::vector<Export>& exports) {
    std::map<u32, std::vector<const Export*>> bodies;
    for (const Export& each : exports)
        if (!each.stub) bodies[each.origin].push_back(&each);
    for (Export& each : exports)
        for (const Export* body : bodies[each.origin])
            if (body != &each && body->same_routine(each)) each.siblings.push_back(body);
}

Catalogue::Catalogue(const std::filesystem::path& folder, const Selection& selection) {
    std::set<Row> seen;
    for (const auto& path : host::modules_in(folder)) {
        const std::string name = path.stem().string();
        if (!selection.module.empty() && name != selection.module && !name.starts_with(selection.module + "-"))
            continue;

        const auto rows = read_rows(std::filesystem::path(path).replace_extension(".exports"));
        std::vector<size_t> fresh;
        for (size_t i = 0; i < rows.size(); ++i)
            if (selection.from <= rows[i].entry && rows[i].entry < selection.to && seen.insert(rows[i]).second)
                fresh.push_back(i);
        if (fresh.empty()) continue;

        const host::Module& module = modules_.emplace_back(path);
        module.init(callbacks());
        auto& exports = exports_.emplace_back();
        // All lines get a body, not just the fresh ones, since a fresh export may go on in a
        // sibling that an earlier module has already listed.
        for (const Row& row : rows) {
            const host::Body body = module.find(row.entry);
            if (!body) throw host::Error(name + " lists func_" + host::hex(row.entry) + " but does not export it");
            exports.push_back({row, &module, body, {}});
        }
        link_siblings(exports);
        for (const size_t i : fresh) distinct_.push_back(&exports[i]);
    }
}

}  // namespace sweep
