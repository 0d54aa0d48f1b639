// Examines the exports of a folder of modules in forked workers, so that a crash or a hang is one more finding.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/sweep/faults.h"
#include "tests/sweep/seams.h"

namespace sweep {

struct Options {
    Selection selection;
    u64 seed = 1;
    u32 effort = 1;
    bool list_loads = false;                     // spell out the loads of every run
    std::filesystem::path access_runs;           // where asked: the runs of new shapes, MODULE.runs each
    std::chrono::milliseconds patience{10'000};  // processor time for all the runs from one address
};

struct Finding {
    std::string module;
    u32 entry;
    Fault fault;
};

struct Report {
    std::vector<Finding> findings;
    std::vector<std::string> unreached;     // a line for each body that has such blocks
    std::vector<std::string> unstored;      // a line for each body whose listed store addresses runs left
    std::vector<std::string> fingerprints;  // a line for each export
    std::vector<std::string> load_orders;   // a line for each export
    std::vector<std::string> load_runs;     // where asked: a line for each run of each export
    std::vector<MetSeam> seams;             // each seam once for each export that met it
    size_t exports = 0, resume_points = 0, runs = 0;
};

Report sweep_modules(const std::filesystem::path& folder, const Options&, const Quirks&);

}  // namespace sweep
