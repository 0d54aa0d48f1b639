// The blocks command (tools/blocks): prints what the built bodies hold, for a reader who holds them against what they
// should do: see docs/testing.md.
#include <algorithm>
#include <cctype>
#include <deque>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "tests/sweep/guest.h"
#include "tests/sweep/layout.h"

namespace {

using host::hex;
namespace fs = std::filesystem;

// Goes to standard error with exit status 2 when the options are bad or no argument is left, and
// is appended to the error for an argument that is neither a folder nor a built module.
constexpr char usage[] =
    "usage: blocks [--modules DIR] FOLDER... | MODULE ADDRESS...\n"
    "  FOLDER   a folder of routines, such as overlays/stage-a/springy-object or flow: the exports of its BODY lines\n"
    "  MODULE ADDRESS   one export, such as stage-a 8011ECE4\n";

struct Module {
    std::string name;
    fs::path path;
    std::vector<sweep::Row> rows;
};

/// The overlay and address of a line `BODY(overlay, func_XXXXXXXX, ...)`, if it is one.
std::optional<std::pair<std::string, u32>> body_line(std::string_view line) {
    // On a line with only blanks left, find_first_not_of gives npos. The min cuts that to the
    // line's size, since removing a longer prefix than the view holds is undefined.
    const auto skip_blanks = [&] { line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size())); };
    skip_blanks();
    if (!line.starts_with("BODY(")) return std::nullopt;
    line.remove_prefix(5);
    skip_blanks();
    const size_t comma = line.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    std::string_view overlay = line.substr(0, comma);
    // For an empty or blank name find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // overlay becomes an empty string.
    overlay = overlay.substr(0, overlay.find_last_not_of(" \t") + 1);
    line.remove_prefix(comma + 1);
    skip_blanks();
    // Five characters of prefix and eight digits make the 13 that the substr below and the look at
    // line[13] rely on.
    if (!line.starts_with("func_") || line.size() < 13) return std::nullopt;
    const std::string_view digits = line.substr(5, 8);
    // Only uppercase digits pass, so stoul below always gets eight valid hex digits and cannot
    // throw.
    if (digits.find_first_not_of("0123456789ABCDEF") != std::string_view::npos) return std::nullopt;
    // The name must end after its eight digits: func_8011ECE4 followed by a comma is taken,
    // func_8011ECE40 or func_8011ECE4_b is not.
    if (line.size() > 13 && (std::isalnum(u8(line[13])) || line[13] == '_')) return std::nullopt;
    return std::pair{std::string(overlay), u32(std::stoul(std::string(digits), nullptr, 16))};
}

/// The routines whose BODY lines stand in a folder, as overlay and address.
std::set<std::pair<std::string, u32>> routines_in(const fs::path& folder) {
    // A set, so a routine with several BODY lines in the folder or its subfolders counts once.
    std::set<std::pair<std::string, u32>> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);)
            if (const auto routine = body_line(line)) found.insert(*routine);
    }
    return found;
}

/// Loads a module once, with its exports linked to their siblings.
class Loaded {
public:
    // The row must be one of module.rows, because the search at the end is dereferenced directly.
    // The first call for a module name loads it and builds an export for each of its rows; later
    // calls go straight to the search. The reference returned lives as long as this object.
    const sweep::Export& find(const Module& module, const sweep::Row& row) {
        auto [at, fresh] = index_.try_emplace(module.name, nullptr);
        if (fresh) {
            const host::Module& loaded = modules_.emplace_back(module.path);
            loaded.init(sweep::callbacks());
            auto& exports = exports_.emplace_back();
            for (const sweep::Row& each : module.rows) {
                const host::Body body = loaded.find(each.entry);
                if (!body)
                    throw host::Error(module.name + " lists func_" + hex(each.entry) + " but does not export it");
                exports.push_back({each, &loaded, body, {}});
            }
            // Runs only when the vector is complete. Nothing is added to it afterwards, so its
            // elements no longer move.
            sweep::link_siblings(exports);
            at->second = &exports;
        }
        // The projection views each export as its row, so whole rows are compared, not just
        // entries.
        return *std::ranges::find(*at->second, row, [](const sweep::Export& e) -> const sweep::Row& { return e; });
    }

private:
    // Deques, because emplace_back leaves references to earlier elements valid: exports point at
    // their module and index_ points at the export vectors.
    std::deque<host::Module> modules_;
    std::deque<std::vector<sweep::Export>> exports_;
    std::map<std::string, std::vector<sweep::Export>*> index_;
};

std::string names(const std::vector<const Module*>& modules) {
    std::string text;
    for (const Module* module : modules) text += (text.empty() ? "" : ", ") + module->name;
    return text;
}

