// The gauge segment switch's clear tail, an entry of its own: it holds the tail's one block and nothing before it.
#include <string>
#include <utility>

#include "tests/runtime/check_runs.h"

namespace {

struct StageNGaugeChecks : CheckRuns {};

TEST_F(StageNGaugeChecks, TheClearTailEntryHoldsOnlyTheTail) {
    const std::string tail = call("stage-n", 0x80109ED4, 0x80109ED4);
    EXPECT_TRUE(tail.starts_with("enter 9ED4, block 9ED4/6")) << tail;
    const std::pair<u32, const char*> refused[] = {
        {0x80109E68, "9ED4/9E68"}, {0x80109E98, "9ED4/9E98"}, {0x80109EC8, "9ED4/9EC8"}};
    for (const auto& [before, bad] : refused) {
        EXPECT_EQ(matches(call("stage-n", 0x80109ED4, before), "bad ([0-9A-F/]+)", "$1"), bad);
    }
}

}  // namespace
