// The proximity test reads the state actor's lower extent once: the height window takes the same value as u16 for
// the span and sign-extended for the bound.
#include <iterator>
#include <regex>
#include <string>
#include <utility>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000, main_actor = 0x800E7E80;
enum Register { v0 = 2, s0 = 16, s1 = 17, sp = 29, ra = 31 };

struct StageHProximityChecks : CheckRuns {
    static long loads_of(const std::string& seen, const std::string& address) {
        const std::regex load{"(byte|half|word) " + address + "/"};
        return std::distance(std::sregex_iterator{seen.begin(), seen.end(), load}, std::sregex_iterator{});
    }
};

// Resumed after the square root with a distance of 0, so that the height window runs: each of the five halves that
// it uses is loaded once.
TEST_F(StageHProximityChecks, TheHeightWindowReadsEachExtentOnce) {
    for (const auto& [module, entry] : {std::pair{"stage-h-01", 0x8010E550u}, std::pair{"stage-j-01", 0x8010BFA8u}}) {
        ctx.gpr[v0] = 0;
        ctx.gpr[s0] = main_actor;
        ctx.gpr[s1] = record;
        ctx.gpr[sp] = 0x80100100;
        ctx.gpr[ra] = 0x80109000;
        const std::string seen = call(module, entry, entry + 0x70);
        EXPECT_EQ(loads_of(seen, "84"), 1) << module << ": " << seen;
        EXPECT_EQ(loads_of(seen, "800E7F04"), 1) << module << ": " << seen;
        EXPECT_EQ(loads_of(seen, "800E7F06"), 1) << module << ": " << seen;
    }
}

}  // namespace
