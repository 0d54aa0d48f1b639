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
constexpr u32 leap_and_bounce = 0x8011E4C4, after_the_first_call = 0x8011E4FC;

TEST_F(StageChecks, TheArmAfterATestIsCheckedAndTheBlockItRunsIntoIsNot) {
    memory[0x29] = 0x01;  // the arm runs
    EXPECT_EQ(checks_of(leap_and_bounce, 0), "8011E4EC 8007778C");
    memory[0x29] = 0x00;  // the test's branch skips it
    EXPECT_EQ(checks_of(leap_and_bounce, 0), "8011E4F4 8007778C");
}

TEST_F(StageChecks, EachTestThatFallsThroughChecksAtTheNextBlock) {
    memory[0x05] = 2;  // neither start nor flight: both branches fall through, then the jump to the closing step
    EXPECT_EQ(checks_of(leap_and_bounce, after_the_first_call).substr(0, 26), "8011E50C 8011E514 8011E84C");
    memory[0x05] = 1;  // the second test's branch is taken
    EXPECT_EQ(checks_of(leap_and_bounce, after_the_first_call).substr(0, 17), "8011E50C 8011E630");
}

// The zone-filtered push: the shown zone at 0x1F800207 (the byte +0x07 here) and the object's zone +0x2A. Zones 1 to 3
// are shown together, so with zone 2 shown an object in zone 2 passes the test for zone 4 or more, which falls
// through into the push (0x8010E5C4); with zone 5 shown, the match falls through into the jump to the push.
TEST_F(StageChecks, TheZonePushChecksWhereItsZoneTestsFallThrough) {
    memory[0x07] = 2, memory[0x2A] = 2;
    EXPECT_EQ(checks_of(0x8012B118, 0), "8012B130 8012B158 8012B16C E5C4");
    memory[0x07] = 5, memory[0x2A] = 5;
    EXPECT_EQ(checks_of(0x8012B118, 0), "8012B138 8012B14C 8012B16C E5C4");
}

// The oscillation's dispatch on the sub-state +0x06: a value that is neither the moving nor the pausing one falls
// through both tests into the bare return.
TEST_F(StageChecks, TheOscillationFallsThroughItsTwoTestsIntoTheReturnWithACheckAfterEach) {
    memory[0x06] = 7;
    EXPECT_EQ(checks_of(0x8012C978, 0), "8012C98C 8012C994 9000");
}

// The firing phase's descent, resumed after the move step with the record in s0 and the motion mode +0xBF 0: a move
// that lands falls through its test into the landing stores, which run into the motion test without a check; the
// motion test falls through into the hand-over, which runs on into the aim pose call (0x8011B9EC).
TEST_F(StageChecks, TheDescentChecksAfterTheMoveTestAndTheMotionTestFallThrough) {
    constexpr u32 after_the_move = 0x8011B980;
    ctx.gpr[2] = 1;  // landed
    EXPECT_EQ(checks_of(0x8011B3E8, after_the_move), "8011B988 8011B9A0 8011B9EC");
    ctx.gpr[2] = 0;  // still in the air: the test's branch is taken
    EXPECT_EQ(checks_of(0x8011B3E8, after_the_move), "8011B990 8011B9A0 8011B9EC");
}

}  // namespace
