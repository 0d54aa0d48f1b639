// Stage S's timed spawn step in stage-s-03: what the alias body behind its two secondary entries holds.
#include <cstdio>
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

struct StageSTimedSpawnChecks : CheckRuns {};

// The entries come in at the test for a held object and at the close that sets the step idle. Neither reaches the
// routine's own test of the phase nor the request and its return: resumed there, the alias body refuses, with its
// first entry. The count-down and the close it resumes.
TEST_F(StageSTimedSpawnChecks, TheAliasBodyHoldsOnlyWhatItsEntriesReach) {
    const host::Module module = built("stage-s-03");
    for (const u32 stub : {0x8010B944u, 0x8010B9CCu}) {
        for (const u32 refused : {0x8010B91Cu, 0x8010B93Cu, 0x8010B958u, 0x8010B968u, 0x8010B970u}) {
            char bad[32];
            std::snprintf(bad, sizeof bad, "B944/%X", refused & 0xFFFF);
            EXPECT_EQ(matches(call(module, stub, refused), "bad ([0-9A-F/]+)", "$1"), bad) << std::hex << refused;
        }
        for (const u32 held : {0x8010B944u, 0x8010B950u, 0x8010B988u, 0x8010B9CCu, 0x8010B9D0u})
            EXPECT_EQ(matches(call(module, stub, held), "bad ([0-9A-F/]+)", "$1"), "") << std::hex << held;
    }
}

}  // namespace
