// The sweep over the built modules, and its command line. See docs/sweep.md.
#include "tests/sweep/sweep.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <sstream>

#include "tests/support/paths.h"

namespace sweep {
namespace {

constexpr char usage[] =
    "usage: sweep [--from=HEX] [--to=HEX] [--module=NAME] [--seed=N] [--effort=N] [--unreached] [--fingerprints]\n"
    "             [--seams] [--unstored] [--load-order] [--loads] [--accesses=DIR] [--modules=DIR]\n"
    "SWEEP_FLAGS in the environment may hold the same flags.\n";

Options options;
bool list_unreached = false, list_fingerprints = false, list_seams = false, list_unstored = false;
bool list_load_orders = false;
std::filesystem::path modules = module_dir();

#ifdef SWEEP_PARTIAL_LISTS
// With partial lists judge still counts the seams and prints the totals, but neither an open seam
// nor a stale line fails the test.
constexpr bool whole_lists = false;
#else
constexpr bool whole_lists = true;
#endif

// True only if the whole text is a number: strtoull must stop at the terminator, so "12x" fails in
// base 10. Empty text needs its own test, since there the end pointer is at the terminator too.
// The cast keeps the low bits of a value too wide for Number, and number is written even on
// failure.
template <class Number>
bool parse(const std::string& text, Number& number, int base) {
    char* end = nullptr;
    number = Number(std::strtoull(text.c_str(), &end, base));
    return !text.empty() && !*end;
}

// Flags with a value are matched by the part before the equals sign, switches by the whole flag,
// so "--seams=1" is refused. A flag given twice takes its last value. The comma and assignment
// expressions store the value and yield the result in one step; false makes main print the usage
// and stop.
bool take_flag(const std::string& flag) {
    const size_t equals = flag.find('=');
    const std::string name = flag.substr(0, equals), value = equals == flag.npos ? "" : flag.substr(equals + 1);
    if (name == "--from") return parse(value, options.selection.from, 16);
    if (name == "--to") return parse(value, options.selection.to, 16);
    if (name == "--seed") return parse(value, options.seed, 10);
    // Zero must be refused: the test multiplies patience by effort, and a timer set to zero is
    // switched off, which would leave a hang without a limit.
    if (name == "--effort") return parse(value, options.effort, 10) && options.effort;
    if (name == "--module") return options.selection.module = value, true;
    if (flag == "--unreached") return list_unreached = true;
    if (flag == "--fingerprints") return list_fingerprints = true;
    if (flag == "--seams") return list_seams = true;
    if (flag == "--unstored") return list_unstored = true;
    if (flag == "--load-order") return list_load_orders = true;
    if (flag == "--loads") return options.list_loads = true;
    if (name == "--accesses") return options.access_runs = value, !value.empty();
    if (name == "--modules") return modules = value, !value.empty();
    return false;
}

std::string describe(const MetSeam& met) {
    static constexpr const char* ways[] = {"calls ", "jumps to ", "stores the routine word "};
    return met.module + " func_" + host::hex(met.entry) + " " + ways[met.seam.kind] + host::hex(met.seam.target);
}

/// Every call, jump and stored routine into an overlay meets a module of that overlay, or a line that says why not.
void judge(const std::vector<MetSeam>& met) {
    const std::filesystem::path list = source_dir() / "tests/sweep/seams.txt";
    const SeamVerdict verdict = judge_seams(modules, met, Allowances(list));
    // Index 0 counts open seams; an allowance is shifted up by one, so unheld lands in 1 and
    // not_built in 2. The summary below relies on this order.
    size_t counts[3] = {};
    for (const Unheld& seam : verdict.unheld) {
        const std::string family = family_of(seam.module);
        ++counts[seam.allowance ? 1 + int(*seam.allowance) : 0];
        if (seam.allowance && list_seams)
            std::cout << "seam " << name_of(*seam.allowance) << ": " << describe(seam) << '\n';
        else if (!seam.allowance && whole_lists)
            ADD_FAILURE() << describe(seam) << " [seam], which no module of " << family << " exports"
                          << (seam.seam.kind == Seam::jump ? " or resumes at" : "")
                          << ": list it in a module, mend the address, or say why in " << list.filename();
    }
    if (whole_lists)
        for (const std::string& line : verdict.stale)
            ADD_FAILURE() << list.filename() << " allows " << line << ", which a module now exports: take the line out";
    std::cout << "seams: " << verdict.held << " held, " << counts[1] << " that no module holds, " << counts[2]
              << " into routines not built yet, " << counts[0] << " open"
              << (whole_lists ? "" : " (not judged: the lists are partial)") << '\n';
}

TEST(Sweep, EveryExportKeepsTheProtocol) {
    options.patience *= options.effort;
    const Report report = sweep_modules(modules, options, Quirks(source_dir() / "tests/sweep/quirks"));
    // The printed flags narrow the sweep to this module and the four bytes at the entry, so
    // 80101000 gives --from=80101000 --to=80101004. Seed and effort go with them because both are
    // inputs to examine.
    for (const auto& [module, entry, fault] : report.findings)
        ADD_FAILURE() << module << " func_" << host::hex(entry) << " [" << name_of(fault.check) << "] " << fault.detail
                      << "\n  repeat with: --module=" << module << " --from=" << host::hex(entry)
                      << " --to=" << host::hex(entry + 4) << " --seed=" << options.seed
                      << " --effort=" << options.effort;
    if (list_unreached)
        for (const std::string& line : report.unreached) std::cout << "unreached in " << line << '\n';
    if (list_unstored)
        for (const std::string& line : report.unstored) std::cout << "unstored in " << line << '\n';
    if (list_fingerprints)
        for (const std::string& line : report.fingerprints) std::cout << "fingerprint " << line << '\n';
    if (list_load_orders)
        for (const std::string& line : report.load_orders) std::cout << "load-order " << line << '\n';
    for (const std::string& line : report.load_runs) std::cout << "loads " << line << '\n';
    judge(report.seams);
    std::cout << "swept " << report.exports << " exports with " << report.resume_points << " resume points in "
              << report.runs << " runs\n";

    // A selection that matches nothing would otherwise pass without having examined anything.
    // Without a selection an empty sweep is accepted.
    const Selection& selection = options.selection;
    if (selection.from || selection.to != ~0u || !selection.module.empty()) {
        EXPECT_GT(report.exports, 0u) << "the flags select no export";
    }
}

}  // namespace
}  // namespace sweep

int main(int argc, char** argv) {
    // InitGoogleTest takes its own flags out of argv and lowers argc, so what remains is for
    // take_flag. The words of SWEEP_FLAGS, split at white space, go first, which lets the command
    // line override them.
    testing::InitGoogleTest(&argc, argv);
    const char* const inherited = std::getenv("SWEEP_FLAGS");
    std::istringstream words(inherited ? inherited : "");
    std::vector<std::string> flags;
    for (std::string word; words >> word;) flags.push_back(word);
    flags.insert(flags.end(), argv + 1, argv + argc);
    for (const std::string& flag : flags) {
        if (sweep::take_flag(flag)) continue;
        std::cerr << "bad flag " << flag << '\n' << sweep::usage;
        return 2;
    }
    return RUN_ALL_TESTS();
}
