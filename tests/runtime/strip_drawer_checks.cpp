// Where the strip drawer of stage E checks for interrupts: its quad loop's head follows the guard that leaves when
// there is no quad to draw, so it checks there on the way in as well as on every turn.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { a0 = 4, s2 = 18, s3 = 19, sp = 29, ra = 31 };

struct StripDrawerChecks : CheckRuns {
    /// The addresses of the interrupt checks of a run of the drawer from `resume`, in order.
    std::string checks_from(u32 resume) {
        ctx.gpr[a0] = ctx.gpr[s2] = record;
        ctx.gpr[s3] = 0x1F800000;
        ctx.gpr[sp] = 0x801000E0;
        ctx.gpr[ra] = 0x80109000;
        return checks_in(call("stage-e-01", 0x80114E50, resume));
    }
};

// Back from the second matrix load (0x80114F20) with the object's sub-state +6 set, the far end is 18150: the branch
// leads to 0x80114F80, which runs into the division at 0x80114F94 without a check. An x half +0x2E of 18174 makes one
// quad, so the guard falls through to the loop's head at 0x80115014, which checks before its call of 0x8003B320.
TEST_F(StripDrawerChecks, TheQuadLoopChecksAtItsHeadAfterItsGuard) {
    memory[0x06] = 1;
    memory[0x2E] = 0xFE;  // 18174
    memory[0x2F] = 0x46;
    EXPECT_EQ(checks_from(0x80114F20), "80114F80 80115014 8003B320");
}

}  // namespace
