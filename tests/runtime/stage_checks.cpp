// Where a built stage body checks for interrupts: at the block after each branch, taken or not, and nowhere that one
// block runs straight into the next.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { a0 = 4, s0 = 16, sp = 29, ra = 31 };

struct StageChecks : CheckRuns {
    /// The addresses of the interrupt checks of one call, in order.
    std::string checks_of(u32 entry, u32 pc) {
        ctx.gpr[a0] = ctx.gpr[s0] = record;
        ctx.gpr[sp] = 0x80100080;
        ctx.gpr[ra] = 0x80109000;
        return checks_in(call(module, entry, pc));
    }

    host::Module module{built("stage-z-01")};
};

// The follower's leap driver: its first block tests bit 0 of +0x29, whose arm of two instructions runs into the call
// block; after the call, +5 picks the start (0), the flight (1) or the closing step through two tests in a row.
constexpr u32 leap = 0x8011E4C4, after_the_first_call = 0x8011E4FC;

TEST_F(StageChecks, TheArmAfterATestIsCheckedAndTheBlockItRunsIntoIsNot) {
    memory[0x29] = 0x01;  // the arm runs
    EXPECT_EQ(checks_of(leap, 0), "8011E4EC 8007778C");
    memory[0x29] = 0x00;  // the test's branch skips it
    EXPECT_EQ(checks_of(leap, 0), "8011E4F4 8007778C");
}

TEST_F(StageChecks, EachTestThatFallsThroughChecksAtTheNextBlock) {
    memory[0x05] = 2;  // neither start nor flight: both branches fall through, then the jump to the closing step
    EXPECT_EQ(checks_of(leap, after_the_first_call).substr(0, 26), "8011E50C 8011E514 8011E84C");
    memory[0x05] = 1;  // the second test's branch is taken
    EXPECT_EQ(checks_of(leap, after_the_first_call).substr(0, 17), "8011E50C 8011E630");
}

}  // namespace