std::string kind_of(const sweep::Row& row) {
    if (row.stub) {
        std::string text = "secondary entry of func_" + hex(row.origin) + ", served with";
        for (const u32 entry : row.secondary_entries) text += " " + hex(entry);
        return text;
    }
    // A row whose entry differs from its origin is a cut: entry 80100040 with origin 80100000
    // reads "cut of func_80100000".
    std::string text = row.entry == row.origin ? "routine" : "cut of func_" + hex(row.origin);
    if (!row.secondary_entries.empty()) text += ", with the secondary entries";
    for (const u32 entry : row.secondary_entries) text += " " + hex(entry);
    return text;
}

/// One section: the heading, who holds it and how the list bounds it, then what the body holds.
void print(const sweep::Row& row, const std::vector<const Module*>& holders, const std::vector<const Module*>& others,
           const sweep::Export& body) {
    std::cout << "func_" << hex(row.entry) << "  " << row.overlay << ", " << kind_of(row) << "\n  in       "
              << names(holders) << '\n';
    if (!others.empty()) std::cout << "  differs  another stretch in " << names(others) << "\n";
    // A limit of ~0u stands for no upper bound. The line is left out when the stretch starts at
    // the entry and has no such bound.
    if (row.first != row.entry || row.limit != ~0u)
        std::cout << "  listed   " << hex(row.first) << '-' << (row.limit == ~0u ? "the end" : hex(row.limit)) << '\n';
    describe(std::cout, sweep::lay_out(body));
    std::cout << '\n';
}

int run(const fs::path& module_dir, const std::vector<std::string>& arguments) {
    std::vector<Module> modules;
    for (const fs::path& path : host::modules_in(module_dir))
        modules.push_back({path.stem().string(), path, sweep::read_rows(fs::path(path).replace_extension(".exports"))});

    // What to print, as overlay and entry, each with the module that it must come from, if one is named.
    std::map<std::pair<u32, std::string>, std::set<std::string>> wanted;
    // A folder takes one argument, a module two. A folder is tried first, so a directory with a
    // module's name is read as a folder.
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (fs::is_directory(argument)) {
            // These are matched against each row's origin, not its entry, so the cuts and
            // secondary entries of a routine are printed along with it. Their keys get an empty
            // set, which accepts every module.
            const auto routines = routines_in(argument);
            if (routines.empty()) throw host::Error(argument + " holds no BODY line");
            for (const Module& module : modules)
                for (const sweep::Row& row : module.rows)
                    if (routines.contains({row.overlay, row.origin})) wanted[{row.entry, row.overlay}];
            continue;
        }
        const auto module = std::ranges::find(modules, argument, &Module::name);
        if (module == modules.end() || i + 1 == arguments.size())
            throw host::Error(argument + " is no folder and no built module\n" + usage);
        // Takes the address along with its module. It may carry the func_ prefix; text that is not
        // hex makes stoul throw, which main reports with status 1.
        std::string address = arguments[++i];
        if (address.starts_with("func_")) address.erase(0, 5);
        const u32 entry = u32(std::stoul(address, nullptr, 16));
        const auto row = std::ranges::find(module->rows, entry, &sweep::Row::entry);
        if (row == module->rows.end()) throw host::Error(argument + " exports no func_" + hex(entry));
        wanted[{entry, row->overlay}].insert(argument);
    }

    // Shared by all sections, so that a module is loaded once however many of its exports are
    // printed.
    Loaded loaded;
    // The map's order makes sections come out by entry address, then overlay, whatever the order
    // of the arguments.
    for (const auto& [key, named] : wanted) {
        const std::set<std::string>& from = named;
        // Modules with equal rows share one stretch. Rows that agree in entry and overlay but
        // differ elsewhere, such as in their limit, become separate stretches, each with its own
        // section.
        std::map<sweep::Row, std::vector<const Module*>> stretches;
        for (const Module& module : modules)
            for (const sweep::Row& row : module.rows)
                if (row.entry == key.first && row.overlay == key.second) stretches[row].push_back(&module);
        for (const auto& [row, holders] : stretches) {
            // A stretch that no named module holds gets no section, but still shows up under
            // "differs" in the sections of the others.
            if (!from.empty() && std::ranges::none_of(holders, [&](auto* m) { return from.contains(m->name); }))
                continue;
            std::vector<const Module*> others;
            for (const auto& [other, its] : stretches)
                if (other != row) others.insert(others.end(), its.begin(), its.end());
            // The first holder's body stands for all modules that list the same row.
            print(row, holders, others, loaded.find(*holders.front(), row));
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path module_dir = "build/modules";
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // As the last argument, --modules has no folder to take and falls through to the usage
        // message.
        if (argument == "--modules" && i + 1 < argc)
            module_dir = argv[++i];
        else if (argument.starts_with("--modules="))
            module_dir = argument.substr(10);
        else if (argument.starts_with("-"))
            return std::cerr << usage, 2;
        else
            arguments.push_back(argument);
    }
    if (arguments.empty()) return std::cerr << usage, 2;
    try {
        return run(module_dir, arguments);
    } catch (const std::exception& error) {
        std::cerr << "blocks: " << error.what() << '\n';
        return 1;
    }
}
