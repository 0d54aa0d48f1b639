// Where built stage E bodies check for interrupts: at the block after each test's branch, taken or not, and not where
// an arm without a branch runs into the common tail.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { v0 = 2, s0 = 16, s1 = 17, sp = 29, ra = 31 };

struct StageEChecks : CheckRuns {
    /// The addresses of the interrupt checks of a run of `entry` in the module `name` from its resume point `resume`,
    /// with `target` in s0 and `answer` in v0, the record in s1.
    std::string checks_of(const char* name, u32 entry, u32 resume, u32 target, u32 answer) {
        ctx.gpr[s1] = record;
        ctx.gpr[s0] = target;
        ctx.gpr[v0] = answer;
        ctx.gpr[sp] = 0x801000E0;
        ctx.gpr[ra] = 0x80109000;
        return checks_in(call(name, entry, resume));
    }
};

// The windowed actor's set-up, from the answer of the heading call at 0x80116514 on: each of its two choices has an
// arm that jumps over the other, which runs straight into the common tail at 0x80116548 or 0x80116568;
// the run ends at the companion's allocation.
TEST_F(StageEChecks, TheWindowedSetUpChecksInItsArmsAndNotInTheTailsTheyRunInto) {
    // The target heading within a quarter turn of the answer: both times the arm that runs on.
    EXPECT_EQ(checks_of("stage-e-01", 0x8011638C, 0x80116514, 0, 0), "8011653C 80116564 80072DDC");
    // Half a turn away: both times the arm after the test, which jumps to the tail.
    EXPECT_EQ(checks_of("stage-e-01", 0x8011638C, 0x80116514, 2048, 0), "80116530 80116548 80116558 80116568 80072DDC");
}

// The anchored emit sequence tells its step byte apart with a signed compare of the zero-extended byte against 2: a
// step of 200 takes the upper branch, through 0x80119144, to the shared return.
TEST_F(StageEChecks, TheEmitSequenceTakesHighStepBytesThroughItsUpperBranch) {
    memory[0x07] = 200;
    EXPECT_EQ(checks_of("stage-e-01", 0x80119104, 0, 0, 0), "80119128 80119144 8011914C 8011930C 9000");
}

}  // namespace
