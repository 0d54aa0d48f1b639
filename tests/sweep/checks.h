// All the checks on one export.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/sweep/faults.h"
#include "tests/sweep/seams.h"

namespace sweep {

/// Hashes of all that the runs did, which a mere tidying of the routine leaves as they are.
struct Fingerprint {
    u64 effects = 0;    // blocks, stores and where it left to
    u64 registers = 0;  // v0 and a0-a3 at every exit
    u64 loads = 0;      // the address and width of every load, in order, run by run
};

struct Verdict {
    std::vector<Fault> faults;  // the first of each check
    u32 resume_points = 0;
    u32 runs = 0;                // that ended without a fault, besides the reruns that they were compared with
    std::vector<u32> unreached;  // resume points that no run led to from an entry
    Fingerprint fingerprint;
    std::vector<Seam> seams;             // of all runs that ended without a fault, each once
    std::vector<u32> unstored;           // listed store addresses in blocks that ran, which no store took as its mark
    std::vector<std::string> load_runs;  // where asked: the loads of each run that ended without a fault, a line each
    /// Where asked: each run whose accesses no earlier run made, in the tests' access print, a text each.
    std::vector<std::string> access_runs;
};

/// What the verdict spells out besides its findings.
struct Listings {
    bool loads = false;     // the loads of each run
    bool accesses = false;  // each run whose accesses are new, whole
};

/// `effort` multiplies the number of runs. `starting` hears of each address before the runs from it.
Verdict examine(const Export&, u64 seed, u32 effort, Listings, const std::function<void(u32)>& starting);

}  // namespace sweep
