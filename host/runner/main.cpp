// The runner: tries built modules on the stand-in host.
#include <iostream>
#include <string_view>
#include <vector>

#include "host/runner/enter.h"
#include "host/runner/play.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const bool only_enter = arguments.size() == 2 && arguments[0] == "--enter-all";
    // A lone argument that starts with a dash is never taken for a folder, so `--enter-all`
    // without one gets the usage text and status 2.
    if (!only_enter && (arguments.size() != 1 || arguments[0].starts_with("-"))) {
        std::cerr << "usage: runner FOLDER              enter every module of the folder, then play some frames\n"
                     "       runner --enter-all FOLDER  only enter them\n";
        return 2;
    }

    try {
        // The folder comes last in both forms. An error thrown here goes to the catch below, so
        // nothing is played and the status is 1.
        runner::enter_all(arguments.back());
        if (only_enter) return 0;
        runner::play(runner::enter_stage(), arguments.back());
        runner::play(runner::meet_blocks(), arguments.back());
    } catch (const std::exception& error) {
        std::cerr << "runner: " << error.what() << '\n';
        return 1;
    }
}
