// The addresses in the overlays that a body leaves for or stores as a routine, and the modules that must hold them.
#pragma once

#include <compare>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/module.h"

namespace sweep {

/// The overlays' part of the console's RAM, above the resident program.
constexpr bool in_overlays(u32 address) { return address - 0x80100000 < 0x100000; }

/// One way from a body into an overlay, met in a run.
struct Seam {
    enum Kind : u8 { call, jump, word } kind;
    u32 target;
    auto operator<=>(const Seam&) const = default;
};

std::string_view name_of(Seam::Kind);

/// What a module belongs to: its name without the number of its variant (stage-b-05 belongs to stage-b).
std::string family_of(const std::string& module);

/// Why a target that no module holds may stay so. The list says which kind each address is.
enum class Allowance {
    unheld,     // no module holds it: the host runs it
    not_built,  // a routine that a later piece of work builds; the line goes when it is built
};

std::string_view name_of(Allowance);

/// tests/sweep/seams.txt: lines of FAMILY ADDRESS KIND REASON, where KIND is `unheld` or `not-built`.
class Allowances {
public:
    Allowances() = default;
    /// Throws host::Error at a malformed line or an address that stands twice.
    explicit Allowances(const std::filesystem::path& file);

    std::optional<Allowance> of(const std::string& family, u32 address) const;
    const auto& all() const { return lines_; }

private:
    std::map<std::pair<std::string, u32>, Allowance> lines_;
};

/// A seam in the export of a module whose runs met it.
struct MetSeam {
    std::string module;
    u32 entry;
    Seam seam;
};

/// What the lists make of a seam that no module of its family holds.
struct Unheld : MetSeam {
    std::optional<Allowance> allowance;  // none: no line allows it, and that is a fault
};

struct SeamVerdict {
    std::vector<Unheld> unheld;      // by family and target, each with the first export that met it
    size_t held = 0;                 // distinct targets that a module of the family holds
    std::vector<std::string> stale;  // lines that allow what a module of the family now holds
};

/// Holds the seams against the export tables of every module of `folder`. A jump may also land on a block that a
/// module of the family resumes at; a call and a stored routine must meet an export.
SeamVerdict judge_seams(const std::filesystem::path& folder, const std::vector<MetSeam>&, const Allowances&);

}  // namespace sweep
