// The empty routines announce each instruction line that their two instructions lie in: one where both share a
// line, two where the second begins the next.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

struct StageHEmptyRoutineChecks : CheckRuns {};

TEST_F(StageHEmptyRoutineChecks, EachLineOfTheTwoInstructionsIsFetched) {
    ctx.gpr[31] = 0x80109000;
    const struct {
        const char* module;
        u32 entry;
        const char* fetches;
    } rows[] = {
        {"stage-h-01", 0x8010C098, "C098"},
        {"stage-h-01", 0x8010C0A0, "C0A0"},
        {"stage-j-01", 0x8010B824, "B824"},
        {"stage-j-01", 0x8010B82C, "B82C B830"},
    };
    for (const auto& row : rows) {
        const std::string seen = call(row.module, row.entry, 0);
        EXPECT_EQ(matches(seen, "fetch ([0-9A-F]+)", "$1"), row.fetches) << row.module << ": " << seen;
    }
}

}  // namespace
