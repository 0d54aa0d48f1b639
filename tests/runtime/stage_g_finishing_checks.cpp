// Where stage G's five-step finishing sequence checks for interrupts on its way to the shared store of the next step.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { v0 = 2, a0 = 4, s1 = 17, sp = 29, ra = 31 };

struct StageGFinishingChecks : CheckRuns {
    std::string checks_of(u32 resume) {
        ctx.gpr[a0] = ctx.gpr[s1] = record;
        ctx.gpr[sp] = 0x801000E0;
        ctx.gpr[ra] = 0x80109000;
        return checks_in(call("stage-g-01", 0x8011CD14, resume));
    }
};

// The third step, its script over (handshake +0x70 = 255), adds one to the step byte +6 on its way and jumps past the add at
// 0x8011CE30 that the first step's and the turning step's paths share, straight to the store at 0x8011CE34.
TEST_F(StageGFinishingChecks, TheWaitingStepJumpsPastTheSharedAdd) {
    memory[0x06] = 2;
    memory[0x70] = 0xFF;
    EXPECT_EQ(checks_of(0x8011CDDC), "8011CDEC 8011CE34 8011CE64 80041098");
}

}  // namespace
