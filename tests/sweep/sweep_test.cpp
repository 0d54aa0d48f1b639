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
    "SWEEP_FLAGS in the environment may hold the same flags.\n";

Options options;
bool list_unreached = false, list_fingerprints = false;

template <class Number>
bool parse(const std::string& text, Number& number, int base) {
    char* end = nullptr;
    number = Number(std::strtoull(text.c_str(), &end, base));
    return !text.empty() && !*end;
}

bool take_flag(const std::string& flag) {
    const size_t equals = flag.find('=');
    const std::string name = flag.substr(0, equals), value = equals == flag.npos ? "" : flag.substr(equals + 1);
    if (name == "--from") return parse(value, options.selection.from, 16);
    if (name == "--to") return parse(value, options.selection.to, 16);
    if (name == "--seed") return parse(value, options.seed, 10);
    if (name == "--effort") return parse(value, options.effort, 10) && options.effort;
    if (name == "--module") return options.selection.module = value, true;
    if (flag == "--unreached") return list_unreached = true;
    if (flag == "--fingerprints") return list_fingerprints = true;
    return false;
}

TEST(Sweep, EveryExportKeepsTheProtocol) {
    options.patience *= options.effort;
    const Report report = sweep_modules(module_dir(), options, Quirks(source_dir() / "tests/sweep/quirks"));
    for (const auto& [module, entry, fault] : report.findings)
        ADD_FAILURE() << module << " func_" << host::hex(entry) << " [" << name_of(fault.check) << "] " << fault.detail
                      << "\n  repeat with: --module=" << module << " --from=" << host::hex(entry)
                      << " --to=" << host::hex(entry + 4) << " --seed=" << options.seed
                      << " --effort=" << options.effort;
    if (list_unreached)
        for (const std::string& line : report.unreached) std::cout << "unreached in " << line << '\n';
    if (list_fingerprints)
        for (const std::string& line : report.fingerprints) std::cout << "fingerprint " << line << '\n';
    std::cout << "swept " << report.exports << " exports with " << report.resume_points << " resume points in "
              << report.runs << " runs\n";

    const Selection& selection = options.selection;
    if (selection.from || selection.to != ~0u || !selection.module.empty()) {
        EXPECT_GT(report.exports, 0u) << "the flags select no export";
    }
}

}  // namespace
}  // namespace sweep

int main(int argc, char** argv) {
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
