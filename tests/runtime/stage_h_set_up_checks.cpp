// The set-up actor's lifecycle switch tests for running first, then below 2 (and so set-up), then 2, then 3: an idle
// value passes the test for 2 and stops, a value past the hand-off passes every test.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { a0 = 4, sp = 29, ra = 31 };

struct StageHSetUpChecks : CheckRuns {
    std::string run_with_lifecycle(u8 lifecycle) {
        memory.fill(0);
        memory[4] = lifecycle;  // +0x04
        ctx.gpr[a0] = record;
        ctx.gpr[sp] = 0x80100100;
        ctx.gpr[ra] = 0x80109000;
        return call("stage-h-01", 0x8010E084, 0);
    }
    static bool ran(const std::string& noted, const char* block) { return noted.find(block) != std::string::npos; }
};

TEST_F(StageHSetUpChecks, TheLifecycleTestsRunInTheOrderOfTheSwitch) {
    const std::string idle = run_with_lifecycle(2);
    EXPECT_TRUE(ran(idle, "block E0A4/")) << idle;
    EXPECT_TRUE(ran(idle, "block E0BC/")) << idle;
    EXPECT_FALSE(ran(idle, "block E0AC/")) << idle;
    EXPECT_FALSE(ran(idle, "block E0C8/")) << idle;
    EXPECT_TRUE(ran(idle, "block E14C/")) << idle;
    const std::string past = run_with_lifecycle(4);
    EXPECT_TRUE(ran(past, "block E0C8/")) << past;
    EXPECT_TRUE(ran(past, "block E0D0/")) << past;
    EXPECT_FALSE(ran(past, "block E144/")) << past;
}

}  // namespace
