// Where stage F's ground probe checks for interrupts: after its test of the query's answer, taken or not, and not
// where the one-instruction store of the memo runs on into the reread, nor where that runs into the return.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { v0 = 2, a0 = 4, s0 = 16, sp = 29, ra = 31 };

struct StageFSupportChecks : CheckRuns {
    std::string checks_of(u32 entry, u32 resume = 0, u32 answer = 0) {
        ctx.gpr[a0] = ctx.gpr[s0] = record;
        ctx.gpr[v0] = answer;
        ctx.gpr[sp] = 0x801000E0;
        ctx.gpr[ra] = 0x80109000;
        return checks_in(call("stage-f-01", entry, resume));
    }
};

TEST_F(StageFSupportChecks, TheGroundProbeChecksAfterItsTestsOnly) {
    constexpr u32 probe = 0x80130F50, back = 0x80130F98;
    EXPECT_EQ(checks_of(probe), "80130F70 8012F1BC");
    EXPECT_EQ(checks_of(probe, back, 1), "80130FA0 0");  // found: the store runs into the reread and the return
    EXPECT_EQ(checks_of(probe, back, 0), "80130FA4 0");  // none: the branch to the reread checks there
    memory[0x29] = 1;                                    // remembered: the branch to the return checks there
    EXPECT_EQ(checks_of(probe), "80130FA8 9000");
}

}  // namespace
