// Where stage G's five-step finishing sequence and the two-variant object's phase 2 check for interrupts on their ways
// into a shared tail past its first block.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { v0 = 2, a0 = 4, s1 = 17, sp = 29, ra = 31 };

struct StageGSharedTailChecks : CheckRuns {
    std::string checks_of(u32 entry, u32 resume) {
        ctx.gpr[a0] = ctx.gpr[s1] = record;
        ctx.gpr[sp] = 0x801000E0;
        ctx.gpr[ra] = 0x80109000;
        return checks_in(call("stage-g-01", entry, resume));
    }
};

// The third step, its script over (handshake +0x70 = 255), adds one to the step byte +6 on its way and jumps past the
// add at 0x8011CE30 that the first step's and the turning step's paths share, straight to the store at 0x8011CE34.
TEST_F(StageGSharedTailChecks, TheWaitingStepJumpsPastTheSharedAdd) {
    memory[0x06] = 2;
    memory[0x70] = 0xFF;
    EXPECT_EQ(checks_of(0x8011CD14, 0x8011CDDC), "8011CDEC 8011CE34 8011CE64 80041098");
}

// Phase 2 with its script over (+0x71 = 255) and an unknown mode +0x5E of 3: the tree's way out goes straight to the
// mode test at 0x8011C7CC with the mode still in hand, past the second read at 0x8011C7C4.
TEST_F(StageGSharedTailChecks, TheActingPhasesTreeLeavesStraightToTheModeTest) {
    memory[0x71] = 0xFF;
    memory[0x5E] = 3;
    EXPECT_EQ(checks_of(0x8011C710, 0), "8011C730 8011C740 8011C758 8011C760 8011C7CC 8011C800 9000");
}

}  // namespace
