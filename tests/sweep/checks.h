// All the checks on one export.
#pragma once

#include <functional>
#include <vector>

#include "tests/sweep/faults.h"

namespace sweep {

struct Verdict {
    std::vector<Fault> faults;  // the first of each check
    u32 resume_points = 0;
    std::vector<u32> unreached;  // resume points that no run led to from an entry
};

/// `effort` multiplies the number of runs. `starting` hears of each address before the runs from it.
Verdict examine(const Export&, u64 seed, u32 effort, const std::function<void(u32)>& starting);

}  // namespace sweep
