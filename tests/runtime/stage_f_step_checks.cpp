// Where stage F's wandering actor and its answering step routines check for interrupts: not where a block that ends
// without a branch runs on into the common return; and where the answering tail may be entered.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { v0 = 2, a0 = 4, s0 = 16, sp = 29, ra = 31 };

struct StageFStepChecks : CheckRuns {
    std::string checks_of(u32 entry, u32 resume) {
        ctx.gpr[a0] = ctx.gpr[s0] = record;
        ctx.gpr[sp] = 0x801000E0;
        ctx.gpr[ra] = 0x80109000;
        return checks_in(call("stage-f-01", entry, resume));
    }
};

// The linked-actor wait in phase 2 with +0x79 = 1: the test of +0x79 at 0x80120D24 goes on to the motion call's
// block at 0x80120D34. Back from that call at 0x80120D48, the answer 1 runs on into the return at 0x80120D50 without a
// check; the test's branch to the return checks there.
TEST_F(StageFStepChecks, TheLinkedActorWaitRunsIntoItsReturnWithoutACheck) {
    memory[0x78] = 2;
    memory[0x79] = 1;
    EXPECT_EQ(checks_of(0x80120C7C, 0), "80120C9C 80120CA4 80120D24 80120D34 80041718");
    EXPECT_EQ(checks_of(0x80120C7C, 0x80120D48), "0");  // resumed inside the body, it returns to the saved ra 0
    memory[0x79] = 0;                                   // the test's branch to the return
    EXPECT_EQ(checks_of(0x80120C7C, 0), "80120C9C 80120CA4 80120D24 80120D50 9000");
}

// The second entry of the tail that answers 0 lies at its return: entered there, the body holds only that block,
// and a resume at the line that sets the answer is refused.
TEST_F(StageFStepChecks, TheTailsSecondEntryHoldsOnlyItsReturn) {
    EXPECT_EQ(call("stage-f-01", 0x80120C74, 0), "enter 80120C74, block 80120C74/2, fetch 80120C74, +2, check 0");
    EXPECT_EQ(call("stage-f-01", 0x80120C74, 0x80120C70), "enter 80120C74, bad 80120C74/80120C70");
}

}  // namespace
