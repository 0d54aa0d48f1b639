// Stage R's view follower: its set-up runs straight on into the gate test, which a running follower reaches through a
// branch, so only the branch checks for interrupts there.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000, follow_main_actor = 0x80109FB4;
constexpr u32 life = 0x02, gate = 0x37;  // record +2 and 0x1F800137 in the mirrored memory
enum Register { a0 = 4, sp = 29, ra = 31 };

struct StageRViewFollowerChecks : CheckRuns {
    std::string checks_with(u8 state) {
        memory.fill(0);
        memory[life] = state;
        memory[gate] = 1;  // the gate test leaves at once for the return
        ctx.gpr[a0] = record;
        ctx.gpr[sp] = 0x80100080;
        ctx.gpr[ra] = 0x80109000;
        return checks_in(call("stage-r", follow_main_actor, 0));
    }
};

TEST_F(StageRViewFollowerChecks, TheSetUpRunsIntoTheGateTestWithoutACheck) {
    EXPECT_EQ(checks_with(0), "9FE4 A0AC 9000");
}

TEST_F(StageRViewFollowerChecks, TheRunningFollowerBranchesToTheGateTest) {
    EXPECT_EQ(checks_with(1), "9FD0 A024 A0AC 9000");
}

}  // namespace
