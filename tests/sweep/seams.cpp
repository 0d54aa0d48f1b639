/*
 * Sorts the addresses that bodies call, jump to or store as words into those that some module of
 * the same family holds and those that none does. judge_seams keeps one example for each family,
 * target and kind, asks Families about it, and attaches the listed allowance, if there is one, to
 * what is not held. Families reads the export rows of the whole folder up front, but loads a
 * module only when a jump has to be probed.
 */
#include "tests/sweep/seams.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <fstream>
#include <set>
#include <sstream>

#include "tests/sweep/exports.h"
#include "tests/sweep/guest.h"

namespace sweep {
namespace {

// Both tables are indexed by an enum's value, so their order must follow the enumerators. The
// allowance names are also searched when a file is read, and the position found becomes the value.
constexpr std::string_view kind_names[] = {"call", "jump", "word"};
constexpr std::string_view allowance_names[] = {"unheld", "not-built"};

/// How far below a jump's target the exports lie that may resume there.
constexpr u32 reach = 0x4000;

/// The exports of all modules of one family.
struct Family {
    std::set<u32> entries;
    std::vector<std::filesystem::path> modules;
};

class Families {
public:
    explicit Families(const std::filesystem::path& folder) {
        for (const auto& path : host::modules_in(folder)) {
            Family& family = families_[family_of(path.stem().string())];
            family.modules.push_back(path);
            for (const Row& row : read_rows(std::filesystem::path(path).replace_extension(".exports")))
                family.entries.insert(row.entry);
        }
    }

    /// A stored word names a routine only if it is aligned and no higher than the family's last export: above that
    /// lies the overlay's data.
    bool may_be_code(const std::string& name, u32 address) const {
        const auto family = families_.find(name);
        // rbegin() needs at least one entry, so emptiness is tested before it.
        return address % 4 == 0 && family != families_.end() && !family->second.entries.empty()
               && address <= *family->second.entries.rbegin();
    }

    bool exports(const std::string& name, u32 address) const {
        const auto family = families_.find(name);
        return family != families_.end() && family->second.entries.contains(address);
    }

    /// Whether a body of some module of the family resumes at the address.
    bool resumes(const std::string& name, u32 address) {
        const auto family = families_.find(name);
        if (family == families_.end()) return false;
        for (const auto& path : family->second.modules) {
            const host::Module& module = loaded(path);
            for (const Row& row : read_rows(std::filesystem::path(path).replace_extension(".exports"))) {
                // The first test keeps the unsigned difference from wrapping. For an address of
                // 8010D000, an entry at 80109000 is 0x4000 away and already too far.
                if (row.entry > address || address - row.entry >= reach) continue;
                const Export body{row, &module, module.find(row.entry), {}};
                const Probe found = probe(body, address);
                if (found.resumed && found.block == address) return true;
            }
        }
        return false;
    }

private:
    const host::Module& loaded(const std::filesystem::path& path) {
        const auto known = std::ranges::find(paths_, path);
        // paths_ and modules_ grow together, so one index serves both.
        if (known != paths_.end()) return modules_[size_t(known - paths_.begin())];
        paths_.push_back(path);
        const host::Module& module = modules_.emplace_back(path);
        // Done once for each path, before a body of the module is probed.
        module.init(callbacks());
        return module;
    }

    std::map<std::string, Family> families_;
    std::vector<std::filesystem::path> paths_;
    // A deque leaves its elements where they are when it grows at the end; the references that
    // loaded() hands out depend on that.
    std::deque<host::Module> modules_;
};

std::string plain(std::string family) {
    std::ranges::replace(family, '_', '-');
    return family;
}

}  // namespace

std::string_view name_of(Seam::Kind kind) { return kind_names[kind]; }
std::string_view name_of(Allowance allowance) { return allowance_names[int(allowance)]; }

std::string family_of(const std::string& module) {
    // Only a last part made of digits is dropped: x-12 gives x, while frame-order and x- stay
    // whole.
    const size_t dash = module.rfind('-');
    if (dash == module.npos || dash + 1 == module.size()) return module;
    const bool numbered =
        std::all_of(module.begin() + long(dash) + 1, module.end(), [](char c) { return std::isdigit(c); });
    return numbered ? module.substr(0, dash) : module;
}

Allowances::Allowances(const std::filesystem::path& file) {
    std::ifstream lines(file);
    if (!lines) throw host::Error("cannot read " + file.string());
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string family, address, kind, reason;
        if (!(fields >> family) || family.starts_with('#')) continue;
        // Only the first word of the reason is read, to see that there is one.
        fields >> address >> kind >> reason;
        const auto named = std::ranges::find(allowance_names, kind);
        u32 target = 0;
        const bool hex =
            address.size() == 8 && (std::istringstream(address) >> std::hex >> target) && in_overlays(target);
        if (!hex || named == std::end(allowance_names) || reason.empty())
            throw host::Error(file.string() + ": expected FAMILY ADDRESS unheld|not-built REASON in: " + line);
        // The key is spelt with hyphens, so frame_order and frame-order with the same address
        // count as a repeat.
        if (!lines_.emplace(std::pair(plain(family), target), Allowance(named - std::begin(allowance_names))).second)
            throw host::Error(file.string() + ": " + family + " " + address + " stands twice");
    }
}

std::optional<Allowance> Allowances::of(const std::string& family, u32 address) const {
    const auto line = lines_.find({plain(family), address});
    return line == lines_.end() ? std::nullopt : std::optional(line->second);
}

SeamVerdict judge_seams(const std::filesystem::path& folder, const std::vector<MetSeam>& met,
                        const Allowances& allowances) {
    Families families(folder);
    std::map<std::tuple<std::string, u32, Seam::Kind>, const MetSeam*> first;
    for (const MetSeam& seam : met) {
        const auto key = std::tuple(family_of(seam.module), seam.seam.target, seam.seam.kind);
        const auto [place, fresh] = first.emplace(key, &seam);
        // The example with the lowest module and entry wins, so the report doesn't depend on the
        // order of `met`.
        if (!fresh && std::pair(seam.module, seam.entry) < std::pair(place->second->module, place->second->entry))
            place->second = &seam;
    }

    SeamVerdict verdict;
    for (const auto& [key, seam] : first) {
        const auto& [family, target, kind] = key;
        // Such a word is taken for data and counts neither as held nor as unheld.
        if (kind == Seam::word && !families.may_be_code(family, target)) continue;
        // A jump may also land inside a body, so it alone is probed. The look at the exports comes
        // first because resumes() may have to load modules.
        const bool held = families.exports(family, target) || (kind == Seam::jump && families.resumes(family, target));
        if (held)
            ++verdict.held;
        else
            verdict.unheld.push_back({*seam, allowances.of(family, target)});
    }
    // An allowance is stale once its address is exported, whether or not a seam met it.
    for (const auto& [line, allowance] : allowances.all())
        if (families.exports(line.first, line.second))
            verdict.stale.push_back(line.first + " " + host::hex(line.second) + " " + std::string(name_of(allowance)));
    return verdict;
}

}  // namespace sweep
